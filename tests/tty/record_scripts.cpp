#include "tests/tty/record_scripts.h"

#include <sstream>

#include "tests/support/transcript.h"
#include "tests/tty/front_end_fixture.h"

std::vector<ScriptCase> Scripts() {
    return {
        // Undos of one and two, redos, and a new move where a redo was
        // waiting; the game ends, is reopened by an undo and ends again.
        {"UndosAndRedos",
         "3\nc4\nc3\nc2\nb4\nu\nu\nr\nb4\na5\nf4\ng4\nu\nu\nr\nr\nc5\nu\nr\nd6\n"
         "u\nd6\nx\n"},
        // Undone to the start, then another first move.
        {"UndoneToTheStart", "3\nc4\nc3\nu\nu\nd3\n"},
        // A refused redo, an undo, a redo and a pass; the input ends there.
        {"APass",
         LoadTranscript(std::string(SORVELT_TRANSCRIPTS) + "/forced_pass.txt").input + "\n"},
        {"AWholeGame", FullGameInput()},
    };
}

std::string TypedTranscript(const std::string& input) {
    std::vector<std::string> played;
    std::vector<std::string> takenBack;
    std::istringstream lines(input.substr(input.find('\n') + 1));
    for (std::string line; std::getline(lines, line);) {
        if (line == "u" && !played.empty()) {
            takenBack.push_back(played.back());
            played.pop_back();
        } else if (line == "r" && !takenBack.empty()) {
            played.push_back(takenBack.back());
            takenBack.pop_back();
        } else if (line.size() == 2 && line[0] >= 'a' && line[0] <= 'h' && line[1] >= '1' &&
                   line[1] <= '8') {
            played.push_back(line);
            takenBack.clear();
        }
    }
    std::string text;
    for (const std::string& square : played) {
        text += square;
    }
    return played.empty() ? "" : text + "\n";
}

/*
 * Runs the programs under test and builds or checks the text a terminal should show for them. Game
 * output is captured through a pipe and turned from code page 932 into UTF-8; tests can then add
 * reverse video with WithMarks and pass the result to Shown, which applies disc padding and
 * terminal line ends. That order matters, because WithMarks finds boards by a header ending in a
 * bare line feed. ExpectBoardsLineUp works the other way, measuring columns on a finished screen.
 */
#include "tests/tty/front_end_fixture.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <sstream>

#include "tests/support/cp932.h"
#include "tests/support/transcript.h"

namespace {

const std::string kMarkOn = "\x1b[7m";
const std::string kMarkOff = "\x1b[27m";

// Columns taken by the line on a terminal: discs by the width it answered,
// the program's other non-ASCII characters two each, the mark's escapes none.
int DisplayWidth(std::string line, bool narrow) {
    line = Replaced(Replaced(line, kMarkOn, ""), kMarkOff, "");
    int width = 0;
    for (size_t i = 0; i < line.size();) {
        const unsigned char b = static_cast<unsigned char>(line[i]);
        // The lead byte gives the length of the UTF-8 sequence: ● starts with 0xE2, so three bytes
        // are taken as one character.
        const size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        const std::string c = line.substr(i, length);
        width += length == 1 ? 1 : (c == "●" || c == "○") && narrow ? 1 : 2;
        i += length;
    }
    return width;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

Launched RunPiped(const std::string& program, const std::string& input) {
    return RunPiped(program, {}, input);
}

Launched RunPiped(const std::string& program, const std::vector<std::string>& args,
                  const std::string& input) {
    Launch launch;
    launch.program = program;
    launch.args = args;
    launch.input = input;
    launch.underValgrind = false;
    return LaunchProgram(launch);
}

termios QuietModes() {
    int master = -1;
    int slave = -1;
    termios modes = {};
    // A throwaway pseudo-terminal supplies the default modes; if none can be opened, the modes
    // stay all zero.
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) == 0) {
        tcgetattr(slave, &modes);
        close(master);
        close(slave);
    }
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL | ECHOCTL | ECHOKE);
    return modes;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string Shown(std::string utf8, bool narrow) {
    if (narrow) {
        // The added space makes a one-column disc fill the two columns of its cell.
        utf8 = Replaced(Replaced(utf8, "●", "● "), "○", "○ ");
    }
    return Replaced(utf8, "\n", "\r\n");
}

std::string WithMarks(std::string utf8, const std::vector<std::string>& marks) {
    constexpr size_t kCharacter = 3;  // every character of the picture
    size_t board = 0;
    for (size_t at = utf8.find(kHeader); at != std::string::npos && board < marks.size();
         at = utf8.find(kHeader, at + 1), ++board) {
        const std::string& square = marks[board];
        if (square.empty()) {
            continue;
        }
        size_t row = at + kHeader.size();
        // Row 1 follows the header directly; "d3" skips two line feeds.
        for (char r = '1'; r < square[1]; ++r) {
            row = utf8.find('\n', row) + 1;
        }
        // The 1 steps over the character that leads each row: for "d3" the cell starts 3 * (1 + 3)
        // = 12 bytes into the row.
        const size_t cell = row + kCharacter * (1 + static_cast<size_t>(square[0] - 'a'));
        // The closing escape goes in first, since inserting at the cell would shift the position
        // after it.
        utf8.insert(cell + kCharacter, kMarkOff);
        utf8.insert(cell, kMarkOn);
    }
    return utf8;
}

size_t BoardsIn(const std::string& text) {
    size_t boards = 0;
    for (size_t at = text.find(kHeader); at != std::string::npos; at = text.find(kHeader, at + 1)) {
        ++boards;
    }
    return boards;
}

std::vector<std::string> MarksOfMoves(const std::string& input) {
    // The first board follows no move, so "3\nd3\nc3\n" gives "", "d3", "c3".
    std::vector<std::string> marks = {""};
    std::istringstream lines(input.substr(input.find('\n') + 1));
    for (std::string line; std::getline(lines, line);) {
        const bool square = line.size() >= 2 && line[0] >= 'a' && line[0] <= 'h' &&
                            line[1] >= '1' && line[1] <= '8';
        marks.push_back(square ? line.substr(0, 2) : "");
    }
    return marks;
}

void ExpectBoardsLineUp(const std::string& screen, bool narrow) {
    const std::vector<std::string> lines = Lines(screen);
    int boards = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != "　ＡＢＣＤＥＦＧＨ") {
            continue;
        }
        ++boards;
        // Stops before the loop below could read past the last line of a board cut short.
        ASSERT_LE(i + 9, lines.size());
        for (size_t row = i; row < i + 9; ++row) {
            EXPECT_EQ(DisplayWidth(lines[row], narrow), 18) << lines[row];
        }
    }
    // Without this, a screen with no board would pass.
    EXPECT_GT(boards, 0);
}

std::string GameUtf8(const std::string& input, int* status) {
    const Launched run = RunPiped(kGame, input);
    *status = run.status;
    return Cp932ToUtf8(run.output);
}

std::string UpToFirstMenu(const std::string& shown) {
    return shown.substr(0, shown.find("\r\n", shown.find("4 : ")) + 2);
}

std::string FullGameInput() {
    return LoadTranscript(std::string(SORVELT_TRANSCRIPTS) + "/full_game.txt").input + "\n";
}

long long Milliseconds(std::chrono::steady_clock::time_point since) {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - since).count();
}

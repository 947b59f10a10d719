// What the front end's tests share: the programs, the terminal's quiet
// modes, what a terminal shows for the game's bytes, a folder where the
// test chooses the game and one for the files it makes.
#ifndef SORVELT_TESTS_TTY_FRONT_END_FIXTURE_H
#define SORVELT_TESTS_TTY_FRONT_END_FIXTURE_H

#include <sys/stat.h>
#include <termios.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "tests/support/posix_launch.h"
#include "tests/tty/pty_terminal.h"

inline const std::string kFrontEnd = SORVELT_TTY_PROGRAM;
inline const std::string kGame = SORVELT_PROGRAM;
inline const std::vector<std::string> kUtf8 = {"LC_ALL=C.UTF-8"};
inline const std::string kProbe = "\r●\x1b[6n\r\x1b[K";
inline const std::string kFffd = "\xEF\xBF\xBD";
constexpr int kPatienceMs = 10000;

// A terminal's answer to the width probe, and whether it draws the discs
// narrow, for the tests that run on each.
struct AnswerCase {
    const char* name;
    ProbeAnswer answer;
    bool narrow;
};

inline std::ostream& operator<<(std::ostream& out, const AnswerCase& c) {
    return out << c.name;
}

// A run with the bytes as standard input and no terminal anywhere.
Launched RunPiped(const std::string& program, const std::string& input);
Launched RunPiped(const std::string& program, const std::vector<std::string>& args,
                  const std::string& input);

// The terminal's usual modes without echo, so that the screen holds only
// what the programs write.
termios QuietModes();

std::string Replaced(std::string text, const std::string& from, const std::string& to);

// What a terminal shows for the game's UTF-8: the line feeds as the terminal
// writes them, and the discs padded where it draws them narrow.
std::string Shown(std::string utf8, bool narrow);

inline const std::string kHeader = "　ＡＢＣＤＥＦＧＨ\n";

// The game's UTF-8 with the disc on board k (counted from 0) in reverse
// video when marks[k] names its square ("d3"); an empty name, or a board
// beyond the list, stays as it is.
std::string WithMarks(std::string utf8, const std::vector<std::string>& marks);

// How many pictures of the board the text holds.
size_t BoardsIn(const std::string& text);

// Every picture of the board: nine lines of eighteen columns.
void ExpectBoardsLineUp(const std::string& screen, bool narrow);

// The game's own output for the input, as UTF-8.
std::string GameUtf8(const std::string& input, int* status);

// For a game between two people: what each board after the first follows
// in the input, when every line after the menu's draws one board. A square
// is a move, anything else (a pass, a command) no mark.
std::vector<std::string> MarksOfMoves(const std::string& input);

// Everything up to the end of the first menu.
std::string UpToFirstMenu(const std::string& shown);

// The input of the whole game among the program's transcripts. Its last line
// has no line feed there; a terminal would hold such a line back, so it gets
// one here.
std::string FullGameInput();

long long Milliseconds(std::chrono::steady_clock::time_point since);

// A folder with a copy of the front end, which looks for the game beside
// itself; the test decides what stands there as the game.
class Folder {
  public:
    Folder() {
        char pattern[] = "/tmp/sorvelt-tty-XXXXXX";
        if (mkdtemp(pattern) != nullptr) {
            path_ = pattern;
            std::filesystem::copy_file(kFrontEnd, path_ / "sorvelt-tty");
        }
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string FrontEnd() const { return path_ / "sorvelt-tty"; }
    std::string Game() const { return path_ / "sorvelt"; }
    void AddGame(const std::string& program) const { std::filesystem::copy_file(program, Game()); }
    void AddNotAProgram(mode_t mode) const {
        std::ofstream(Game()) << "not a program\n";
        chmod(Game().c_str(), mode);
    }

  private:
    std::filesystem::path path_;
};

// An empty folder of its own, gone with everything in it at the end.
class Scratch {
  public:
    Scratch() {
        char pattern[] = "/tmp/sorvelt-scratch-XXXXXX";
        if (mkdtemp(pattern) != nullptr) {
            path_ = pattern;
        }
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string Path(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// The bytes of the file; none when there is no file.
inline std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

#endif

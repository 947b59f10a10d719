// The built sorvelt-review, real bytes in: its table, its JSON Lines, its
// SVG, and each refusal with its place and nothing else written.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "records/record_formats.h"
#include "tests/support/posix_launch.h"

namespace {

// Opened in binary so the bytes come as they are. A file that cannot be opened gives an empty
// string, so a missing SVG fails at the search for its tag.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// getline drops the line ends, and a newline at the very end adds no empty line, so the size is
// the number of lines printed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Any failure of stat counts as not there.
bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Quick settings: exact from 14 empty squares, a hundredth of a second
// above, on two threads.
std::vector<std::string> Quick(std::vector<std::string> more) {
    // The test's own arguments follow the quick ones, so a file name or `-` comes last, and
    // `--exact` may appear a second time with another number.
    std::vector<std::string> args = {"--exact", "14", "--seconds", "0.01", "--threads", "2"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Runs the program whose path the build puts in SORVELT_REVIEW. The input is what a `-` argument
// reads; the result holds the exit status, the output and the errors apart.
Launched Review(const std::vector<std::string>& args, const std::string& input = "") {
    Launch launch;
    launch.program = SORVELT_REVIEW;
    launch.args = args;
    launch.input = input;
    return LaunchProgram(launch);
}

// Holds one real game both as its raw text and as the record read from it, so a test can feed the
// program the first and check its output against the second. Files are named after the running
// test, which keeps the tests out of each other's way.
class ReviewProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        game_ = ReadFile(std::string(SORVELT_REVIEW_GAMES) + "/lv6_against_grhino.txt");
        std::string error;
        // A failed ASSERT in SetUp keeps the test's body from running, so the tests can count on
        // record_ being filled.
        ASSERT_TRUE(ReadTranscript(game_, &record_, &error)) << error;
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        scratch_ = "review_" + name;
        // An SVG left by an earlier run would spoil the check that a refused record writes none.
        std::remove((scratch_ + ".svg").c_str());
    }

    std::string Path(const char* suffix) const { return scratch_ + suffix; }
    void Write(const std::string& path, const std::string& bytes) const {
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before the program is started.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::string game_;
    GameRecord record_;
    std::string scratch_;
};

// One object a ply, passes included, then a summary a colour; the plies
// from 14 empty squares down exact, those above not.
TEST_F(ReviewProgram, JsonLinesHaveAnObjectAPlyAndASummaryAColour) {
    Write(Path(".txt"), game_);
    const Launched run = Review(Quick({"--json", Path(".txt")}));
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");  // not a terminal: no progress line
    const std::vector<std::string> lines = Lines(run.output);
    // One line for each ply and two for the summaries. The indexing below depends on this count,
    // hence the ASSERT.
    ASSERT_EQ(lines.size(), record_.moves.size() + 2);
    const std::vector<PositionLine> positions = RecordPositions(record_);
    for (size_t ply = 0; ply < record_.moves.size(); ++ply) {
        const std::string& line = lines[ply];
        // The comma after the number keeps ply 1 from matching 10. rfind from position 0 makes
        // this a test of how the line begins.
        EXPECT_EQ(line.rfind("{\"ply\":" + std::to_string(ply + 1) + ",", 0), 0u) << line;
        const bool black = positions[ply].blackToMove;
        EXPECT_NE(line.find(black ? "\"side\":\"black\"" : "\"side\":\"white\""), std::string::npos)
            << line;
        const int square = record_.moves[ply].square;
        EXPECT_NE(line.find("\"played\":\"" + SquareName(square) + "\""), std::string::npos)
            << line;
        // The empty squares are counted before the ply is played, and 14 is the limit that Quick
        // passes.
        const bool exact = PopCount(Empties(positions[ply].board)) <= 14;
        EXPECT_NE(line.find(exact ? "\"exact\":true" : "\"exact\":false"), std::string::npos)
            << line;
        // Nodes and depth may change from run to run, so these keys are only looked for, not held
        // to a value.
        for (const char* key : {"\"value\":", "\"best\":", "\"best_value\":", "\"loss\":",
                                "\"depth\":", "\"nodes\":", "\"mistake\":"}) {
            EXPECT_NE(line.find(key), std::string::npos) << key << " in " << line;
        }
    }
    EXPECT_EQ(lines[lines.size() - 2].rfind("{\"summary\":\"black\",", 0), 0u);
    EXPECT_EQ(lines.back().rfind("{\"summary\":\"white\",", 0), 0u);
}

// The same game from standard input, as a GGF game and as a WTHOR file
// reviews to the same exact stretch.
TEST_F(ReviewProgram, EveryFormatAndStandardInputGiveTheSameExactValues) {
    Write(Path(".txt"), game_);
    const Launched fromFile = Review(Quick({"--json", "--exact", "12", Path(".txt")}));
    ASSERT_EQ(fromFile.status, 0) << fromFile.errors;
    WthorGame wthor;
    wthor.record = record_;
    // The same record in three formats, all read from standard input: the program gets no file
    // name to go by and must tell them apart by their bytes.
    const std::string inputs[] = {game_, WriteGgf(record_), WriteWthor(WthorHeader(), {wthor})};
    const std::vector<std::string> expected = Lines(fromFile.output);
    for (const std::string& input : inputs) {
        const Launched run = Review(Quick({"--json", "--exact", "12", "-"}), input);
        ASSERT_EQ(run.status, 0) << run.errors;
        const std::vector<std::string> lines = Lines(run.output);
        ASSERT_EQ(lines.size(), expected.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            // Plies that are not exact are searched against the clock and may differ between runs,
            // so they are left out.
            if (lines[i].find("\"exact\":true") != std::string::npos) {
                // The nodes differ with the table's history; the values not.
                EXPECT_EQ(lines[i].substr(0, lines[i].find(",\"nodes\":")),
                          expected[i].substr(0, expected[i].find(",\"nodes\":")));
            }
        }
    }
}

// The table, the summaries and the graph: in block characters, or ASCII
// alone with --ascii; the SVG in its file.
TEST_F(ReviewProgram, TheTableSummariesAndGraphsAreWritten) {
    Write(Path(".txt"), game_);
    const Launched blocks = Review(Quick({"--svg", Path(".svg"), Path(".txt")}));
    ASSERT_EQ(blocks.status, 0) << blocks.errors;
    const std::vector<std::string> lines = Lines(blocks.output);
    // Counts the heading, the plies and the summaries with room to spare, and makes lines[0] and
    // lines[1] there to be read.
    ASSERT_GT(lines.size(), record_.moves.size() + 4);
    EXPECT_EQ(lines[0].find(" move  side"), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("    1  black  f5", 0), 0u) << lines[1];
    EXPECT_NE(blocks.output.find("\nBlack  "), std::string::npos);
    EXPECT_NE(blocks.output.find("\nWhite  "), std::string::npos);
    EXPECT_NE(blocks.output.find("\xE2\x96\x88"), std::string::npos);  // a full block
    const std::string svg = ReadFile(Path(".svg"));
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);

    const Launched ascii = Review(Quick({"--ascii", Path(".txt")}));
    ASSERT_EQ(ascii.status, 0) << ascii.errors;
    for (unsigned char c : ascii.output) {
        // Allows the newline and the printable characters 0x20 to 0x7E, so a tab or an escape code
        // fails as well. ASSERT stops at the first bad byte instead of reporting each one.
        ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << "byte " << int(c);
    }
}

// A bad record: status 1, one line on standard error that says where, and
// nothing written, not even the SVG.
TEST_F(ReviewProgram, ABadRecordIsRefusedWithItsPlaceAndNothingWritten) {
    WthorGame wthor;
    wthor.record = record_;
    const std::string file = WriteWthor(WthorHeader(), {wthor});
    // In the GGF row White has a1 and Black b1, so c1 captures for White alone and Black, to move,
    // must pass. The WTHOR file is 16 + 68 = 84 bytes, and losing 10 leaves 58 bytes of its game.
    const struct {
        const char* what;
        std::string bytes;
        const char* place;
    } cases[] = {
        {"an illegal move", "f5d6c3f5", "move 4"},
        {"no square", "f5d6\nc3z9", "line 2, column 3"},
        {"a pass while black has a move", "f5d6PA", "move 3"},
        {"a GGF move of the side that must pass",
         "(;GM[Othello]BO[8 O*" + std::string(62, '-') + " *]B[c1];)", "move 1"},
        {"a WTHOR game cut short", file.substr(0, file.size() - 10), "game 1"},
    };
    for (const auto& c : cases) {
        Write(Path(".bad"), c.bytes);
        const Launched run = Review(Quick({"--svg", Path(".svg"), Path(".bad")}));
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_EQ(run.output, "") << c.what;
        const std::vector<std::string> lines = Lines(run.errors);
        // Must hold before lines[0] is read: an empty standard error would leave nothing there.
        ASSERT_EQ(lines.size(), 1u) << c.what << ": " << run.errors;
        EXPECT_NE(lines[0].find(c.place), std::string::npos) << c.what << ": " << lines[0];
        // An SVG was asked for, so its absence shows that the record is refused before the file is
        // made.
        EXPECT_FALSE(Exists(Path(".svg"))) << c.what;
    }
}

// Wrong arguments end with 2, a file that cannot be read with 3, and a fault in the record or the
// game asked for with 1. The arguments go in without Quick, so each row is the whole command line,
// the empty one included.
TEST_F(ReviewProgram, WrongArgumentsAndUnreadableFilesHaveTheirStatuses) {
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{}, 2},
        {{"--exact", "61", "-"}, 2},
        {{"--mistake", "-1", "-"}, 2},
        {{"--seconds", "0", "-"}, 2},
        {{"a", "b"}, 2},
        {{"no-such-record.txt"}, 3},
        {{"--game", "2", "-"}, 1},  // a transcript holds one game
    };
    for (const auto& c : cases) {
        // The same good input goes to each run, so the refusals of `-` come from the arguments and
        // not from the record.
        const Launched run = Review(c.args, "f5");
        EXPECT_EQ(run.status, c.status) << ::testing::PrintToString(c.args) << run.errors;
        EXPECT_EQ(run.output, "");
    }
    // Help is asked for and so is no failure: status 0, with the usage on standard output.
    const Launched help = Review({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.output.rfind("usage: sorvelt-review", 0), 0u);
}

}  // namespace

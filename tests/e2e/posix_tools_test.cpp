// The tools as a user runs them, with standard streams that fail, files
// that cannot be written and arguments that are wrong: every failure is a
// status of its own and one line on standard error, never a signal.
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ai/search/thread_pool.h"
#include "ai/search_levels.h"
#include "engine/board.h"
#include "tests/support/posix_launch.h"
#include "tools/common/tool_status.h"

namespace {

// Black takes b1 with c1 and wipes white out.
const std::string kLine = "XO" + std::string(62, '-') + " X\n";

// A tool run on `input`, with its output where asked, under a file-size
// limit when one is given.
Launched RunTool(const char* program, const std::vector<std::string>& args,
                 OutputTo output = OutputTo::kFile, long fileSizeKiB = 0,
                 const std::string& input = "") {
    Launch launch;
    launch.program = program;
    launch.args = args;
    launch.input = input;
    launch.output = output;
    launch.fileSizeKiB = fileSizeKiB;
    return LaunchProgram(launch);
}

// Puts the input first and the arguments last, as most solve tests vary only the positions. The 0
// passed on to RunTool leaves the file size unlimited.
Launched Solve(const std::string& input, OutputTo output = OutputTo::kFile,
               const std::vector<std::string>& args = {}) {
    return RunTool(SORVELT_SOLVE, args, output, 0, input);
}

// Gives the tool no input: a match is described by its arguments alone. A test that needs a
// file-size limit has to go through RunTool instead.
Launched Match(const std::vector<std::string>& args, OutputTo output = OutputTo::kFile) {
    Launch launch;
    launch.program = SORVELT_MATCH;
    launch.args = args;
    launch.output = output;
    return LaunchProgram(launch);
}

// One line on standard error, starting with these words and naming why.
void ExpectOneLine(const Launched& run, const std::string& words, const std::string& why) {
    // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
    // test. It also refuses an empty standard error, which the next check alone would let pass,
    // because size() - 1 wraps round to npos there.
    EXPECT_EQ(run.errors.rfind(words, 0), 0u) << run.errors;
    // The first newline has to be the last character: a second line, or a last line left without
    // its newline, fails here.
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
    EXPECT_NE(run.errors.find(why), std::string::npos) << run.errors;
}

// This process (and what it starts) on its first two processors only, as
// under `taskset -c 0-1`, for the time of a test.
class PosixProcessorSet : public ::testing::Test {
  protected:
    // Saves the current set before narrowing it. The googletest framework calls TearDown even
    // after a skip or a failed assertion here, so reduced_ has to tell whether there is anything
    // to restore.
    void SetUp() override {
        ASSERT_EQ(sched_getaffinity(0, sizeof(saved_), &saved_), 0);
        // With only two processors the reduced set would equal the full one, and a thread count of
        // 2 would not show that the set was respected.
        if (CPU_COUNT(&saved_) < 3) {
            GTEST_SKIP() << "fewer than three processors to leave out of the set";
        }
        cpu_set_t two;
        CPU_ZERO(&two);
        // Takes the two lowest processors of the set, which need not be 0 and 1: from {2, 3, 6} it
        // takes 2 and 3. The loop has no upper bound on cpu and ends only because the count above
        // guarantees at least three members.
        for (int cpu = 0, taken = 0; taken < 2; ++cpu) {
            if (CPU_ISSET(cpu, &saved_)) {
                CPU_SET(cpu, &two);
                ++taken;
            }
        }
        // Process id 0 means the calling thread. Threads and child processes started later inherit
        // its set, so this has to happen before the tool or the player under test is started.
        ASSERT_EQ(sched_setaffinity(0, sizeof(two), &two), 0);
        // Set only once the narrowing has succeeded, so that TearDown never writes back a set that
        // was not changed.
        reduced_ = true;
    }
    void TearDown() override {
        if (reduced_) {
            sched_setaffinity(0, sizeof(saved_), &saved_);
        }
    }

  private:
    // Holds the set to give back. Without restoring it, later tests in the same process would stay
    // on two processors.
    cpu_set_t saved_;
    bool reduced_ = false;
};

// The threads of this process now, as the kernel counts them.
int ThreadsOfThisProcess() {
    // Reads the file word by word, so the tabs between a field's name and its value do not matter.
    // The number is the word right after "Threads:".
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "Threads:") {
            int threads = 0;
            status >> threads;
            return threads;
        }
    }
    // Reached when the file cannot be opened or has no such field. Callers have to check for a
    // positive count before they compare with it.
    return -1;
}

TEST_F(PosixProcessorSet, SolveSearchesOnTheProcessorsItMayUse) {
    const std::string start =
        "---------------------------OX------XO--------------------------- X\n";
    // The tool inherits the two processors of this process and is given no --threads, so the
    // number it reports has to come from the processor set.
    const Launched run = Solve(start, OutputTo::kFile, {"--seconds", "0.05"});
    EXPECT_EQ(run.status, kToolDone) << run.errors;
    EXPECT_NE(run.output.find(" on 2 threads\n"), std::string::npos) << run.output;
    // The same rule asked directly in this process, which is under the same set: 0 stands for no
    // request and gives the two processors, while a request of 5 is kept although it exceeds them.
    EXPECT_EQ(ThreadsWanted(0), 2);
    EXPECT_EQ(ThreadsWanted(5), 5);  // asked for, not defaulted
}

TEST_F(PosixProcessorSet, ThePlayerStartsOneHelperForTwoProcessors) {
    // Counted before the player exists, so that the later counts show only what the players add,
    // whatever other threads the test process already has.
    const int before = ThreadsOfThisProcess();
    ASSERT_GT(before, 0);
    std::unique_ptr<AIPlayer> player(new SearchAI(SearchLevelSettings(6)));
    ASSERT_NE(player, nullptr);
    Board board;
    player->board = &board;
    player->disc = BLACK;
    player->LimitMoveTime(20000);
    // Starts at -1, -1 rather than on a square, so the CanPlace check below shows that GetMove
    // filled in a legal move.
    Position move{-1, -1};
    bool isPass = false;
    player->GetMove(&move, &isPass);
    EXPECT_TRUE(board.CanPlace(&move, BLACK));
    // Two processors mean the calling thread and one helper. The player is still alive here, so
    // its helper has to be kept after the move for the count to hold.
    EXPECT_EQ(ThreadsOfThisProcess(), before + 1);
    // A level that never solves an ending searches on its own thread alone.
    std::unique_ptr<AIPlayer> lv2(new SearchAI(SearchLevelSettings(2)));
    ASSERT_NE(lv2, nullptr);
    lv2->board = &board;
    lv2->disc = BLACK;
    lv2->GetMove(&move, &isPass);
    // The first player still holds its helper, so an unchanged total of before + 1 means that the
    // second player added no thread.
    EXPECT_EQ(ThreadsOfThisProcess(), before + 1);
}

TEST(PosixSolveOutput, FullOrClosedOutputIsAFailedWrite) {
    // Both rows have to end with the same status. Only the system's reason at the end of the line
    // tells a full device from a closed descriptor.
    const struct {
        OutputTo output;
        const char* why;
    } table[] = {{OutputTo::kDevFull, "No space left on device"},
                 {OutputTo::kClosed, "Bad file descriptor"}};
    for (const auto& row : table) {
        const Launched run = Solve(kLine + kLine, row.output);
        EXPECT_EQ(run.status, kToolWriteFailed) << row.why;
        ExpectOneLine(run, "solve: cannot write the results: ", row.why);
    }
}

// `solve | head -c 20`: the reader leaves after the first result.
TEST(PosixSolveOutput, AReaderThatLeavesIsAFailedWrite) {
    Launch launch;
    launch.program = SORVELT_SOLVE;
    launch.input = kLine;
    launch.output = OutputTo::kPipeHead;
    launch.headBytes = 20;
    launch.lateInput = kLine;
    const Launched run = LaunchProgram(launch);
    EXPECT_EQ(run.status, kToolWriteFailed);
    EXPECT_EQ(run.output, "line 1: 62 empties, ");
    ExpectOneLine(run, "solve: cannot write the results: ", "Broken pipe");
}

TEST(PosixSolveInput, InputThatCannotBeReadStopsWithItsReason) {
    Launch directory;
    directory.program = SORVELT_SOLVE;
    directory.from = InputFrom::kPath;
    directory.inputPath = "/";
    Launch socket;
    socket.program = SORVELT_SOLVE;
    socket.input = kLine;
    socket.from = InputFrom::kFailAfter;
    Launch named;
    named.program = SORVELT_SOLVE;
    named.args = {"/"};
    // Each row makes reading fail in another way. The reset socket delivers one good line first,
    // and the result of that line has to be on standard output although the run then ends with the
    // read error.
    const struct {
        const char* what;
        Launch launch;
        const char* words;
        const char* why;
        // How standard output has to begin. Only the beginning is compared, as the rest of a
        // result line is not fixed here.
        const char* output;
    } table[] = {
        {"standard input a directory", directory,
         "solve: cannot read standard input: ", "Is a directory", ""},
        {"a read error after a line", socket, "solve: cannot read standard input: ",
         "Connection reset by peer", "line 1: 62 empties, X to move: best c1, score +3, "},
        {"a directory named", named, "solve: cannot read /: ", "Is a directory", ""},
    };
    for (const auto& row : table) {
        const Launched run = LaunchProgram(row.launch);
        EXPECT_EQ(run.status, kToolReadFailed) << row.what;
        ExpectOneLine(run, row.words, row.why);
        EXPECT_EQ(run.output.rfind(row.output, 0), 0u) << row.what << ": " << run.output;
    }
}

TEST(PosixSolveInput, AMissingFileIsRefused) {
    const Launched run = Solve("", OutputTo::kFile, {"/nonexistent/positions"});
    // A file that cannot be opened counts as a wrong argument, unlike the directory above, which
    // is named just the same but fails as a read error.
    EXPECT_EQ(run.status, kToolUsage);
    ExpectOneLine(run, "solve: cannot read /nonexistent/positions: ", "No such file or directory");
}

TEST(PosixSolveInput, ALineTooLongIsReportedAndSkipped) {
    const Launched run = Solve(std::string(100000, 'X') + "\n" + kLine);
    EXPECT_EQ(run.status, kToolSomeFailed);
    EXPECT_EQ(run.errors, "line 1: longer than 4096 bytes; skipped\n");
    // After c1 black has a1, b1 and c1 and white has nothing, so the score is 3 - 0 = +3. The
    // squares left empty are not added to the winner's score.
    EXPECT_EQ(run.output.rfind("line 2: 62 empties, X to move: best c1, score +3, ", 0), 0u)
        << run.output;
}

const char* const kTools[] = {SORVELT_SOLVE,          SORVELT_MATCH,       SORVELT_PERFT,
                              SORVELT_TRAIN_PATTERNS, SORVELT_FIT_PROBCUT, SORVELT_BUILD_BOOK};

TEST(PosixToolArguments, HelpIsTheUsageAndSuccess) {
    for (const std::string program : kTools) {
        Launch launch;
        launch.program = program;
        launch.args = {"--help"};
        const Launched run = LaunchProgram(launch);
        // Help that was asked for goes to standard output with nothing on standard error. The
        // refusals tested below do the opposite: their usage goes to standard error and standard
        // output stays empty.
        EXPECT_EQ(run.status, kToolDone) << program;
        EXPECT_EQ(run.output.rfind("usage: ", 0), 0u) << run.output;
        EXPECT_EQ(run.errors, "") << program;
    }
}

TEST(PosixToolArguments, MatchRefusesNumbersThatAreNotWholeOrInRange) {
    // Covers text, a negative number, a number too large for 64 bits, digits followed by a letter,
    // values out of range and an unknown player. The 60 is one past the highest number of random
    // plies: a test below plays with 59.
    const std::vector<std::vector<std::string>> refused = {
        {"random", "random", "abc"},
        {"random", "random", "-1"},
        {"random", "random", "99999999999999999999"},
        {"random", "random", "2x"},
        {"random", "random", "2", "1", "60"},
        {"--save", "-1", "/dev/null", "random", "random", "2"},
        {"random", "nobody", "2"},
    };
    for (const auto& args : refused) {
        const Launched run = Match(args);
        EXPECT_EQ(run.status, kToolUsage) << ::testing::PrintToString(args);
        EXPECT_EQ(run.output, "");
        // The newline in front of "usage" shows that a line with the reason comes before it.
        EXPECT_NE(run.errors.find("\nusage: match "), std::string::npos) << run.errors;
    }
}

// A player name out of range says the range.
TEST(PosixToolArguments, MatchNamesTheRangeOfAPlayerOutOfIt) {
    const struct {
        const char* name;
        const char* says;
    } cases[] = {
        {"depth99", "unknown player depth99 (D is 1 to 60)\n"},
        {"depth0", "unknown player depth0 (D is 1 to 60)\n"},
        {"classic61", "unknown player classic61 (D is 1 to 60)\n"},
        {"depth3/101", "unknown player depth3/101 (P is 0 to 100)\n"},
        {"depth3-speed",
         "(TERM is mobility, frontier, corner, xsquare, csquare, stable or parity)"},
        {"lv7", "unknown player lv7 (lv1 to lv6)\n"},
        {"nobody", "unknown player nobody\n"},
    };
    // The text is searched for anywhere in standard error, because the usage follows the message.
    // In depth3/101 the depth itself is valid, so the message has to name the range of the part
    // after the slash.
    for (const auto& c : cases) {
        const Launched run = Match({"random", c.name, "2"});
        EXPECT_EQ(run.status, kToolUsage) << c.name;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
    }
}

// The games of a match without random opening plies, each line without its
// time: the levels draw by seeds of each game's own, so their games differ,
// and the same SEED plays the same match again. Players that never draw get
// a word that their games cannot differ.
std::vector<std::string> Games(const std::string& output) {
    std::vector<std::string> games;
    // Each piece runs from the colon after the game's number to just before its longest move.
    // Dropping the number and the time lets two equal games compare equal. The next search starts
    // at the end of the piece; if the closing words are missing, end is npos and the loop stops.
    size_t at = 0;
    while ((at = output.find("game ", at)) != std::string::npos) {
        const size_t end = output.find("; its longest move", at);
        games.push_back(output.substr(output.find(':', at), end - output.find(':', at)));
        at = end;
    }
    return games;
}

TEST(PosixMatch, GamesOfTheLevelsDifferAndASeedRepeatsThem) {
    const Launched run = Match({"--threads", "1", "lv1", "lv2", "12", "5"});
    ASSERT_EQ(run.status, kToolDone) << run.errors;
    EXPECT_EQ(run.errors, "");
    const std::vector<std::string> games = Games(run.output);
    ASSERT_EQ(games.size(), 12u) << run.output;
    std::set<std::string> asBlack;
    // Takes every second game, six of the twelve, so that only games with the same player as black
    // are compared. Otherwise two games could differ merely because the colours were swapped.
    for (size_t i = 0; i < games.size(); i += 2) {
        asBlack.insert(games[i]);
    }
    EXPECT_GT(asBlack.size(), 1u) << run.output;
    // The last argument is the seed. The same 5 has to give the same twelve games in the same
    // order, and 6 has to change at least one of them.
    const Launched again = Match({"--threads", "1", "lv1", "lv2", "12", "5"});
    EXPECT_EQ(Games(again.output), games);
    const Launched other = Match({"--threads", "1", "lv1", "lv2", "12", "6"});
    EXPECT_NE(Games(other.output), games);
}

TEST(PosixMatch, PlayersThatNeverDrawGetAWord) {
    // The word is only a notice: it goes to standard error, but the match is played and the status
    // remains that of success.
    const Launched same = Match({"greedy", "twoply", "4"});
    EXPECT_EQ(same.status, kToolDone);
    EXPECT_EQ(same.errors,
              "match: greedy and twoply choose alike in every game: without RANDOM_PLIES every "
              "game of a colour is the same game\n");
    // Each run removes the cause of the notice in its own way: four random opening plies after
    // seed 1, a player that moves at random, and a level that draws. None of them may print it.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"greedy", "twoply", "4", "1", "4"},
          std::vector<std::string>{"greedy", "random", "4"},
          std::vector<std::string>{"--threads", "1", "greedy", "lv2", "4"}}) {
        const Launched run = Match(args);
        EXPECT_EQ(run.status, kToolDone);
        EXPECT_EQ(run.errors, "") << ::testing::PrintToString(args);
    }
}

TEST(PosixToolArguments, MatchReportsAFailedWrite) {
    const Launched run = Match({"random", "random", "2"}, OutputTo::kDevFull);
    EXPECT_EQ(run.status, kToolWriteFailed);
    ExpectOneLine(run, "match: cannot write the results: ", "No space left on device");
    // 59 random plies are the most that match accepts, and such a match still has to reach its
    // summary line.
    const Launched played = Match({"random", "random", "2", "5", "59"});
    EXPECT_EQ(played.status, kToolDone);
    EXPECT_NE(played.output.find("random against random: "), std::string::npos) << played.output;
}

// A training run small enough for a test, a measurement of ProbCut's lines
// and a book, its output named after the arguments.
std::vector<std::string> SmallTraining(const std::string& chunks, std::vector<std::string> more) {
    // Options in more come after the fixed ones; the callers use this to add --out. Chunks go to a
    // folder that the caller names, so a test can check afterwards whether training began.
    std::vector<std::string> args = {
        "--games",   "20", "--exact",       "10", "--play-depth", "1", "--epochs", "5",
        "--threads", "1",  "--chunk-games", "20", "--test-games", "0", "--chunks", chunks};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::vector<std::string> SmallProbCut(std::vector<std::string> more) {
    // Sets no --out, which fit_probcut insists on, so every caller has to pass one in more.
    std::vector<std::string> args = {"--games", "2", "--depth", "3", "--end", "10"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::vector<std::string> SmallBook(const std::string& book) {
    return {"--plies", "2", "--depth", "1", "--threads", "1", "--book", book};
}

// A folder of this test's own, removed with what it holds.
class PosixScratch : public ::testing::Test {
  protected:
    void SetUp() override {
        // Has to be a writable array, since mkdtemp replaces the six X's in place with the name it
        // chose.
        char pattern[] = "/tmp/sorvelt-tools-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        // The name is empty when mkdtemp failed, as folder_ is set only after that check. There is
        // then no folder to remove.
        if (!folder_.empty()) {
            ASSERT_EQ(std::system(("rm -rf '" + folder_ + "'").c_str()), 0);
        }
    }
    // Only builds the name and creates nothing, so a test may use it to check that a tool left no
    // such file.
    std::string Path(const char* name) const { return folder_ + "/" + name; }

  private:
    std::string folder_;
};

// A refused option is named in one line, the usage after it.
TEST(PosixToolArguments, TheLongToolsNameTheOptionTheyRefuse) {
    const struct {
        const char* program;
        std::vector<std::string> args;
        const char* line;
    } table[] = {
        {SORVELT_TRAIN_PATTERNS,
         {"--games", "0"},
         "train_patterns: --games takes a whole number from 1 to 1073741823, not 0\n"},
        {SORVELT_TRAIN_PATTERNS,
         {"--games", "5x"},
         "train_patterns: --games takes a whole number from 1 to 1073741823, not 5x\n"},
        {SORVELT_TRAIN_PATTERNS,
         {"--seed", "abc"},
         "train_patterns: --seed takes a whole number from 0 to 9223372036854775807, not abc\n"},
        {SORVELT_TRAIN_PATTERNS,
         {"--exact", "99"},
         "train_patterns: --exact takes a whole number from 0 to 30, not 99\n"},
        {SORVELT_TRAIN_PATTERNS,
         {"--threads", "0"},
         "train_patterns: --threads takes a whole number from 1 to 64, not 0\n"},
        {SORVELT_TRAIN_PATTERNS, {"--bogus"}, "train_patterns: unknown option --bogus\n"},
        {SORVELT_FIT_PROBCUT,
         {"--games", "0", "--out", "t.cpp"},
         "fit_probcut: --games takes a whole number from 1 to 1000000, not 0\n"},
        {SORVELT_FIT_PROBCUT,
         {"--bogus", "1", "--out", "t.cpp"},
         "fit_probcut: unknown option --bogus\n"},
        {SORVELT_FIT_PROBCUT, {}, "fit_probcut: --out FILE is needed\n"},
        {SORVELT_BUILD_BOOK,
         {"--plies", "0"},
         "build_book: --plies takes a whole number from 1 to 60, not 0\n"},
        {SORVELT_BUILD_BOOK, {"--position", "x"}, "build_book: --position needs --info\n"},
        {SORVELT_BUILD_BOOK, {"--bogus", "1"}, "build_book: unknown option --bogus\n"},
        {SORVELT_PERFT, {"61"}, ""},
    };
    for (const auto& row : table) {
        const Launched run = RunTool(row.program, row.args);
        EXPECT_EQ(run.status, kToolUsage) << row.line;
        EXPECT_EQ(run.output, "") << row.line;
        const std::string line = row.line;
        // The 7 is the length of "usage: ". For "fit_probcut: --out FILE is needed\n", 34
        // characters, the first 41 are compared, so nothing may stand before the message or
        // between it and the usage.
        EXPECT_EQ(run.errors.substr(0, line.size() + 7), line + "usage: ") << run.errors;
    }
}

// Standard output full or closed: one line and status 4, where these tools
// once ended with 0 in silence. The long ones say so before any work.
TEST_F(PosixScratch, TheToolsReportAStandardOutputThatFails) {
    const struct {
        OutputTo output;
        const char* why;
    } outputs[] = {{OutputTo::kDevFull, "No space left on device"},
                   {OutputTo::kClosed, "Bad file descriptor"}};
    const struct {
        const char* program;
        std::vector<std::string> args;
        const char* words;
    } tools[] = {
        {SORVELT_PERFT, {"5"}, "perft: cannot write the count: "},
        {SORVELT_TRAIN_PATTERNS, SmallTraining(Path("chunks"), {}),
         "train_patterns: cannot write standard output: "},
        {SORVELT_FIT_PROBCUT, SmallProbCut({"--out", Path("table.cpp")}),
         "fit_probcut: cannot write standard output: "},
        {SORVELT_BUILD_BOOK, SmallBook(Path("book.bin")),
         "build_book: cannot write standard output: "},
    };
    // Four tools with two outputs each make eight runs on the same paths. The checks after the
    // loop therefore hold for all of them: no run may leave a chunk folder, a table or a book
    // behind.
    for (const auto& tool : tools) {
        for (const auto& output : outputs) {
            const Launched run = RunTool(tool.program, tool.args, output.output);
            EXPECT_EQ(run.status, kToolWriteFailed) << tool.words << output.why;
            ExpectOneLine(run, tool.words, output.why);
        }
    }
    EXPECT_EQ(access(Path("chunks").c_str(), F_OK), -1) << "the training started";
    EXPECT_EQ(access(Path("table.cpp").c_str(), F_OK), -1) << "the measurement wrote";
    EXPECT_EQ(access(Path("book.bin").c_str(), F_OK), -1) << "the book was begun";
}

// `perft 5 | true`: the reader gone before the count is written.
TEST(PosixToolOutput, PerftReportsAReaderThatLeft) {
    Launch launch;
    launch.program = SORVELT_PERFT;
    launch.args = {"7"};
    launch.output = OutputTo::kPipeHead;
    // The reader takes no byte at all before it leaves, so even the first write of the count has
    // to fail.
    launch.headBytes = 0;
    const Launched run = LaunchProgram(launch);
    EXPECT_EQ(run.status, kToolWriteFailed);
    ExpectOneLine(run, "perft: cannot write the count: ", "Broken pipe");
}

// The output files of the long tools are tried before the work: at once,
// nothing printed, with the reason.
TEST_F(PosixScratch, TheLongToolsTryTheirOutputFilesFirst) {
    // The first two paths cannot be opened for writing and count as wrong arguments. /dev/full
    // does open and fails only when something is written, so a tool has to try a write, not just
    // an opening, to find this out before its work.
    const struct {
        const char* path;
        int status;
        const char* why;
    } paths[] = {
        {"/nonexistent/w.bin", kToolUsage, "No such file or directory"},
        {"/", kToolUsage, "Is a directory"},
        {"/dev/full", kToolWriteFailed, "No space left on device"},
    };
    for (const auto& path : paths) {
        const std::string words = std::string(": cannot write ") + path.path + ": ";
        // Built anew for each path, because the arguments contain it. The second fit_probcut row
        // has a good --out and a bad --samples, so the message has to name the file that failed.
        const struct {
            const char* program;
            std::vector<std::string> args;
            const char* tool;
        } runs[] = {
            {SORVELT_TRAIN_PATTERNS, SmallTraining(Path("chunks"), {"--out", path.path}),
             "train_patterns"},
            {SORVELT_FIT_PROBCUT, SmallProbCut({"--out", path.path}), "fit_probcut"},
            {SORVELT_FIT_PROBCUT, SmallProbCut({"--out", Path("t.cpp"), "--samples", path.path}),
             "fit_probcut"},
            {SORVELT_MATCH, {"--save", "30", path.path, "random", "random", "2"}, "match"},
            {SORVELT_BUILD_BOOK, SmallBook(path.path), "build_book"},
        };
        for (const auto& run : runs) {
            const Launched ran = RunTool(run.program, run.args);
            EXPECT_EQ(ran.status, path.status) << run.tool << words;
            EXPECT_EQ(ran.output, "") << run.tool << words;
            // The tool's name and the shared words join to a full prefix, such as "match: cannot
            // write /dev/full: ".
            ExpectOneLine(ran, run.tool + words, path.why);
        }
    }
    EXPECT_EQ(access(Path("chunks").c_str(), F_OK), -1) << "the training started";
}

// A file past `ulimit -f 1` is a failed write, reported, where SIGXFSZ
// would end the program without a word (status 153).
TEST_F(PosixScratch, AFileSizeLimitIsAFailedWrite) {
    std::string positions;
    // Forty results of at least 50 bytes each come to about 2000 bytes, well past the limit of
    // 1024.
    for (int i = 0; i < 40; ++i) {
        positions += kLine;
    }
    const std::string input = Path("positions.txt");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before a tool opens it. This process is not under the limit, so it can write all 2680
    // bytes.
    std::ofstream(input) << positions;
    // The saved positions go to a file that is near the limit already.
    const std::string saved = Path("saved.txt");
    // Uses 1000 of the 1024 bytes allowed, which leaves 24 for what the match saves.
    std::ofstream(saved) << std::string(1000, '#');
    const struct {
        const char* program;
        std::vector<std::string> args;
        std::string words;
    } runs[] = {
        {SORVELT_SOLVE, {input}, "solve: cannot write the results: "},
        {SORVELT_MATCH, {"random", "random", "100", "1"}, "match: cannot write the results: "},
        {SORVELT_MATCH,
         {"--save", "30", saved, "random", "random", "4"},
         "match: cannot write " + saved + ": "},
        {SORVELT_TRAIN_PATTERNS, SmallTraining(Path("chunks"), {}),
         "train_patterns: cannot write "},
        {SORVELT_FIT_PROBCUT, SmallProbCut({"--out", Path("t.cpp")}), "fit_probcut: cannot write "},
        // The samples, a line a position, outgrow the limit first.
        {SORVELT_FIT_PROBCUT,
         SmallProbCut({"--out", Path("t.cpp"), "--samples", Path("samples.txt")}),
         "fit_probcut: cannot write " + Path("samples.txt") + ": "},
    };
    for (const auto& run : runs) {
        // The limit of 1 KiB covers every file the tool writes, including the one that takes its
        // standard output. The expected words therefore tell which file outgrew it: the results,
        // the saved positions, or a tool's own output.
        const Launched ran = RunTool(run.program, run.args, OutputTo::kFile, 1);
        EXPECT_EQ(ran.status, kToolWriteFailed) << run.words << ran.errors;
        ExpectOneLine(ran, run.words, "File too large");
    }
}

}  // namespace

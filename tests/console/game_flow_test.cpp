// The dialogue's failure paths, driven through a system that can be told to
// fail one operation; the happy paths are covered by the transcripts.
#include "console/game_flow.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <set>
#include <string>

#include "console/undo_redo.h"
#include "game/sorvelt_system.h"
#include "tests/support/console_run.h"
#include "tests/support/cp932.h"
#include "tests/support/openings.h"

namespace {

enum class Fault { kNone, kBoard, kHistory, kCatalogue, kSetup, kStart, kState, kPass };

// A real system with one operation broken.
class FaultySystem : public ISorveltSystem {
  public:
    explicit FaultySystem(Fault fault) : fault_(fault) {}

    IAIInfo* GetAIInfoList() override {
        return fault_ == Fault::kCatalogue ? nullptr : real_.GetAIInfoList();
    }
    bool SetupPlayers(const PlayerConfig* b, const PlayerConfig* w) override {
        // With the fault set, && stops before the real system is called, so its seats stay as they
        // were.
        return fault_ != Fault::kSetup && real_.SetupPlayers(b, w);
    }
    void GetPlayerConfig(PlayerConfig* b, PlayerConfig* w) const override {
        real_.GetPlayerConfig(b, w);
    }
    GameState GetState() const override {
        // The real state moves on while the answer stays READY; after the start somebody's turn is
        // due, so the run ends with -6.
        return fault_ == Fault::kState ? READY : real_.GetState();
    }
    bool StartGame() override { return fault_ != Fault::kStart && real_.StartGame(); }
    bool StopGame() override { return real_.StopGame(); }
    bool Undo() override {
        // Tries are counted, not successes: the table of command lines expects 1 for an undo that
        // was refused.
        ++undos;
        return real_.Undo();
    }
    bool Redo() override {
        ++redos;
        return real_.Redo();
    }
    bool PlayMove(const Position* position) override {
        // Moves with a position still work, so the game of two people gets as far as the forced
        // pass before it breaks.
        if (fault_ == Fault::kPass && position == nullptr) {
            return false;
        }
        return real_.PlayMove(position);
    }
    IBoard* GetBoard() override { return fault_ == Fault::kBoard ? nullptr : real_.GetBoard(); }
    IMoveHistory* GetHistory() override {
        return fault_ == Fault::kHistory ? nullptr : real_.GetHistory();
    }

    int undos = 0;
    int redos = 0;

  private:
    Fault fault_;
    // Held by value, so the real system lives exactly as long as its wrapper.
    SorveltSystem real_;
};

ConsoleRun RunWith(ISorveltSystem* system, const std::string& input) {
    return RunDialogue(input, [&](FILE* in, FILE* out) { return RunConsoleWith(in, out, system); });
}

TEST(GameFlow, EachFailureEndsWithItsMessageAndStatus) {
    const struct {
        Fault fault;
        std::string input;
        int status;
        const char* last;
    } cases[] = {
        {Fault::kBoard, "3\n", -2, "IFの取得に失敗しました\n"},
        {Fault::kHistory, "3\n", -2, "IFの取得に失敗しました\n"},
        {Fault::kCatalogue, "3\n", -3, "AI情報の取得に失敗しました\n"},
        {Fault::kSetup, "3\n", -4, "プレイヤーの初期化に失敗しました\n"},
        {Fault::kStart, "3\n", -5, "対戦を開始します\nゲームの開始に失敗しました\n"},
        {Fault::kState, "3\n", -6, "対戦を開始します\n不正な状態になりました\n"},
        {Fault::kPass, "4\n1\n1\n\n", -8,
         "リターンキーを押してください\nAIの手番でエラーが発生しました\n"},
        {Fault::kPass, "3\n" + openings::Lines(openings::kBlackMustPass) + "\n", -7,
         "パスするしかありません\nリターンキーを押してください\nHUMANの手番でエラーが発生しました"
         "\n"},
    };
    for (const auto& c : cases) {
        const ConsoleRun run = RunWith(new FaultySystem(c.fault), c.input);
        EXPECT_EQ(run.status, c.status) << c.last;
        EXPECT_TRUE(EndsWith(run.output, c.last)) << run.output;
    }
}

TEST(GameFlow, EveryFailureHasItsOwnMessage) {
    std::set<int> messages;
    // The statuses run downwards, so each step of the falling loop goes to the next failure.
    for (int status = kCreateFailed; status >= kReadFailed; --status) {
        const Msg message = FailureMessage(static_cast<ExitStatus>(status));
        EXPECT_NE(message, Msg::kCount) << status;
        messages.insert(static_cast<int>(message));
    }
    // Two statuses with one message would leave the set one short.
    EXPECT_EQ(messages.size(), static_cast<size_t>(kCreateFailed - kReadFailed + 1));
    EXPECT_EQ(FailureMessage(kFinished), Msg::kCount);
}

TEST(GameFlow, InterfacesAreCheckedBeforeAnyQuestion) {
    const ConsoleRun run = RunWith(new FaultySystem(Fault::kBoard), "3\n");
    // An exact comparison: a menu or prompt printed before the check would show up here.
    EXPECT_EQ(run.output, "IFの取得に失敗しました\n");
}

// A whole game of two people, and the same without its last line, which
// closes the game-over screen.
const std::string kToGameOver = "3\nc4\nc3\nc2\nb4\na5\nf4\ng4\nc5\nd6\n";

// An output that takes `limit` bytes and fails from then on (ENOSPC),
// counting the writes tried after its first failure.
struct FullSink {
    size_t limit = 0;
    size_t taken = 0;
    bool failed = false;
    // Counts writes that came after the first failed one; that one itself is left out.
    int triedAgain = 0;

    // The stream keeps this object's address as its cookie, so the sink must stay in place until
    // the stream is closed. Read, seek and close are left null, as only writing is needed.
    FILE* Open() {
        cookie_io_functions_t io = {};
        io.write = [](void* cookie, const char* data, size_t size) -> ssize_t {
            FullSink* sink = static_cast<FullSink*>(cookie);
            // A write is taken whole or not at all: with limit 300 and 256 bytes taken, one of 100
            // is refused and taken stays at 256. After a failure even a write that would fit is
            // refused.
            if (sink->failed || sink->taken + size > sink->limit) {
                // Added before failed is set, so the first failure adds 0 and each later attempt
                // 1.
                sink->triedAgain += sink->failed;
                sink->failed = true;
                // The reason shown in the error message comes from errno: ENOSPC reads as "No
                // space left on device".
                errno = ENOSPC;
                return -1;
            }
            (void)data;
            sink->taken += size;
            return static_cast<ssize_t>(size);
        };
        return fopencookie(this, "w", io);
    }
};

struct StreamRun {
    int status = 1;
    std::string output;  // in UTF-8
    std::string errors;  // in UTF-8
};

StreamRun RunOn(FILE* in, FILE* out) {
    StreamRun run;
    // Only the error stream is captured here; out is the caller's, so output stays empty and the
    // caller closes both streams.
    run.errors = Cp932ToUtf8(Capture([&](FILE* err) { run.status = RunConsole(in, out, err); }));
    return run;
}

TEST(GameFlowStreams, AFailedWriteStopsTheGameAndIsNotTriedAgain) {
    // Nothing gets out at all; the menu's first flush; the end of the game.
    for (const size_t limit : {size_t{0}, size_t{300}, size_t{2000}}) {
        FullSink sink;
        sink.limit = limit;
        // The input is complete with its closing line, so only the output can stop the game.
        FILE* in = InputStream(kToGameOver + "\n");
        FILE* out = sink.Open();
        const StreamRun run = RunOn(in, out);
        EXPECT_EQ(run.status, kOutputFailed) << limit;
        EXPECT_EQ(run.errors, "出力に失敗しました (No space left on device)\n") << limit;
        // Checked before fclose, which may flush what is still buffered and so write once more.
        EXPECT_EQ(sink.triedAgain, 0) << limit;
        if (limit == 0) {
            // ftell gives the position the reader has reached, not how far the buffer was filled,
            // so 0 means that no input was consumed.
            EXPECT_EQ(std::ftell(in), 0) << "a line was read after the menu could not be shown";
        }
        std::fclose(out);
        std::fclose(in);
    }
}

StreamRun RunCapturing(FILE* in) {
    StreamRun run;
    std::string errors;
    // The error capture is nested in the output capture, so both streams are open during the one
    // run and end up in separate strings.
    const std::string output = Capture([&](FILE* out) {
        errors = Capture([&](FILE* err) { run.status = RunConsole(in, out, err); });
    });
    run.output = Cp932ToUtf8(output);
    run.errors = Cp932ToUtf8(errors);
    return run;
}

// Lost input ends the run as the end of input would, but for its status and
// its words, which go to the error stream; at the game-over prompt the game
// is finished and its final screen still comes.
TEST(GameFlowStreams, AReadErrorIsNoEndOfInput) {
    const std::string kEnd = "入力が終了しました\n";
    for (const std::string& input : {std::string("3\nd3\n"), kToGameOver}) {
        // Both streams deliver the same text; then one reports an error and the other a plain end
        // of input, so the two runs can differ only from there on.
        FILE* failing = FailingInputStream(input);
        const StreamRun failed = RunCapturing(failing);
        std::fclose(failing);
        FILE* ending = InputStream(input);
        const StreamRun ended = RunCapturing(ending);
        std::fclose(ending);
        EXPECT_EQ(failed.status, kReadFailed);
        EXPECT_EQ(failed.errors, "入力の読み込みに失敗しました (Input/output error)\n");
        EXPECT_EQ(ended.errors, "");
        if (input == kToGameOver) {
            // The missing last line would merely have closed the final screen, so the end of input
            // counts as finished, while the read error still changes the status.
            EXPECT_EQ(ended.status, kFinished);
            EXPECT_EQ(failed.output, ended.output);
        } else {
            EXPECT_EQ(ended.status, kEndOfInput);
            // Has to stop the test when it fails: with output shorter than kEnd the subtraction
            // below would wrap around.
            ASSERT_TRUE(EndsWith(ended.output, kEnd));
            // The closing words are the one difference in output, as the failed run puts its own
            // on the error stream.
            EXPECT_EQ(failed.output, ended.output.substr(0, ended.output.size() - kEnd.size()));
        }
    }
}

TEST(UndoRedoCommand, OnlyTheFirstByteDecides) {
    const struct {
        const char* line;
        bool taken;
        int undos;
        int redos;
        const char* said;
    } cases[] = {
        {"u", true, 1, 0, "Undoできませんでした\n"},
        {"undo", true, 1, 0, "Undoできませんでした\n"},
        {"ur", true, 1, 0, "Undoできませんでした\n"},
        {"r", true, 0, 1, "Redoできませんでした\n"},
        {"redo", true, 0, 1, "Redoできませんでした\n"},
        {"", false, 0, 0, ""},
        {" u", false, 0, 0, ""},
        {"d3", false, 0, 0, ""},
        {"U", false, 0, 0, ""},  // lines arrive lower-cased; a capital is no command here
    };
    for (const auto& c : cases) {
        // A new system for each line, so the counts start at 0 and belong to that line alone. No
        // game is running, which is why the table expects the words of a refusal.
        FaultySystem system(Fault::kNone);
        bool taken = false;
        const std::string said =
            Capture([&](FILE* out) { taken = HandleUndoRedoCommand(out, &system, c.line); });
        EXPECT_EQ(taken, c.taken) << c.line;
        EXPECT_EQ(Cp932ToUtf8(said), c.said) << c.line;
        EXPECT_EQ(system.undos, c.undos) << c.line;
        EXPECT_EQ(system.redos, c.redos) << c.line;
    }
}

TEST(UndoRedoCommand, ReportsSuccess) {
    SorveltSystem system;
    const PlayerConfig human{HUMAN, 0};
    ASSERT_TRUE(system.SetupPlayers(&human, &human));
    ASSERT_TRUE(system.StartGame());
    const Position d3{3, 2};
    ASSERT_TRUE(system.PlayMove(&d3));
    // Both commands run on one system, as the redo needs the move that the undo took back.
    const std::string said = Capture([&](FILE* out) {
        EXPECT_TRUE(HandleUndoRedoCommand(out, &system, "u"));
        EXPECT_TRUE(HandleUndoRedoCommand(out, &system, "r"));
    });
    EXPECT_EQ(Cp932ToUtf8(said), "一手Undoしました\n一手Redoしました\n");
    EXPECT_EQ(system.GetState(), WHITE_TURN);
}

}  // namespace

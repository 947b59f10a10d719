// The dialogue's failure paths, driven through a system that can be told to
// fail one operation; the happy paths are covered by the transcripts.
#include "console/dialogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "console/undo_redo.h"
#include "game/sorvelt_system.h"
#include "tests/support/console_run.h"
#include "tests/support/cp932.h"
#include "tests/support/forwarding_system.h"
#include "tests/support/openings.h"

namespace {

enum class Fault { kNone, kBoard, kHistory, kCatalogue, kSetup, kStart, kState, kPass };

// A real system with one operation broken.
class FaultySystem : public ForwardingSystem {
  public:
    // The overrides below reach this SorveltSystem through real_, which the base class holds.
    explicit FaultySystem(Fault fault) : ForwardingSystem(new SorveltSystem()), fault_(fault) {}

    IAIInfo* GetAIInfoList() override {
        return fault_ == Fault::kCatalogue ? nullptr : real_->GetAIInfoList();
    }
    bool SetupPlayers(const PlayerConfig* b, const PlayerConfig* w) override {
        // The fault is tested first, so a broken setup leaves the real system untouched; the same
        // holds for StartGame.
        return fault_ != Fault::kSetup && real_->SetupPlayers(b, w);
    }
    GameState GetState() const override {
        // READY stays the answer even after a start that worked, so the dialogue meets a state in
        // which nobody is to move and ends with -6.
        return fault_ == Fault::kState ? READY : real_->GetState();
    }
    bool StartGame() override { return fault_ != Fault::kStart && real_->StartGame(); }
    bool Undo() override {
        // Counted before the call, so that an undo the system refuses still shows as tried.
        ++undos;
        return real_->Undo();
    }
    bool Redo() override {
        ++redos;
        return real_->Redo();
    }
    bool PlayMove(const Position* position) override {
        // Only a null position fails, so ordinary moves go through. The match of two AIs runs into
        // it with -8, and the match of two people only after the scripted moves have left nothing
        // but a pass, with -7.
        if (fault_ == Fault::kPass && position == nullptr) {
            return false;
        }
        return real_->PlayMove(position);
    }
    IBoard* GetBoard() override { return fault_ == Fault::kBoard ? nullptr : real_->GetBoard(); }
    IMoveHistory* GetHistory() override {
        return fault_ == Fault::kHistory ? nullptr : real_->GetHistory();
    }

    int undos = 0;
    int redos = 0;

  private:
    Fault fault_;
};

ConsoleRun RunWith(ISorveltSystem* system, const std::string& input) {
    // The tests that come through here pass a system they have just made and keep no pointer to
    // it.
    return RunInProcess(input,
                        [&](FILE* in, FILE* out) { return RunDialogueWith(in, out, system); });
}

TEST(Dialogue, EachFailureEndsWithItsMessageAndStatus) {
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
        // Only the end of the output is compared, as the menus and boards before it vary with the
        // case.
        EXPECT_TRUE(EndsWith(run.output, c.last)) << run.output;
    }
}

TEST(Dialogue, EveryFailureHasItsOwnMessage) {
    std::set<int> messages;
    for (int status = kCreateFailed; status >= kReadFailed; --status) {
        const Msg message = FailureMessage(static_cast<ExitStatus>(status));
        EXPECT_NE(message, Msg::kCount) << status;
        messages.insert(static_cast<int>(message));
    }
    // The set drops repeats, so its size equals the number of statuses only if no two share a
    // message. From -2 to -8, for instance, there are -2 - (-8) + 1 = 7.
    EXPECT_EQ(messages.size(), static_cast<size_t>(kCreateFailed - kReadFailed + 1));
    // kFinished is no failure, and Msg::kCount stands for having no message.
    EXPECT_EQ(FailureMessage(kFinished), Msg::kCount);
}

// A number beyond the range of int is refused like any number that no menu
// offers; within it, the answer is read as atoi reads it. Each answer is
// given at the match-type menu and, after 1, at the AI menu; what follows
// its echo tells what it chose.
TEST(Dialogue, MenuNumbersBeyondIntAreRefused) {
#ifdef SORVELT_SEARCH_AI
    const bool threeIsNoAI = false;  // Search Lv2
#else
    const bool threeIsNoAI = true;
#endif
    // Named strings, because matchMenu in the table is a reference and needs them alive through
    // the loop.
    const std::string refused = "不正値です\n";
    const std::string twoPeople = "対戦を開始します\n";
    const std::string aiMenu = "プレイヤー2(AI)を初期化します\n";
    const struct {
        // Cut to 32 bits, 4294967297 and -4294967295 would both become 1 and 4294967299 would
        // become 3, so each of them would choose a real entry if its size were not checked.
        const char* answer;
        const std::string& matchMenu;  // what follows the answer there
        bool aiRefused;                // whether the AI menu refuses it
    } cases[] = {
        {"4294967297", refused, true},       // 2^32 + 1: once menu 1
        {"8589934593", refused, true},       // 2^33 + 1
        {"4294967299", refused, true},       // 2^32 + 3: once menu 3
        {"2147483648", refused, true},       // INT_MAX + 1
        {"-4294967295", refused, true},      // once menu 1 too
        {"999999999999999", refused, true},  // the most digits a line keeps
        {"2147483647", refused, true},       // in range, no entry
        {"-2147483648", refused, true},
        {"3abc", twoPeople, threeIsNoAI},  // the digits up to the first other byte
        {" +3", twoPeople, threeIsNoAI},
        {"0003", twoPeople, threeIsNoAI},
        {"1", aiMenu, false},
        {"1xyz", aiMenu, false},
    };
    for (const auto& c : cases) {
        const std::string answer = c.answer;
        const ConsoleRun atMatch = RunWith(new FaultySystem(Fault::kNone), answer + "\n");
        const std::string menuEnd = "4 : ●AI   vs ○AI\n";
        // The first match is the menu shown before the answer was read; a menu repeated after a
        // refusal comes later and does not disturb the comparison.
        const size_t after = atMatch.output.find(menuEnd);
        ASSERT_NE(after, std::string::npos) << atMatch.output;
        // Compares only as many bytes as the expected text has, since the output may go on behind
        // it.
        EXPECT_EQ(atMatch.output.compare(after + menuEnd.size(), c.matchMenu.size(), c.matchMenu),
                  0)
            << answer << ":\n"
            << atMatch.output;
        // The leading 1 chooses the match in which player 2 is an AI, so the same answer now goes
        // to the AI menu.
        const ConsoleRun atAI = RunWith(new FaultySystem(Fault::kNone), "1\n" + answer + "\n");
        const size_t asked = atAI.output.find(aiMenu);
        ASSERT_NE(asked, std::string::npos) << atAI.output;
        const bool aiRefused = atAI.output.find(refused, asked) != std::string::npos;
        EXPECT_EQ(aiRefused, c.aiRefused) << answer << ":\n" << atAI.output;
    }
}

TEST(Dialogue, InterfacesAreCheckedBeforeAnyQuestion) {
    const ConsoleRun run = RunWith(new FaultySystem(Fault::kBoard), "3\n");
    // The whole output is compared, so no menu came before the message although an answer was
    // waiting.
    EXPECT_EQ(run.output, "IFの取得に失敗しました\n");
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
        // This system has no players and no game, so the real undo and redo refuse. The line still
        // counts as taken: a recognised command is used up whether or not it works.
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
    const std::string said = Capture([&](FILE* out) {
        EXPECT_TRUE(HandleUndoRedoCommand(out, &system, "u"));
        EXPECT_TRUE(HandleUndoRedoCommand(out, &system, "r"));
    });
    EXPECT_EQ(Cp932ToUtf8(said), "一手Undoしました\n一手Redoしました\n");
    // d3 gives White the turn, u gives it back to Black and r to White again, so a redo that did
    // nothing would leave BLACK_TURN here.
    EXPECT_EQ(system.GetState(), WHITE_TURN);
}

}  // namespace

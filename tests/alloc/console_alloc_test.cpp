// The whole dialogue with each allocation refused in turn: every run ends with
// one of the program's messages and statuses, and the game stays consistent.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "console/dialogue.h"
#include "game/sorvelt_system.h"
#include "tests/support/alloc_sweep.h"
#include "tests/support/checked_system.h"
#include "tests/support/console_run.h"
#include "tests/support/cp932.h"
#include "tests/support/openings.h"

namespace {

// The last message of each way a run can end.
const std::map<int, std::string> kLastMessage = {
    {0, "\n○ "},  // the final counts; the number follows
    {-1, "SorveltSystemの生成に失敗しました\n"},
    {-2, "IFの取得に失敗しました\n"},
    {-3, "AI情報の取得に失敗しました\n"},
    {-4, "プレイヤーの初期化に失敗しました\n"},
    {-5, "ゲームの開始に失敗しました\n"},
    {-6, "不正な状態になりました\n"},
    {-7, "HUMANの手番でエラーが発生しました\n"},
    {-8, "AIの手番でエラーが発生しました\n"},
    {-9, "入力が終了しました\n"},
};

struct Outcome {
    ConsoleRun run;
    std::string violations;
};

Outcome RunScript(const std::string& input, uint64_t failAt) {
    Outcome outcome;
    outcome.run = RunInProcess(input, [&](FILE* in, FILE* out) {
        failing_alloc::FailAt(failAt);
        ISorveltSystem* real = CreateSorveltSystem();
        if (real == nullptr) {
            // The system itself could not be made: let the program meet that.
            failing_alloc::FailAt(1);
            return RunDialogue(in, out);
        }
        return RunDialogueWith(in, out, new CheckedSystem(real, [&](const std::string& v) {
                                   outcome.violations += v;
                               }));
    });
    return outcome;
}

// Returns the number of allocations of the clean run.
uint64_t SweepScript(const std::string& input, int cleanStatus) {
    const uint64_t allocations = failing_alloc::Sweep([&](uint64_t n) {
        const Outcome outcome = RunScript(input, n);
        EXPECT_EQ(outcome.violations, "") << "allocation " << n;
        const ConsoleRun& run = outcome.run;
        const auto last = kLastMessage.find(run.status);
        ASSERT_NE(last, kLastMessage.end()) << "status " << run.status << " at allocation " << n;
        const std::string& tail = last->second;
        if (run.status == 0) {
            EXPECT_NE(run.output.rfind(tail), std::string::npos) << "allocation " << n;
        } else {
            EXPECT_TRUE(EndsWith(run.output, tail)) << "allocation " << n << ":\n" << run.output;
        }
    });
    const Outcome clean = RunScript(input, 0);
    EXPECT_EQ(clean.run.status, cleanStatus);
    EXPECT_EQ(clean.violations, "");
    return allocations;
}

TEST(ConsoleAlloc, ShortGameWithUndoAndRedo) {
    // The facade, nine moves with their flips, the redo's second record.
    EXPECT_GT(SweepScript("3\n" + openings::Lines(openings::kFinished) + "r\nu\nd6\nx\n", 0), 40u);
}

TEST(ConsoleAlloc, ForcedPassWithUndoAndRedo) {
    EXPECT_GT(SweepScript("3\n" + openings::Lines(openings::kBlackMustPass) + "u\nr\n\nc5\n", -9),
              40u);
}

TEST(ConsoleAlloc, ComputerPlayers) {
    EXPECT_GT(SweepScript("4\n1\n1\n\n\n\n\nu\nr\n\n", -9), 20u);
}

TEST(ConsoleAlloc, NoSystemAtAll) {
    const ConsoleRun run = RunInProcess("3\n", [](FILE* in, FILE* out) {
        failing_alloc::Scope scope(1);
        return RunDialogue(in, out);
    });
    EXPECT_EQ(run.status, -1);
    EXPECT_EQ(run.output, "SorveltSystemの生成に失敗しました\n");
}

}  // namespace

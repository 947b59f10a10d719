// The real program under a limited address space, as `ulimit -v` sets it: from
// too little to load it at all to enough for a whole game, every run ends with
// one of the program's own statuses or the loader's 127, never a signal.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/console_run.h"
#include "tests/support/cp932.h"
#include "tests/support/posix_launch.h"
#include "tests/support/run_program.h"

namespace {

constexpr int kLoaderFailed = 127;

// What a run that ended with one of the program's failure statuses wrote last.
const std::map<int, std::string> kLastMessage = {
    {-1, "SorveltSystemの生成に失敗しました\n"},
    {-2, "IFの取得に失敗しました\n"},
    {-3, "AI情報の取得に失敗しました\n"},
    {-4, "プレイヤーの初期化に失敗しました\n"},
    {-5, "ゲームの開始に失敗しました\n"},
    {-8, "AIの手番でエラーが発生しました\n"},
    {-9, "入力が終了しました\n"},
};

struct Tally {
    std::map<int, int> statuses;  // shell status -> number of limits
};

#ifdef SORVELT_SEARCH_AI
// The learnt evaluation's packed weights are part of the program: 1.6 MB more.
constexpr long kHighestKiB = 9200;
#else
constexpr long kHighestKiB = 7200;
#endif

// Runs the input under every limit from 4800 to kHighestKiB in steps of 4 KiB.
void Sweep(const std::string& input, int cleanStatus, Tally* tally) {
    for (long kib = 4800; kib <= kHighestKiB; kib += 4) {
        Launch launch;
        launch.input = input;
        launch.addressSpaceKiB = kib;
        const Launched run = LaunchProgram(launch);
        ++tally->statuses[run.status];
        ASSERT_GE(run.status, 0) << "signal " << -run.status << " at " << kib << " KiB";
        if (run.status == kLoaderFailed) {
            EXPECT_EQ(run.output, "") << kib << " KiB";
            continue;
        }
        if (run.status == ShellStatus(cleanStatus) && cleanStatus == 0) {
            EXPECT_NE(run.output.find(Utf8ToCp932("ゲームが終わりました\n● ")), std::string::npos)
                << kib << " KiB";
            continue;
        }
        bool known = false;
        for (const auto& [status, message] : kLastMessage) {
            if (run.status == ShellStatus(status)) {
                known = true;
                EXPECT_TRUE(EndsWith(run.output, Utf8ToCp932(message)))
                    << kib << " KiB, status " << status;
            }
        }
        EXPECT_TRUE(known) << "status " << run.status << " at " << kib << " KiB";
    }
}

std::string Describe(const Tally& tally) {
    std::string text;
    for (const auto& [status, count] : tally.statuses) {
        text += " " + std::to_string(status) + "×" + std::to_string(count);
    }
    return text;
}

class PosixMemoryLimit : public ::testing::Test {
  protected:
    void SetUp() override {
#ifdef SORVELT_SANITIZED
        GTEST_SKIP() << "a sanitizer's shadow memory does not fit under these limits";
#endif
        if (UnderValgrind()) {
            GTEST_SKIP() << "valgrind needs far more address space than the program";
        }
    }

    // The sweep must reach from loader failure to a run that is not short of
    // anything, or it has not tested the range in between.
    static void ExpectWholeRange(const Tally& tally, int cleanStatus) {
        EXPECT_GT(tally.statuses.count(kLoaderFailed), 0u) << Describe(tally);
        EXPECT_GT(tally.statuses.count(ShellStatus(cleanStatus)), 0u) << Describe(tally);
        std::printf("statuses:%s\n", Describe(tally).c_str());
    }
};

TEST_F(PosixMemoryLimit, EmptyInput) {
    Tally tally;
    Sweep("", -9, &tally);
    ExpectWholeRange(tally, -9);
}

// The solver asked for eight threads where the address space holds the stacks
// of only a few, or of none: it solves on the threads it can have, without a
// word about the others, and every score is still exact.
TEST_F(PosixMemoryLimit, TheSolverGoesOnWithTheThreadsItCanHave) {
    const std::string positions =
        "---X----X--XXXOOXXXXXXOOXXXXOO-OXXXOOXO-XXOOXXO--OOXOXX--XXXXXX- X\n"
        "XXXXXXX-XOOOXX--XOXOXX--XXOOXOOOXXXOXOO-XXXXOO--XXOOOO----OO---- X\n";
    for (long kib : {8000, 12000, 20000}) {
        Launch launch;
        launch.program = SORVELT_SOLVE;
        launch.args = {"--threads", "8", "--check"};
        launch.input = positions;
        launch.addressSpaceKiB = kib;
        const Launched run = LaunchProgram(launch);
        EXPECT_EQ(run.status, 0) << kib << " KiB: " << run.errors;
        size_t agreed = 0;
        for (size_t at = run.output.find("agrees"); at != std::string::npos;
             at = run.output.find("agrees", at + 1)) {
            ++agreed;
        }
        EXPECT_EQ(agreed, 2u) << kib << " KiB:\n" << run.output;
        EXPECT_EQ(run.output.find("on 8 threads"), std::string::npos) << kib << " KiB";
        EXPECT_EQ(run.errors.find("thread"), std::string::npos) << run.errors;
    }
}

TEST_F(PosixMemoryLimit, TwoComputersPlayAWholeGame) {
    Tally tally;
    Sweep("4\n1\n1\n" + std::string(200, '\n'), 0, &tally);
    ExpectWholeRange(tally, 0);
}

}  // namespace

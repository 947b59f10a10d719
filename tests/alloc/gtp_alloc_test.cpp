// sorvelt-gtp's session when the n-th allocation fails, for every n of a
// scripted session: every command is still answered in form, and the board
// and the moves recorded stay one game, so that undoing them all leads back
// to the start.
#include <gtest/gtest.h>

#include <string>

#include "tests/gtp/gtp_referee.h"
#include "tests/gtp/session_channel.h"
#include "tests/support/alloc_sweep.h"

namespace {

// The random player first: the search build's own would think for a second
// at every genmove of every run.
const char* const kScript =
    "sorvelt-player 1\nplay b d3\ngenmove w\ngenmove b\nundo\ngenmove b\nplay w pass\n"
    "genmove w\nsorvelt-player 1\ngenmove b\n";

const char* const kStartRows =
    "1 . . . . . . . .\n2 . . . . . . . .\n3 . . . . . . . .\n4 . . . O X . . .\n"
    "5 . . . X O . . .\n6 . . . . . . . .\n7 . . . . . . . .\n8 . . . . . . . .\n";

// Splits the answers at their empty lines; each must be one well-formed answer.
void ExpectWellFormed(const std::string& answers, uint64_t n) {
    size_t begin = 0;
    int count = 0;
    for (size_t end = answers.find("\n\n"); end != std::string::npos;
         end = answers.find("\n\n", begin)) {
        bool success = false;
        std::string text;
        std::string fault;
        EXPECT_TRUE(ParseAnswer(answers.substr(begin, end + 2 - begin), &success, &text, &fault))
            << "allocation " << n << ": " << fault;
        begin = end + 2;
        ++count;
    }
    EXPECT_EQ(begin, answers.size()) << "allocation " << n;
    EXPECT_EQ(count, 10) << "allocation " << n << ": one answer for every command";
}

TEST(GtpAlloc, EveryFailedAllocationIsAnsweredAndTheGameStaysWhole) {
    const uint64_t clean = failing_alloc::Sweep([](uint64_t n) {
        failing_alloc::FailAt(n);
        GtpSession session;
        if (!session.IsReady()) {
            return;  // the program ends with its status before the first command
        }
        const std::string answers = AnswerAll(&session, kScript);
        failing_alloc::Suspend checks;
        ExpectWellFormed(answers, n);
        std::string undone;
        for (int i = 0; i < 100 && undone.find("? cannot undo") == std::string::npos; ++i) {
            undone = AnswerAll(&session, "undo\n");
        }
        const std::string board = AnswerAll(&session, "showboard\n");
        EXPECT_NE(board.find(kStartRows), std::string::npos) << "allocation " << n << "\n"
                                                             << answers << board;
    });
    EXPECT_GT(clean, 0u);
}

// The coach's threads and tables are made on its first command: while
// memory fails that command is refused for want of it, or goes on with
// fewer threads, and once memory is back the same commands answer in full.
// White's only move, c1, ends the game within the exact stretch.
TEST(GtpAlloc, TheCoachWithoutItsTablesRefusesAndRecovers) {
    const std::string setUp =
        "sorvelt-setup OX" + std::string(22, '-') + std::string(40, 'O') + " O\n";
    const char* const coach = "sorvelt-hint 2\nsorvelt-analyze\n";
    const std::string answered[] = {"= C1 43.00 exact\n\n", "= 0 43.00\n\n"};
    bool refused = false;
    // Sweep's own loop, with the same session asked again once memory is
    // back.
    bool failed = true;
    for (uint64_t n = 1; failed && !HasFatalFailure(); ++n) {
        GtpSession session;
        ASSERT_TRUE(session.IsReady());
        AnswerAll(&session, setUp);
        failing_alloc::FailAt(n);
        const std::string answers = AnswerAll(&session, coach);
        failed = failing_alloc::Failed();
        failing_alloc::FailAt(0);
        size_t at = 0;
        for (const std::string& full : answered) {
            const std::string refusal = "? out of memory\n\n";
            const std::string& answer =
                answers.compare(at, full.size(), full) == 0 ? full : refusal;
            EXPECT_EQ(answers.substr(at, answer.size()), answer) << "allocation " << n;
            refused = refused || &answer == &refusal;
            at += answer.size();
        }
        EXPECT_EQ(at, answers.size()) << "allocation " << n;
        EXPECT_EQ(AnswerAll(&session, coach), answered[0] + answered[1]) << "allocation " << n;
    }
    EXPECT_TRUE(refused);
}

}  // namespace

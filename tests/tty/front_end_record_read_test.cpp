// The transcripts that sorvelt-tty --record writes, read back by the
// records' own reader: every move legal from the start, the same squares
// written again, and a whole game finished with its passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "records/game_record.h"
#include "records/record_formats.h"
#include "tests/support/posix_launch.h"
#include "tests/tty/front_end_fixture.h"
#include "tests/tty/record_scripts.h"

namespace {

// The lines typed after the menu's that are empty: each a pass.
long EmptyLines(const std::string& input) {
    std::istringstream lines(input.substr(input.find('\n') + 1));
    long empty = 0;
    for (std::string line; std::getline(lines, line);) {
        empty += line.empty();
    }
    return empty;
}

class RecordReadBack : public testing::TestWithParam<ScriptCase> {};

TEST_P(RecordReadBack, IsAGameOfTheSameMoves) {
    const ScriptCase& c = GetParam();
    Scratch scratch;
    const std::string file = scratch.Path("game.txt");
    const Launched run = RunPiped(kFrontEnd, {"--record", file}, c.input);
    ASSERT_EQ(run.errors, "");
    const std::string text = Contents(file);
    ASSERT_NE(text, "");
    GameRecord game;
    std::string error;
    ASSERT_TRUE(ReadTranscript(text, &game, &error)) << error << "\n" << text;
    EXPECT_EQ(WriteTranscript(game, false) + "\n", text);
}

TEST(FrontEndRecord, AWholeGameReadBackIsFinishedWithThePassesTyped) {
    const std::string input = FullGameInput();
    Scratch scratch;
    const std::string file = scratch.Path("game.txt");
    ASSERT_EQ(RunPiped(kFrontEnd, {"--record", file}, input).status, 0);
    GameRecord game;
    std::string error;
    ASSERT_TRUE(ReadTranscript(Contents(file), &game, &error)) << error;
    EXPECT_TRUE(RecordFinished(game));
    const long passes = std::count_if(game.moves.begin(), game.moves.end(),
                                      [](const RecordMove& move) { return move.square == kPass; });
    EXPECT_EQ(passes, EmptyLines(input));
    EXPECT_GT(passes, 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, RecordReadBack, testing::ValuesIn(Scripts()),
                         [](const testing::TestParamInfo<ScriptCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

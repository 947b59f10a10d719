// The dialogue and its line reader in this process, on streams that fail:
// an output that fills up, an input that fails instead of ending.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "console/console_streams.h"
#include "console/dialogue.h"
#include "console/line_reader.h"
#include "tests/console/read_lines.h"
#include "tests/support/console_run.h"
#include "tests/support/cp932.h"
#include "tests/support/failing_stream.h"

namespace {

using Lines = std::vector<std::string>;

// Lines read until ReadLine reports false, and whether the stream failed.
std::pair<Lines, bool> ReadUntilFailure(const std::string& bytes) {
    FILE* in = FailingInputStream(bytes);
    const Lines lines = ReadLines(in);
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    return {lines, failed};
}

TEST(PosixReadLine, AReadErrorIsToldApartFromTheEnd) {
    EXPECT_EQ(ReadUntilFailure(""), std::make_pair(Lines{}, true));
    EXPECT_EQ(ReadUntilFailure("d3\nu\n"), std::make_pair(Lines{"d3", "u"}, true));
    // The end of input, by contrast, leaves no error behind.
    FILE* in = InputStream("1\n");
    char buffer[16];
    ASSERT_TRUE(ReadLine(in, buffer, sizeof buffer));
    EXPECT_FALSE(ReadLine(in, buffer, sizeof buffer));
    EXPECT_EQ(std::ferror(in), 0);
    std::fclose(in);
}

TEST(PosixReadLine, ALineCutOffByAReadErrorIsNoLine) {
    // Without its line feed the last line may be anything the error took.
    EXPECT_EQ(ReadUntilFailure("3\nd"), std::make_pair(Lines{"3"}, true));
    EXPECT_EQ(ReadUntilFailure("3\nd3\r"), std::make_pair(Lines{"3"}, true));
}

TEST(PosixConsoleStreams, ReadTellsALineTheEndAndAnErrorApart) {
    char line[16];
    FILE* ends = InputStream("d3\n");
    FILE* fails = FailingInputStream("u\n");
    std::string errors = Capture([&](FILE* err) {
        ConsoleStreams streams(ends, stdout, err);
        EXPECT_EQ(streams.Read(line, sizeof line), Input::kLine);
        EXPECT_STREQ(line, "d3");
        EXPECT_EQ(streams.Read(line, sizeof line), Input::kEnd);
    });
    EXPECT_EQ(errors, "");
    errors = Capture([&](FILE* err) {
        ConsoleStreams streams(fails, stdout, err);
        EXPECT_EQ(streams.Read(line, sizeof line), Input::kLine);
        EXPECT_EQ(streams.Read(line, sizeof line), Input::kError);
        streams.ReportReadError();
    });
    EXPECT_EQ(Cp932ToUtf8(errors), "入力の読み込みに失敗しました (Input/output error)\n");
    std::fclose(fails);
    std::fclose(ends);
}

TEST(PosixConsoleStreams, WritesStopAtTheFirstFailureWhichOneFlushReports) {
    FullSink sink;
    sink.limit = 10;
    FILE* out = sink.Open();
    std::setvbuf(out, nullptr, _IONBF, 0);  // each write tried goes to the sink
    Board board;
    const std::string errors = Capture([&](FILE* err) {
        ConsoleStreams streams(stdin, out, err);
        streams.Write(Msg::kMenuHeading);  // longer than the sink takes
        streams.Write(Msg::kCounts, 2, 2);
        EXPECT_FALSE(streams.OutputLost());
        EXPECT_FALSE(streams.Flush());
        EXPECT_TRUE(streams.OutputLost());
        // Nothing more is tried, padded or not.
        const int tried = sink.triedAgain;
        streams.Write(Msg::kBadSquare);
        streams.Write(Msg::kCounts, 2, 2);
        streams.WriteBoard(&board, BLACK);
        streams.PadDiscs();
        streams.Write(Msg::kCounts, 2, 2);
        streams.WriteBoard(&board, BLACK);
        EXPECT_EQ(sink.triedAgain, tried);
        EXPECT_FALSE(streams.Flush());
    });
    EXPECT_EQ(Cp932ToUtf8(errors), "出力に失敗しました (No space left on device)\n");
    std::fclose(out);
}

// A whole game of two people (openings::kFinished) without the last line,
// which closes the game-over screen.
const std::string kToGameOver = "3\nc4\nc3\nc2\nb4\na5\nf4\ng4\nc5\nd6\n";

struct StreamRun {
    int status = 1;
    std::string output;  // in UTF-8
    std::string errors;  // in UTF-8
};

StreamRun RunOn(FILE* in, FILE* out) {
    StreamRun run;
    run.errors = Cp932ToUtf8(Capture([&](FILE* err) { run.status = RunDialogue(in, out, err); }));
    return run;
}

TEST(PosixDialogueStreams, AFailedWriteStopsTheGameAndIsNotTriedAgain) {
    // Nothing gets out at all; the menu's first flush; the end of the game.
    for (const size_t limit : {size_t{0}, size_t{300}, size_t{2000}}) {
        FullSink sink;
        sink.limit = limit;
        FILE* in = InputStream(kToGameOver + "\n");
        FILE* out = sink.Open();
        const StreamRun run = RunOn(in, out);
        EXPECT_EQ(run.status, kOutputFailed) << limit;
        EXPECT_EQ(run.errors, "出力に失敗しました (No space left on device)\n") << limit;
        EXPECT_EQ(sink.triedAgain, 0) << limit;
        if (limit == 0) {
            EXPECT_EQ(std::ftell(in), 0) << "a line was read after the menu could not be shown";
        }
        std::fclose(out);
        std::fclose(in);
    }
}

TEST(PosixDialogueStreams, InputLostAtGameOverStillLetsTheFinalScreenOut) {
    FullSink ended;
    ended.limit = SIZE_MAX;
    FILE* endingIn = InputStream(kToGameOver);
    FILE* endingOut = ended.Open();
    EXPECT_EQ(RunOn(endingIn, endingOut).status, kFinished);
    FullSink lost;
    lost.limit = SIZE_MAX;
    FILE* failingIn = FailingInputStream(kToGameOver);
    FILE* failingOut = lost.Open();
    EXPECT_EQ(RunOn(failingIn, failingOut).status, kReadFailed);
    // All of it written before the run ended, none of it left in a buffer.
    EXPECT_EQ(lost.taken, ended.taken);
    std::fclose(failingOut);
    std::fclose(endingOut);
    EXPECT_EQ(lost.taken, ended.taken);
    std::fclose(failingIn);
    std::fclose(endingIn);
}

StreamRun RunCapturing(FILE* in) {
    StreamRun run;
    std::string errors;
    const std::string output = Capture([&](FILE* out) {
        errors = Capture([&](FILE* err) { run.status = RunDialogue(in, out, err); });
    });
    run.output = Cp932ToUtf8(output);
    run.errors = Cp932ToUtf8(errors);
    return run;
}

// Lost input ends the run as the end of input would, but for its status and
// its words, which go to the error stream; at the game-over prompt the game
// is finished and its final screen still comes.
TEST(PosixDialogueStreams, AReadErrorIsNoEndOfInput) {
    const std::string kEnd = "入力が終了しました\n";
    for (const std::string& input : {std::string("3\nd3\n"), kToGameOver}) {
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
            EXPECT_EQ(ended.status, kFinished);
            EXPECT_EQ(failed.output, ended.output);
        } else {
            EXPECT_EQ(ended.status, kEndOfInput);
            ASSERT_TRUE(EndsWith(ended.output, kEnd));
            EXPECT_EQ(failed.output, ended.output.substr(0, ended.output.size() - kEnd.size()));
        }
    }
}

}  // namespace

// Transcripts: the real program fed a script of lines, its standard output
// compared byte for byte with the expected text (kept in UTF-8 and converted
// to code page 932 here), and its exit status checked. The format is told in
// tests/support/transcript.h.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/screens.h"
#include "tests/support/cp932.h"
#include "tests/support/run_program.h"
#include "tests/support/transcript.h"

namespace {

std::vector<std::string> TranscriptNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SORVELT_TRANSCRIPTS)) {
        if (entry.path().extension() == ".txt") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class TranscriptTest : public ::testing::TestWithParam<std::string> {};

// A build whose catalogue differs keeps its own version of the transcripts
// that show the catalogue.
std::filesystem::path TranscriptPath(const std::string& name) {
#ifdef SORVELT_TRANSCRIPT_VARIANTS
    const std::filesystem::path variant =
        std::filesystem::path(SORVELT_TRANSCRIPT_VARIANTS) / (name + ".txt");
    if (std::filesystem::exists(variant)) {
        return variant;
    }
#endif
    return std::filesystem::path(SORVELT_TRANSCRIPTS) / (name + ".txt");
}

TEST_P(TranscriptTest, OutputAndStatusMatch) {
    const Transcript t = LoadTranscript(TranscriptPath(GetParam()).string());
    const RunResult run = RunProgram(t.input);
    EXPECT_EQ(run.status, ShellStatus(t.status));
    const std::string expected = Utf8ToCp932(t.output);
    if (run.output != expected) {
        std::string actual;
        try {
            actual = Cp932ToUtf8(run.output);
        } catch (const std::exception&) {
            FAIL() << "the output is not valid code page 932";
        }
        if (const char* dir = std::getenv("SORVELT_ACTUAL_DIR")) {
            std::ofstream(std::string(dir) + "/" + GetParam() + ".out", std::ios::binary) << actual;
        }
        FAIL() << FirstDifference(t.output, actual);
    }
}

// An expected output written from a wrong run must not pass: its pictures
// must tell one game played by the rules.
TEST_P(TranscriptTest, PicturesReplayAsOneGame) {
    const Transcript t = LoadTranscript(TranscriptPath(GetParam()).string());
    std::string fault;
    const std::vector<Screen> screens = Screens(t.output, &fault);
    EXPECT_EQ(fault, "");
    EXPECT_EQ(CheckPlay(screens), "");
}

INSTANTIATE_TEST_SUITE_P(Transcripts, TranscriptTest, ::testing::ValuesIn(TranscriptNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace

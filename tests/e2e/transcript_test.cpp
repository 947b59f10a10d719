// Transcripts: the real program fed a script of lines, its standard output
// compared byte for byte with the expected text (kept in UTF-8 and converted
// to code page 932 here), and its exit status checked.
//
// A transcript file reads:
//   # comments
//   status: N          (the value main returns; -9 is 247 to the shell)
//   input:
//   one line of input per line; \r is a carriage return, \xHH the byte
//   of two hex digits, \c at the end of the last line leaves its line
//   feed off
//   output:
//   the expected output, to the end of the file
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/run_program.h"
#include "tests/e2e/screens.h"
#include "tests/support/cp932.h"

namespace {

struct Transcript {
    int status = 0;
    std::string input;
    std::string output;
};

std::string Unescape(const std::string& line, bool* lineFeed) {
    std::string bytes;
    *lineFeed = true;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\' || i + 1 == line.size()) {
            bytes += line[i];
            continue;
        }
        const char c = line[++i];
        if (c == 'r') {
            bytes += '\r';
        } else if (c == 'x' && i + 2 < line.size() && std::isxdigit(line[i + 1]) &&
                   std::isxdigit(line[i + 2])) {
            bytes += static_cast<char>(std::stoi(line.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else if (c == 'c' && i + 1 == line.size()) {
            *lineFeed = false;
        } else {
            bytes += c;
        }
    }
    return bytes;
}

Transcript Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream all;
    all << file.rdbuf();
    const std::string text = all.str();
    const size_t outputAt = text.find("\noutput:\n");
    const size_t inputAt = text.find("\ninput:\n");
    const size_t statusAt = text.find("status:");
    if (outputAt == std::string::npos || inputAt == std::string::npos ||
        statusAt == std::string::npos || inputAt > outputAt) {
        throw std::runtime_error("malformed transcript " + path.string());
    }
    Transcript t;
    t.status = std::atoi(text.c_str() + statusAt + 7);
    std::istringstream input(text.substr(inputAt + 8, outputAt + 1 - (inputAt + 8)));
    for (std::string line; std::getline(input, line);) {
        bool lineFeed = true;
        t.input += Unescape(line, &lineFeed);
        if (lineFeed) {
            t.input += '\n';
        }
    }
    t.output = text.substr(outputAt + 9);
    return t;
}

// The first line where the two texts differ, for a readable failure.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream e(expected);
    std::istringstream a(actual);
    std::string le;
    std::string la;
    for (int n = 1;; ++n) {
        const bool he = static_cast<bool>(std::getline(e, le));
        const bool ha = static_cast<bool>(std::getline(a, la));
        if (!he && !ha) {
            return "texts differ only in their last line feed";
        }
        if (he != ha || le != la) {
            return "line " + std::to_string(n) + ":\n  expected: " + (he ? le : "(end)") +
                   "\n  actual:   " + (ha ? la : "(end)");
        }
    }
}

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
    const Transcript t = Load(TranscriptPath(GetParam()));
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
    const Transcript t = Load(TranscriptPath(GetParam()));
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

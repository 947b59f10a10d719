/*
 * Cuts a transcript file into status, input and expected output by searching for its section
 * marks, and finds the first differing line of two texts. LoadTranscript reads the whole file as
 * bytes, then passes each input line through Unescape, which also tells whether a line feed
 * follows it. The output section is taken over unchanged.
 */
#include "tests/support/transcript.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string Unescape(const std::string& line, bool* lineFeed) {
    std::string bytes;
    *lineFeed = true;
    for (size_t i = 0; i < line.size(); ++i) {
        // A backslash that ends the line has nothing to escape and stays as it is.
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
            // Any other character stands for itself: two backslashes give one, and an \x without
            // two hex digits gives a plain x.
            bytes += c;
        }
    }
    return bytes;
}

}  // namespace

Transcript LoadTranscript(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream all;
    all << file.rdbuf();
    const std::string text = all.str();
    const size_t outputAt = text.find("\noutput:\n");
    const size_t inputAt = text.find("\ninput:\n");
    const size_t statusAt = text.find("status:");
    if (outputAt == std::string::npos || inputAt == std::string::npos ||
        statusAt == std::string::npos || inputAt > outputAt) {
        throw std::runtime_error("malformed transcript " + path);
    }
    Transcript t;
    t.status = std::atoi(text.c_str() + statusAt + 7);
    // The two marks may share a line feed: with no input, outputAt is inputAt + 7 and the length
    // comes to 0.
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

std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream e(expected);
    std::istringstream a(actual);
    std::string le;
    std::string la;
    for (int n = 1;; ++n) {
        const bool he = static_cast<bool>(std::getline(e, le));
        const bool ha = static_cast<bool>(std::getline(a, la));
        // getline reads "a" and "a\n" alike, so texts that run out together without a mismatch can
        // differ only in that line feed.
        if (!he && !ha) {
            return "texts differ only in their last line feed";
        }
        if (he != ha || le != la) {
            return "line " + std::to_string(n) + ":\n  expected: " + (he ? le : "(end)") +
                   "\n  actual:   " + (ha ? la : "(end)");
        }
    }
}

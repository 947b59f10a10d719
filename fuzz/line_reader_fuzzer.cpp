// solve's line reader and position parser on arbitrary bytes: each line
// comes back whole up to the limit, a longer one is reported with its number
// and none is held past the limit; a parsed position prints as a line that
// parses to the same position.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ai/search/position_line.h"
#include "tools/solve/line_reader.h"

namespace {

[[noreturn]] void Fail(const char* what, int64_t line) {
    std::fprintf(stderr, "line reader fuzzer: %s at line %lld\n", what,
                 static_cast<long long>(line));
    std::abort();
}

void CheckParse(const std::string& text, int64_t number) {
    PositionLine position;
    std::string error;
    if (!ParsePositionLine(text, &position, &error)) {
        if (error.empty()) {
            Fail("a line refused without a reason", number);
        }
        return;
    }
    if ((position.board.player & position.board.opponent) != 0) {
        Fail("a square of both colours", number);
    }
    const std::string printed = FormatPositionLine(position);
    PositionLine again;
    if (printed.size() != 66 || !ParsePositionLine(printed, &again, &error) ||
        again.board.player != position.board.player ||
        again.board.opponent != position.board.opponent ||
        again.blackToMove != position.blackToMove) {
        Fail("a position does not print as itself", number);
    }
}

// Reads the bytes with the limit and compares every answer with the lines
// cut from the bytes here.
void ReadWithLimit(const uint8_t* data, size_t size, size_t limit) {
    if (size == 0) {
        return;  // a memory stream needs a byte; the reader's unit test has no input
    }
    FILE* in = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (in == nullptr) {
        std::abort();
    }
    LineReader reader(in, limit);
    size_t at = 0;
    int64_t expectedNumber = 0;
    for (std::string line;;) {
        const LineRead read = reader.Next(&line);
        if (read == LineRead::kFailed) {
            Fail("a memory stream failed", reader.LineNumber());
        }
        if (read == LineRead::kEnd) {
            if (at != size || reader.LineNumber() != expectedNumber) {
                Fail("the end came early", reader.LineNumber());
            }
            break;
        }
        ++expectedNumber;
        size_t end = at;
        while (end < size && data[end] != '\n') {
            ++end;
        }
        const std::string whole(reinterpret_cast<const char*>(data) + at, end - at);
        at = end < size ? end + 1 : end;
        if (reader.LineNumber() != expectedNumber) {
            Fail("the line number is wrong", reader.LineNumber());
        }
        if (line.size() > limit) {
            Fail("a line held past the limit", expectedNumber);
        }
        if (read == LineRead::kTooLong ? (whole.size() <= limit || !line.empty()) : line != whole) {
            Fail("a line came back changed", expectedNumber);
        }
        if (read == LineRead::kLine) {
            CheckParse(line, expectedNumber);
        }
    }
    std::fclose(in);
}

}  // namespace

// Byte 0 chooses a small limit, so that short inputs reach it too; the
// same bytes are then read with the tool's own limit.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    ReadWithLimit(data + 1, size - 1, 1 + data[0] % 80);
    ReadWithLimit(data + 1, size - 1, kMaxLineBytes);
    return 0;
}

// Prints the number of leaves of the game tree from the starting position.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/common/flushed.h"
#include "tools/common/output_check.h"
#include "tools/common/tool_platform.h"
#include "tools/common/tool_status.h"
#include "tools/common/tool_usage.h"
#include "tools/perft/perft.h"

namespace {

constexpr const char* kUsage = "usage: perft DEPTH   (0 to 60)\n";

}  // namespace

int main(int argc, char** argv) {
    PrepareToolOutput();
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        return ShowUsage(stdout, kUsage);
    }
    char* end = nullptr;
    // With a wrong number of arguments `end` stays null, so the condition below tests argc before
    // it reads through the pointer. Text after the digits, as in "12x", leaves `end` short of the
    // terminator and is refused; a number too large for a long is clamped by strtol and fails the
    // upper bound.
    const long depth = argc == 2 ? std::strtol(argv[1], &end, 10) : -1;
    if (argc != 2 || *end != '\0' || depth < 0 || depth > 60) {
        return RefuseArguments(stderr, "perft", "", kUsage);
    }
    Board board;
    uint64_t leaves = 0;
    if (!Perft(&board, BLACK, static_cast<int>(depth), &leaves)) {
        std::fprintf(stderr, "perft: out of memory\n");
        return kToolSomeFailed;
    }
    // The cast matches %llu on platforms where uint64_t is another type.
    std::printf("%llu\n", static_cast<unsigned long long>(leaves));
    if (!Flushed(stdout)) {
        return ReportWriteFailure("perft", "the count", errno);
    }
    return kToolDone;
}

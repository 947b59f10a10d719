// Runs the whole dialogue on fuzzed standard input, inside one process, with
// the game's invariants checked at every operation. The computer players are
// seeded from the input, so an input that fails fails on every run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "console/game_flow.h"
#include "fuzz/fuzz_checks.h"

namespace {

// Standard output that takes every byte and keeps none, without a system call.
FILE* Sink() {
    static FILE* sink = [] {
        cookie_io_functions_t discard = {};
        discard.write = [](void*, const char*, size_t size) -> ssize_t {
            return static_cast<ssize_t>(size);
        };
        FILE* out = fopencookie(nullptr, "w", discard);
        if (out == nullptr) {
            std::abort();
        }
        return out;
    }();
    return sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<char> bytes(data, data + size);
    bytes.push_back('\0');  // fmemopen needs room even for empty input
    FILE* in = fmemopen(bytes.data(), size == 0 ? 1 : size, "r");
    if (in == nullptr) {
        std::abort();
    }
    if (size == 0) {
        std::fgetc(in);  // an empty stream
    }
    FILE* out = Sink();
    const int status = RunConsoleWith(in, out, NewCheckedSystem(SeedOf(data, size)));
    std::fclose(in);
    // With memory to spare a run ends with the game played out or with the
    // input; any other status is a fault.
    if (status != 0 && status != -9) {
        std::fprintf(stderr, "unexpected exit status %d\n", status);
        std::abort();
    }
    return 0;
}

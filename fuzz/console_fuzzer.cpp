// Runs the whole dialogue on fuzzed standard input, inside one process, with
// the game's invariants checked at every operation.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "console/game_flow.h"
#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<char> bytes(data, data + size);
    bytes.push_back('\0');  // fmemopen needs room even for empty input
    FILE* in = fmemopen(bytes.data(), size == 0 ? 1 : size, "r");
    if (size == 0) {
        std::fgetc(in);  // an empty stream
    }
    FILE* out = std::fopen("/dev/null", "w");
    if (in == nullptr || out == nullptr) {
        std::abort();
    }
    const int status = RunConsoleWith(in, out, NewCheckedSystem());
    std::fclose(out);
    std::fclose(in);
    // With memory to spare a run ends with the game played out or with the
    // input; any other status is a fault.
    if (status != 0 && status != -9) {
        std::fprintf(stderr, "unexpected exit status %d\n", status);
        std::abort();
    }
    return 0;
}

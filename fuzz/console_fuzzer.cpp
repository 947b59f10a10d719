// Runs the whole dialogue on fuzzed standard input, inside one process, with
// the game's invariants checked at every operation. The computer players are
// seeded from the input, so an input that fails fails on every run.
//
// The first byte may choose a stream that fails: 0xFE, the input fails where
// its bytes end instead of ending; 0xFF, the output takes 64 times the second
// byte and fails from then on.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/dialogue.h"
#include "fuzz/fuzz_checks.h"
#include "tests/support/failing_stream.h"

namespace {

// A stream that takes every byte and keeps none, without a system call.
FILE* Sink() {
    static FullSink endless{SIZE_MAX};
    static FILE* sink = endless.Open();
    if (sink == nullptr) {
        std::abort();
    }
    return sink;
}

[[noreturn]] void Fault(const char* what, int status) {
    std::fprintf(stderr, "%s: exit status %d\n", what, status);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const bool inputFails = size >= 1 && data[0] == 0xFE;
    const bool outputFails = size >= 2 && data[0] == 0xFF;
    const size_t skip = inputFails ? 1 : outputFails ? 2 : 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + skip, size - skip);
    std::string buffer = bytes + '\0';  // fmemopen needs room even for empty input
    FILE* in = inputFails ? FailingInputStream(bytes)
                          : fmemopen(&buffer[0], bytes.empty() ? 1 : bytes.size(), "r");
    if (in == nullptr) {
        std::abort();
    }
    if (!inputFails && bytes.empty()) {
        std::fgetc(in);  // an empty stream
    }
    FullSink full;
    full.limit = outputFails ? size_t{data[1]} * 64 : 0;
    FILE* out = outputFails ? full.Open() : Sink();
    const int status = RunDialogueWith(in, out, NewCheckedSystem(SeedOf(data, size)), Sink());
    std::fclose(in);
    if (outputFails) {
        std::fclose(out);
    }
    // With memory to spare a run ends with the game played out, or with the
    // input, or with the stream that was made to fail, and never otherwise.
    if (full.failed != (status == -10)) {
        Fault("a failed write and the status disagree", status);
    }
    if (full.triedAgain != 0) {
        Fault("a failed write was tried again", status);
    }
    if (status != 0 && status != (inputFails ? -11 : -9) && status != -10) {
        Fault("unexpected end", status);
    }
    return 0;
}

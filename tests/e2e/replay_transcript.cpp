// Plays a transcript against a given build of the program, for checks outside
// the tests (the packaged program in .ci/run): the same reader and the same
// byte-for-byte comparison as the transcript tests.
//   sorvelt_replay_transcript PROGRAM TRANSCRIPT...
// Exit status 0 when every transcript matches, 1 when one does not, 2 when a
// transcript cannot be read.
#include <cstdio>
#include <exception>
#include <string>

#include "tests/support/cp932.h"
#include "tests/support/run_program.h"
#include "tests/support/transcript.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM TRANSCRIPT...\n", argv[0]);
        return 2;
    }
    int result = 0;
    for (int i = 2; i < argc; ++i) {
        Transcript t;
        std::string expected;
        try {
            t = LoadTranscript(argv[i]);
            expected = Utf8ToCp932(t.output);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", argv[i], e.what());
            return 2;
        }
        const RunResult run = RunProgramAt(argv[1], t.input);
        bool matched = true;
        if (run.status != ShellStatus(t.status)) {
            std::fprintf(stderr, "%s: status %d, expected %d\n", argv[i], run.status,
                         ShellStatus(t.status));
            matched = false;
        }
        if (run.output != expected) {
            std::string difference = "the output is not valid code page 932";
            try {
                difference = FirstDifference(t.output, Cp932ToUtf8(run.output));
            } catch (const std::exception&) {
            }
            std::fprintf(stderr, "%s: %s\n", argv[i], difference.c_str());
            matched = false;
        }
        if (!matched) {
            result = 1;
        } else {
            std::printf("%s: status %d and output as transcribed\n", argv[i], run.status);
        }
    }
    return result;
}

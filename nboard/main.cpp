// sorvelt-nboard: the search's hints, moves and analyses for the NBoard GUI,
// through its protocol on standard input and output. Arguments are ignored.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "coach/search_tools.h"
#include "game/exit_status.h"
#include "nboard/command_queue.h"
#include "nboard/line_input.h"
#include "nboard/nboard_session.h"
#include "nboard/platform.h"
#include "nboard/stdout_lines.h"

namespace {

// The reader's thread: every line goes to the queue as it comes, so that one
// that interrupts stops the search at once.
void ReadCommands(CommandQueue* queue) {
    std::string line;
    for (;;) {
        switch (ReadCommandLine(stdin, kMaxCommandLine, &line)) {
            case LineRead::kLine:
                queue->Push(line, NboardSession::Interrupts(line));
                break;
            case LineRead::kTooLong:
                queue->PushTooLong();
                break;
            case LineRead::kEnd:
                queue->End();
                return;
        }
    }
}

}  // namespace

int main() {
    PrepareNboardStreams();
    SearchTools tools;
    if (!tools.Prepare(0)) {
        std::fputs("sorvelt-nboard: the search's tables could not be made\n", stderr);
        return kSetupFailed;
    }
    CommandQueue queue;
    StdoutLines out;
    NboardSession session(&tools, &out, queue.Stop());
    std::thread reader(ReadCommands, &queue);
    for (;;) {
        const CommandQueue::Command command = queue.Pop();
        if (command.kind == CommandQueue::Command::kEnd) {
            reader.join();
            return kFinished;
        }
        if (command.kind == CommandQueue::Command::kTooLong) {
            session.AnswerTooLong();
        } else {
            session.Answer(command.line);
        }
        if (out.Failed()) {
            std::fprintf(stderr, "sorvelt-nboard: standard output could not be written: %s\n",
                         std::strerror(out.Error()));
            std::fflush(stderr);
            // The reader may wait on a GUI that is still there: it is not
            // waited for.
            std::_Exit(kOutputFailed);
        }
    }
}

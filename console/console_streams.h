#ifndef SORVELT_CONSOLE_CONSOLE_STREAMS_H
#define SORVELT_CONSOLE_CONSOLE_STREAMS_H

#include <cstdint>
#include <cstdio>

#include "console/disc_padding.h"
#include "console/failure_message.h"
#include "console/messages.h"
#include "engine/board.h"

// What a read brought.
enum class Input {
    kLine,   // a line, in the buffer
    kEnd,    // the end of input
    kError,  // a read error; the streams keep its reason
};

// The dialogue's three streams and all that can go wrong with them. Once a
// write has failed nothing more is written: the failure and the reason of the
// first failed write are kept and reported at the next flush, and not retried.
// A failure of the output or the input is told in one line on the error
// stream, never in the dialogue, whose stream is the one that failed.
class ConsoleStreams {
  public:
    ConsoleStreams(FILE* in, FILE* out, FILE* err) : in_(in), out_(out), err_(err) {}

    // From now on every disc written has a space behind it (DiscPadding), for
    // a console that draws discs one column wide.
    void PadDiscs() { padDiscs_ = true; }

    void Write(Msg id);
    template <typename... Args>
    void Write(Msg id, Args... args) {
        if (std::ferror(out_)) {
            return;
        }
        if (padDiscs_) {
            char text[kLongestFormatted + 1];
            const int n = std::snprintf(text, sizeof text, Text(id), args...);
            WritePadded(text, n < 0 ? 0 : static_cast<size_t>(n));
        } else {
            std::fprintf(out_, Text(id), args...);
        }
        KeepWriteError();
    }
    void WriteBoard(IBoard* board, Disc colour);

    // True when everything written so far has reached the output; otherwise
    // the output is lost, which is reported once.
    bool Flush();
    bool OutputLost() const { return outputLost_; }

    // Reads one line into the buffer (see ReadLine). Does not flush.
    Input Read(char* line, int32_t size);
    // Reports the read error that Read saw.
    void ReportReadError() const;

  private:
    // The longest message with its numbers and names filled in, and more.
    static constexpr size_t kLongestFormatted = 511;

    void WritePadded(const char* text, size_t size);
    void KeepWriteError();
    void Report(ExitStatus status, int error) const;

    FILE* in_;
    FILE* out_;
    FILE* err_;
    int writeError_ = 0;
    int readError_ = 0;
    bool outputLost_ = false;
    bool padDiscs_ = false;
    DiscPadding padding_;
};

// The one line on `err` that says why a run ended with a failed output or
// input; `error` is the errno of the failure.
void ReportStreamFailure(FILE* err, ExitStatus status, int error);

// The reason of the stream failure just seen; a stream may fail without
// setting errno.
int LastStreamError();

#endif

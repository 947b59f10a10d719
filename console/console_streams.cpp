/*
 * Puts messages and boards on the output, directly or through the disc padding, and turns stream
 * failures into a stored reason and one line on the error stream. A write first looks at the
 * output's error flag and afterwards saves errno through KeepWriteError, before later calls can
 * change it. Flush finds and reports a lost output, while Read only stores its reason until
 * ReportReadError is called.
 */
#include "console/console_streams.h"

#include <cerrno>
#include <cstring>

#include "console/board_view.h"
#include "console/line_reader.h"

int LastStreamError() {
    // EIO stands in for an errno of 0, because a writeError_ of 0 means that no failure has been
    // kept yet.
    return errno != 0 ? errno : EIO;
}

void ReportStreamFailure(FILE* err, ExitStatus status, int error) {
    std::fprintf(err, Text(FailureMessage(status)), std::strerror(error));
    std::fflush(err);
}

void ConsoleStreams::Write(Msg id) {
    if (std::ferror(out_)) {
        return;
    }
    if (padDiscs_) {
        WritePadded(Text(id), std::strlen(Text(id)));
    } else {
        std::fputs(Text(id), out_);
    }
    KeepWriteError();
}

void ConsoleStreams::WriteBoard(IBoard* board, Disc colour) {
    if (std::ferror(out_)) {
        return;
    }
    if (!padDiscs_) {
        PrintBoard(out_, board, colour);
        KeepWriteError();
        return;
    }
    struct PaddedSink final : BoardSink {
        explicit PaddedSink(ConsoleStreams* s) : streams(s) {}
        void Put(Msg text) override { streams->WritePadded(Text(text), std::strlen(Text(text))); }
        bool Failed() override { return std::ferror(streams->out_) != 0; }
        ConsoleStreams* streams;
    } sink(this);
    DrawBoard(&sink, board, colour);
    KeepWriteError();
}

void ConsoleStreams::WritePadded(const char* text, size_t size) {
    // Room(511) is 1023 bytes, so 600 bytes of text go out as pieces of 511 and 89. A character
    // cut between two pieces stays whole, as padding_ holds its lead byte.
    char padded[DiscPadding::Room(kLongestFormatted)];
    while (size > 0) {
        const size_t piece = size < kLongestFormatted ? size : kLongestFormatted;
        std::fwrite(padded, 1, padding_.Append(text, piece, padded), out_);
        text += piece;
        size -= piece;
    }
}

bool ConsoleStreams::Flush() {
    if (outputLost_) {
        return false;
    }
    if (!std::ferror(out_) && std::fflush(out_) == 0) {
        return true;
    }
    // The flush may be the first call to fail, so its reason is taken before the report.
    KeepWriteError();
    Report(kOutputFailed, writeError_);
    outputLost_ = true;
    return false;
}

Input ConsoleStreams::Read(char* line, int32_t size) {
    if (ReadLine(in_, line, size)) {
        return Input::kLine;
    }
    if (!std::ferror(in_)) {
        return Input::kEnd;
    }
    readError_ = LastStreamError();
    return Input::kError;
}

void ConsoleStreams::ReportReadError() const {
    Report(kReadFailed, readError_);
}

void ConsoleStreams::KeepWriteError() {
    if (std::ferror(out_) && writeError_ == 0) {
        writeError_ = LastStreamError();
    }
}

void ConsoleStreams::Report(ExitStatus status, int error) const {
    ReportStreamFailure(err_, status, error);
}

/*
 * Turns a byte stream into cleaned command lines, reading a byte at a time and looping until a
 * line has something to answer.
 */
#include "gtp/command_reader.h"

int FileByteSource::Next() {
    const int c = std::getc(file_);
    if (c != EOF) {
        return c;
    }
    return std::ferror(file_) ? kFailed : kEnd;
}

ReadResult CommandReader::Read() {
    for (;;) {
        size_t length = 0;
        size_t rawLength = 0;
        bool inComment = false;
        bool blank = true;
        tooLong_ = false;
        int c = source_->Next();
        for (; c >= 0 && c != '\n'; c = source_->Next()) {
            // Counts dropped bytes too, so length stays within 1024 and the terminator fits. An
            // overlong line is still read to its line feed, or its tail would pass for the next
            // command.
            if (++rawLength > kMaxCommandLine) {
                tooLong_ = true;
            }
            if (tooLong_ || inComment || (c < ' ' && c != '\t') || c == 127) {
                continue;
            }
            if (c == '#') {
                inComment = true;
                continue;
            }
            if (c == '\t') {
                c = ' ';
            }
            blank = blank && c == ' ';
            line_[length++] = static_cast<char>(c);
        }
        line_[length] = '\0';
        // A failure discards the partial line, while an end of input still delivers it.
        if (c == ByteSource::kFailed) {
            return ReadResult::kFailed;
        }
        if (!blank || tooLong_) {
            return ReadResult::kLine;
        }
        if (c == ByteSource::kEnd) {
            return ReadResult::kEnd;
        }
    }
}

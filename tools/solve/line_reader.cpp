/*
 * Reads a stream one line a call, holding no more than limit_ characters. An overlong line is
 * reported at once, and skipping_ makes the following call drop its rest.
 */
#include "tools/solve/line_reader.h"

LineRead LineReader::Next(std::string* line) {
    line->clear();
    // The rest of a line too long was not read when it was reported.
    while (skipping_) {
        const int c = std::getc(in_);
        if (c == EOF) {
            return std::ferror(in_) ? LineRead::kFailed : LineRead::kEnd;
        }
        skipping_ = c != '\n';
    }
    for (bool any = false;;) {
        const int c = std::getc(in_);
        if (c == EOF) {
            if (std::ferror(in_)) {
                line->clear();
                return LineRead::kFailed;
            }
            return any ? LineRead::kLine : LineRead::kEnd;
        }
        if (!any) {
            any = true;
            ++lineNumber_;
        }
        if (c == '\n') {
            return LineRead::kLine;
        }
        // Tested after the newline, so a line of exactly limit_ characters still passes.
        if (line->size() == limit_) {
            line->clear();
            skipping_ = true;
            return LineRead::kTooLong;
        }
        line->push_back(static_cast<char>(c));
    }
}

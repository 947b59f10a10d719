#include "nboard/line_input.h"

LineRead ReadCommandLine(std::FILE* file, size_t limit, std::string* line) {
    line->clear();
    bool any = false;
    bool tooLong = false;
    int c = std::getc(file);
    for (; c != EOF && c != '\n'; c = std::getc(file)) {
        any = true;
        if (tooLong) {
            continue;
        }
        if (line->size() == limit) {
            tooLong = true;
            // Freed at once: a line refused holds no memory while the rest
            // of it is read.
            std::string().swap(*line);
            continue;
        }
        line->push_back(static_cast<char>(c));
    }
    if (!any && c == EOF) {
        return LineRead::kEnd;
    }
    if (tooLong) {
        return LineRead::kTooLong;
    }
    if (!line->empty() && line->back() == '\r') {
        line->pop_back();
    }
    return LineRead::kLine;
}

/*
 * Sorts terminal input byte by byte, passing bytes straight to out until an ESC starts a hold.
 * Each later byte joins the held ones, and the whole is judged again as no report, a beginning or
 * a complete one. The hold outlasts a call to Filter, so a report split over two reads is still
 * found; Finish releases what remains at the end.
 */
#include "tty/report_filter.h"

#include <cstring>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where bytes, the start of a possible report, stand: 0 not a report, 1 a
// report's beginning, 2 a whole report.
int ReportState(const char* bytes, size_t size) {
    if (bytes[0] != '\x1b') {
        return 0;
    }
    if (size == 1) {
        return 1;
    }
    if (bytes[1] != '[') {
        return 0;
    }
    size_t at = 2;
    for (int field = 0; field < 2; ++field) {
        const size_t start = at;
        while (at < size && IsDigit(bytes[at])) {
            ++at;
        }
        // The bytes ran out inside a field, as in ESC [ 12, so more may follow.
        if (at == size) {
            return 1;
        }
        const char end = field == 0 ? ';' : 'R';
        if (at == start || bytes[at] != end) {
            return 0;
        }
        ++at;
    }
    return at == size ? 2 : 0;
}

int ColumnOf(const char* report, size_t size) {
    size_t at = 0;
    while (report[at] != ';') {
        ++at;
    }
    int column = 0;
    // Stops before the closing R: ESC [ 5 ; 12 R gives 1, then 12.
    for (++at; at + 1 < size; ++at) {
        column = column * 10 + (report[at] - '0');
    }
    return column;
}

}  // namespace

int ReportFilter::Filter(const char* bytes, size_t size, std::string* out) {
    int column = 0;
    for (size_t i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (heldSize_ == 0 && c != '\x1b') {
            out->push_back(c);
            continue;
        }
        held_[heldSize_++] = c;
        int state = ReportState(held_, heldSize_);
        // Giving up at a full buffer keeps the next byte from being written past held_.
        if (state == 1 && heldSize_ == kLongest) {
            state = 0;
        }
        if (state == 2) {
            column = ColumnOf(held_, heldSize_);
            heldSize_ = 0;
        } else if (state == 0) {
            // Not a report: its first byte was typed; the rest gets its own
            // chance, since it may start one.
            char rest[kLongest];
            const size_t restSize = heldSize_ - 1;
            std::memcpy(rest, held_ + 1, restSize);
            out->push_back(held_[0]);
            heldSize_ = 0;
            // The hold must be empty before this call, which fills it anew. For ESC ESC [ 5 ; 3 R
            // the first ESC goes out, the second is held again, and the report still yields 3.
            // Each rest is a byte shorter, so the recursion ends.
            if (const int inRest = Filter(rest, restSize, out); inRest > 0) {
                column = inRest;
            }
        }
    }
    return column;
}

void ReportFilter::Finish(std::string* out) {
    out->append(held_, heldSize_);
    heldSize_ = 0;
}

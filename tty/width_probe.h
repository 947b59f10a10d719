#ifndef SORVELT_TTY_WIDTH_PROBE_H
#define SORVELT_TTY_WIDTH_PROBE_H

#include <string>

#include "tty/report_filter.h"

// How the terminal draws the ambiguous-width characters ● and ○.
enum class AmbiguousWidth { kNarrow, kWide };

struct ProbeResult {
    AmbiguousWidth width = AmbiguousWidth::kNarrow;
    bool inputOpen = true;  // false when the keys typed meanwhile ended the input
};

// Asks the controlling terminal: draws ● at the start of the line, asks for
// the cursor position, and erases ● again. The terminal's modes are put back
// on every way out, a fatal signal during the probe included. A terminal
// that does not answer within timeoutMs counts as narrow, the common case;
// so does a terminal that is not asked: none, one that another job has in
// the foreground, or one with lines typed ahead for the game.
// Keys typed while it waits are echoed and put into typed as the terminal's
// own modes would have made them, for the game; filter keeps watching for a
// report that comes after the time is up.
ProbeResult ProbeAmbiguousWidth(int timeoutMs, ReportFilter* filter, std::string* typed);

#endif

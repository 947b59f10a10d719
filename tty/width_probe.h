#ifndef SORVELT_TTY_WIDTH_PROBE_H
#define SORVELT_TTY_WIDTH_PROBE_H

#include <string_view>

// How the terminal draws the ambiguous-width characters ● and ○.
enum class AmbiguousWidth { kNarrow, kWide };

// Asks the controlling terminal: draws ● at the start of the line, asks for
// the cursor position, and erases ● again. The terminal's modes are put back
// on every way out, a fatal signal during the probe included. A terminal
// that does not answer within timeoutMs counts as narrow, the common case;
// so does a terminal that is not asked: none, one that another job has in
// the foreground, or one with lines typed ahead for the game.
AmbiguousWidth ProbeAmbiguousWidth(int timeoutMs);

// The column of the first complete cursor-position report "ESC [ row ; col R"
// in bytes, or 0 when there is none.
int ReportedColumn(std::string_view bytes);

#endif

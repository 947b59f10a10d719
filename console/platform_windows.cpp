#include "console/platform.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr UINT kShiftJis = 932;

// The console's code pages before the run; restored once, by whichever way
// out comes first (Ctrl-C arrives on a thread of its own).
UINT gOutputCodePage = 0;
UINT gInputCodePage = 0;
volatile LONG gCodePagesSet = 0;

void RestoreCodePages() {
    if (InterlockedExchange(&gCodePagesSet, 0) != 0) {
        SetConsoleOutputCP(gOutputCodePage);
        SetConsoleCP(gInputCodePage);
    }
}

BOOL WINAPI OnConsoleEvent(DWORD) {
    RestoreCodePages();
    return FALSE;  // the default handler then ends the process
}

// Windows Terminal names its session for the programs it runs, and draws
// ambiguous-width characters such as ● one column wide whatever the font.
// The cursor position says nothing there: the console beneath it counts ● as
// wide as the font is, not as the terminal draws it.
bool DrawsDiscsNarrow() {
    const char* session = std::getenv("WT_SESSION");
    return session != nullptr && session[0] != '\0';
}

bool IsConsole(DWORD stdHandle) {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(stdHandle), &mode) != 0;
}

}  // namespace

bool BeginConsoleRun() {
    // The bytes written are exactly the dialogue's: no carriage return before
    // each line feed.
    _setmode(_fileno(stdout), _O_BINARY);
    // A script in a pipe or a file reaches the line reader byte for byte (text
    // mode would end it at a 0x1A); at a console, text mode makes Ctrl-Z
    // Enter the end of input.
    if (!IsConsole(STD_INPUT_HANDLE)) {
        _setmode(_fileno(stdin), _O_BINARY);
    }
    if (!IsConsole(STD_OUTPUT_HANDLE)) {
        return false;
    }
    // Written a byte at a time, a double-byte character reaches the console
    // in halves, which it may not put together; the dialogue flushes before
    // every read.
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    gOutputCodePage = GetConsoleOutputCP();
    gInputCodePage = GetConsoleCP();
    InterlockedExchange(&gCodePagesSet, 1);
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
    SetConsoleOutputCP(kShiftJis);
    SetConsoleCP(kShiftJis);
    return DrawsDiscsNarrow();
}

void EndConsoleRun() {
    std::fflush(stdout);
    RestoreCodePages();
}

#include "console/platform.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "console/disc_padding.h"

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

// The console padding's way: standard output is a pipe, whose bytes a thread
// writes to the console with a space behind every disc. A flush waits until
// the console shows what was written: the dialogue flushes before every read,
// and the console's line input (its echo, its editing) starts at the cursor.
// The wait's mark on the pipe is a NUL byte, which the dialogue never writes.
HANDLE gConsole = INVALID_HANDLE_VALUE;
int gConsoleFd = -1;  // standard output as it was, put back at the end
std::thread gPadder;
HANDLE gShown = nullptr;  // set at each mark the console has reached
volatile LONG gPadderGone = 0;

// Writes all of it to the console; false when the console refuses.
bool ShowAll(const char* at, size_t n) {
    while (n > 0) {
        DWORD written = 0;
        if (!WriteFile(gConsole, at, static_cast<DWORD>(n), &written, nullptr) || written == 0) {
            return false;
        }
        at += written;
        n -= written;
    }
    return true;
}

// Pads and shows a piece read from the pipe, which may hold marks.
bool ShowPiece(DiscPadding* padding, const char* bytes, size_t size) {
    char padded[DiscPadding::Room(4096)];
    size_t from = 0;
    for (size_t at = 0; at <= size; ++at) {
        if (at < size && bytes[at] != '\0') {
            continue;
        }
        if (!ShowAll(padded, padding->Append(bytes + from, at - from, padded))) {
            return false;
        }
        if (at < size) {
            SetEvent(gShown);
        }
        from = at + 1;
    }
    return true;
}

void PadToConsole(int from) {
    DiscPadding padding;
    char bytes[4096];
    for (;;) {
        const int got = _read(from, bytes, sizeof bytes);
        if (got <= 0) {
            char last[1];
            ShowAll(last, padding.Finish(last));
            break;
        }
        if (!ShowPiece(&padding, bytes, static_cast<size_t>(got))) {
            break;  // the program's next write fails, and says so
        }
    }
    _close(from);
    InterlockedExchange(&gPadderGone, 1);
    SetEvent(gShown);
}

void StartPadding() {
    int ends[2];
    // A copy: moving the pipe onto standard output closes the console's own
    // handle of it.
    gConsoleFd = _dup(_fileno(stdout));
    gShown = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (gConsoleFd < 0 || gShown == nullptr || _pipe(ends, 1 << 16, _O_BINARY) != 0) {
        return;  // unpadded, but the game goes on
    }
    gConsole = reinterpret_cast<HANDLE>(_get_osfhandle(gConsoleFd));
    _dup2(ends[1], _fileno(stdout));
    _close(ends[1]);
    gPadder = std::thread(PadToConsole, ends[0]);
}

void WaitUntilShown() {
    if (InterlockedCompareExchange(&gPadderGone, 0, 0) != 0 ||
        _write(_fileno(stdout), "", 1) != 1) {
        return;
    }
    while (InterlockedCompareExchange(&gPadderGone, 0, 0) == 0 &&
           WaitForSingleObject(gShown, INFINITE) != WAIT_OBJECT_0) {
    }
}

void EndPadding() {
    if (!gPadder.joinable()) {
        return;
    }
    // Its write end closed, the pipe ends, and the thread with it.
    _dup2(gConsoleFd, _fileno(stdout));
    gPadder.join();
}

bool IsConsole(DWORD stdHandle) {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(stdHandle), &mode) != 0;
}

}  // namespace

// The build links every call of fflush here (-Wl,--wrap=fflush).
extern "C" int __real_fflush(FILE* stream);

extern "C" int __wrap_fflush(FILE* stream) {
    const int result = __real_fflush(stream);
    if (result == 0 && gPadder.joinable() && (stream == stdout || stream == nullptr)) {
        WaitUntilShown();
    }
    return result;
}

void BeginConsoleRun() {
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
        return;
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
    if (DrawsDiscsNarrow()) {
        StartPadding();
    }
}

void EndConsoleRun() {
    std::fflush(stdout);
    EndPadding();
    RestoreCodePages();
}

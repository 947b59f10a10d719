/*
 * Runs a program to its end with scratch files as its standard input and output. RunProgramAt
 * fills the input file, builds one quoted command line, starts the process with inherited handles
 * and reads the output file only after the process has ended. Nothing is piped, so neither side
 * can block on the other, however much is written.
 */
#include "tests/support/run_program.h"

#include <windows.h>

#include <stdexcept>

namespace {

std::wstring Widen(const std::string& text) {
    const int size = static_cast<int>(text.size());
    const int wideSize = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(wideSize), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, &wide[0], wideSize);
    return wide;
}

// One argument as the C runtime of the child splits its command line:
// quoted, with backslashes doubled only before a quote.
std::wstring Quote(const std::wstring& arg) {
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            // Backslashes are held back until the next character shows whether they stand before a
            // quote.
            continue;
        }
        // In a\"b the one backslash becomes three, two for itself and one to escape the quote; in
        // C:\x it stays one.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L'"';
}

// A handle the child inherits, on a scratch file of its own that goes when
// the last handle on it is closed.
class ScratchFile {
  public:
    explicit ScratchFile(const char* what) {
        wchar_t folder[MAX_PATH + 1];
        wchar_t path[MAX_PATH + 1];
        const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
        if (length == 0 || length > MAX_PATH || GetTempFileNameW(folder, L"sve", 0, path) == 0) {
            throw std::runtime_error(std::string("cannot name a temporary file for ") + what);
        }
        // TRUE makes the handle inheritable; without it the child would be given a handle value
        // that means nothing to it.
        SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
        handle_ = CreateFileW(path, GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherited,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE,
                              nullptr);
        if (handle_ == INVALID_HANDLE_VALUE) {
            // With 0 as its number GetTempFileNameW has already created the file, and without a
            // handle delete-on-close cannot remove it.
            DeleteFileW(path);
            throw std::runtime_error(std::string("cannot open a temporary file for ") + what);
        }
    }
    ~ScratchFile() { CloseHandle(handle_); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    HANDLE handle() const { return handle_; }

    void Write(const std::string& bytes) {
        const DWORD size = static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (size > 0 &&
            (!WriteFile(handle_, bytes.data(), size, &written, nullptr) || written != size)) {
            throw std::runtime_error("cannot write the input");
        }
        // The child shares the file position through the inherited handle, and would otherwise
        // start at the end of its input.
        Rewind();
    }

    std::string ReadAll() {
        Rewind();
        std::string bytes;
        char chunk[4096];
        DWORD got = 0;
        while (ReadFile(handle_, chunk, sizeof chunk, &got, nullptr) && got > 0) {
            bytes.append(chunk, got);
        }
        return bytes;
    }

  private:
    void Rewind() { SetFilePointer(handle_, 0, nullptr, FILE_BEGIN); }

    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

}  // namespace

int ShellStatus(int mainResult) {
    return mainResult;  // the exit code holds all 32 bits
}

RunResult RunProgram(const std::string& input, const std::vector<std::string>& args) {
    return RunProgramAt(SORVELT_PROGRAM, input, args);
}

RunResult RunProgramAt(const std::string& path, const std::string& input,
                       const std::vector<std::string>& args) {
    ScratchFile in("input");
    ScratchFile out("output");
    in.Write(input);

    const std::wstring program = Widen(path);
    std::wstring commandLine = Quote(program);
    for (const std::string& a : args) {
        commandLine += L' ' + Quote(Widen(a));
    }

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.handle();
    startup.hStdOutput = out.handle();
    // Errors go straight to the test's own standard error and are not captured.
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process = {};
    // CreateProcessW may write into the command line, so it gets a mutable buffer; the TRUE lets
    // the child inherit the handles.
    if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &startup, &process)) {
        throw std::runtime_error("cannot start " + path);
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    RunResult result;
    result.status = static_cast<int>(code);
    result.output = out.ReadAll();
    return result;
}

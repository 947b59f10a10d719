#ifndef SORVELT_TESTS_TTY_PTY_TERMINAL_H
#define SORVELT_TESTS_TTY_PTY_TERMINAL_H

#include <sys/types.h>
#include <termios.h>

#include <string>
#include <vector>

// How the test terminal answers a cursor-position request after ● was drawn.
enum class ProbeAnswer { kNarrow, kWide, kSilent };

// A pseudo-terminal with a program running on it as its controlling
// terminal, in its own session, and a test in the place of the person and
// the terminal: it reads what the program draws, answers the width probe and
// types.
class PtyTerminal {
  public:
    // modes: the terminal's modes at the start; null takes the system's.
    PtyTerminal(ProbeAnswer answer, const termios* modes);
    ~PtyTerminal();
    PtyTerminal(const PtyTerminal&) = delete;
    PtyTerminal& operator=(const PtyTerminal&) = delete;

    // For the next Start: an address-space limit as `ulimit -v` sets it,
    // standard input from a file instead of the terminal, and standard
    // output to a file (made or emptied) while standard error stays on it.
    void LimitAddressSpace(long kib) { addressSpaceKiB_ = kib; }
    void InputFrom(const std::string& path) { inputPath_ = path; }
    void OutputTo(const std::string& path) { outputPath_ = path; }

    // env entries ("NAME=value") are added to ours, replacing the same names.
    void Start(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& env);

    // Reads until text has been drawn; false when it has not within timeoutMs.
    bool WaitFor(const std::string& text, int timeoutMs);

    void Type(const std::string& bytes);

    // Waits until what was typed has reached the terminal's input queue
    // (the system hands it on a little later); false after timeoutMs.
    bool TypedAheadArrived(int timeoutMs);

    // Waits for the program to end and reads what is left: its exit status,
    // or minus the signal that killed it; -1000 when it did not end in time
    // (it is killed then).
    int Finish(int timeoutMs);

    const std::string& Output() const { return output_; }
    termios Modes() const;
    pid_t Pid() const { return pid_; }

  private:
    void Pump(int timeoutMs);

    ProbeAnswer answer_;
    bool answered_ = false;
    int master_ = -1;
    int slave_ = -1;
    pid_t pid_ = -1;
    std::string output_;
    long addressSpaceKiB_ = 0;
    std::string inputPath_;
    std::string outputPath_;
};

// Compares what tcgetattr reports, field by field.
bool SameModes(const termios& a, const termios& b);

#endif

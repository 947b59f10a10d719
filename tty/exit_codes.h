#ifndef SORVELT_TTY_EXIT_CODES_H
#define SORVELT_TTY_EXIT_CODES_H

// The front end's own failures, as the shell sees them. They follow the
// habit of env(1) and nohup(1) and stay clear of the game's statuses (0 and
// 247 to 255) and of 128 + a signal number; a command line it cannot read
// gets 2, as most commands' do.
constexpr int kUsageError = 2;
constexpr int kCannotRecord = 124;       // the transcript's file cannot be made
constexpr int kFrontEndFailed = 125;     // a pipe, fork or conversion failed
constexpr int kGameNotExecutable = 126;  // the game is there but cannot run
constexpr int kGameNotFound = 127;       // no game where the front end looks

#endif

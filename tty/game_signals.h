#ifndef SORVELT_TTY_GAME_SIGNALS_H
#define SORVELT_TTY_GAME_SIGNALS_H

#include <signal.h>
#include <sys/types.h>

// While the game runs, SIGINT, SIGQUIT and SIGPIPE are left to it: the
// terminal sends the interrupts to both, and a game gone from its input pipe
// must not end the front end. SIGTERM and SIGHUP, sent to the front end
// alone, are passed on to it, so that the game ends too.
constexpr int kLeftToGame[] = {SIGINT, SIGQUIT, SIGPIPE};
constexpr int kPassedOn[] = {SIGTERM, SIGHUP};

// The dispositions before the game ran, to be put back.
struct Dispositions {
    struct sigaction left[sizeof kLeftToGame / sizeof kLeftToGame[0]];
    struct sigaction passed[sizeof kPassedOn / sizeof kPassedOn[0]];
};

// Holds back the signals above, so that none arrives while they are being
// set apart; returns the mask to put back.
sigset_t HoldGameSignals();
void ReleaseGameSignals(const sigset_t& mask);

// The game has started: its signals go to it from now on. A signal the
// caller chose to ignore (nohup) stays ignored.
void SetApart(pid_t game, Dispositions* previous);
// The game has ended: the signals are the front end's again.
void PutBack(const Dispositions& previous);

// The game that runs, or 0.
pid_t RunningGame();
// The signal passed on to the game, or 0.
int PassedOnSignal();

#endif

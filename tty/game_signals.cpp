/*
 * Divides the signals between the front end and the game for one run. HoldGameSignals comes before
 * the fork, then SetApart saves the dispositions and installs new ones, ReleaseGameSignals
 * follows, and PutBack restores what was saved. The handler and these functions share the game's
 * pid and the last signal passed on, which stays readable after PutBack.
 */
#include "tty/game_signals.h"

#include <csignal>

namespace {

volatile pid_t g_game = 0;
volatile sig_atomic_t g_passedOn = 0;

extern "C" void PassOn(int sig) {
    g_passedOn = sig;
    if (g_game > 0) {
        kill(g_game, sig);
    }
}

}  // namespace

sigset_t HoldGameSignals() {
    sigset_t held;
    sigset_t mask;
    sigemptyset(&held);
    for (int sig : kLeftToGame) {
        sigaddset(&held, sig);
    }
    for (int sig : kPassedOn) {
        sigaddset(&held, sig);
    }
    sigprocmask(SIG_BLOCK, &held, &mask);
    return mask;
}

void ReleaseGameSignals(const sigset_t& mask) {
    sigprocmask(SIG_SETMASK, &mask, nullptr);
}

void SetApart(pid_t game, Dispositions* previous) {
    // Set before PassOn is installed, which sends nothing while this is 0.
    g_game = game;
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    int i = 0;
    for (int sig : kLeftToGame) {
        sigaction(sig, &ignore, &previous->left[i++]);
    }
    struct sigaction passOn = {};
    passOn.sa_handler = PassOn;
    sigemptyset(&passOn.sa_mask);
    i = 0;
    for (int sig : kPassedOn) {
        struct sigaction* before = &previous->passed[i++];
        sigaction(sig, nullptr, before);
        if (before->sa_handler != SIG_IGN) {
            sigaction(sig, &passOn, nullptr);
        }
    }
}

void PutBack(const Dispositions& previous) {
    // Cleared first, so that PassOn no longer signals a pid that may be reused.
    g_game = 0;
    int i = 0;
    for (int sig : kLeftToGame) {
        sigaction(sig, &previous.left[i++], nullptr);
    }
    i = 0;
    for (int sig : kPassedOn) {
        sigaction(sig, &previous.passed[i++], nullptr);
    }
}

pid_t RunningGame() {
    return g_game;
}

int PassedOnSignal() {
    return g_passedOn;
}

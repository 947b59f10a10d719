#ifndef SORVELT_GAME_EXIT_STATUS_H
#define SORVELT_GAME_EXIT_STATUS_H

// How a run of one of the game's programs ended; the value is what main
// returns.
enum ExitStatus : int {
    kFinished = 0,
    kCreateFailed = -1,
    kInterfaceFailed = -2,
    kAIInfoFailed = -3,
    kSetupFailed = -4,
    kStartFailed = -5,
    kBadState = -6,
    kHumanTurnFailed = -7,
    kAITurnFailed = -8,
    kEndOfInput = -9,
    kOutputFailed = -10,
    kReadFailed = -11,
};

#endif

/*
 * Holds one move between SetMove and GetMove: a second SetMove overwrites the first, and GetMove
 * with nothing waiting leaves both outputs untouched.
 */
#include "players/player.h"

void HumanPlayer::GetMove(Position* position, bool* isPass) {
    if (position == nullptr || isPass == nullptr || !moveReady) {
        return;
    }
    *isPass = pendingPass;
    if (!pendingPass) {
        *position = pendingPosition;
    }
    moveReady = false;
}

bool HumanPlayer::SetMove(const Position* position) {
    if (position == nullptr) {
        pendingPass = true;
    } else {
        pendingPass = false;
        pendingPosition = *position;
    }
    moveReady = true;
    return true;
}

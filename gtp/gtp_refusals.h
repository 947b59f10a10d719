#ifndef SORVELT_GTP_GTP_REFUSALS_H
#define SORVELT_GTP_GTP_REFUSALS_H

#include "gtp/gtp_answer.h"

// The texts of the refusals, the same whichever command gives them.
inline constexpr const char* kUnknownCommand = "unknown command";
inline constexpr const char* kSyntaxError = "syntax error";
inline constexpr const char* kLineTooLong = "line too long";
inline constexpr const char* kIllegalMove = "illegal move";
inline constexpr const char* kUnacceptableSize = "unacceptable size";
inline constexpr const char* kCannotUndo = "cannot undo";
inline constexpr const char* kNoSuchPlayer = "no such player";
inline constexpr const char* kNoMoveFound = "the computer player found no move";
inline constexpr const char* kOutOfMemory = "out of memory";
inline constexpr const char* kUnsupportedGame = "unsupported game";
inline constexpr const char* kOutOfTurn = "a move out of turn";

// The answer's text is why the command is refused.
inline bool Refuse(GtpAnswer* text, const char* why) {
    text->Append(why);
    return false;
}

#endif

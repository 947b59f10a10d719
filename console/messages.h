#ifndef SORVELT_CONSOLE_MESSAGES_H
#define SORVELT_CONSOLE_MESSAGES_H

// Every text the program writes. The bytes are code page 932; the dialogue
// names messages, never bytes.
enum class Msg {
    kCreateFailed,
    kInterfaceFailed,
    kAIInfoFailed,
    kSetupFailed,
    kStartFailed,
    kBadState,
    kHumanTurnError,
    kAITurnError,
    kEndOfInput,
    kMenuHeading,
    kMenuHumanVsAI,
    kMenuAIVsHuman,
    kMenuHumanVsHuman,
    kMenuAIVsAI,
    kBadValue,
    kAIHeading,
    kAIEntry,
    kMatchStart,
    kHumanTurn,
    kAITurn,
    kCounts,
    kEnterSquare,
    kBadSquare,
    kMustPass,
    kPressReturn,
    kUndoDone,
    kUndoFailed,
    kRedoDone,
    kRedoFailed,
    kGameOver,
    kFinalBlack,
    kFinalWhite,
    kBoardHeader,
    kRow1,
    kRow2,
    kRow3,
    kRow4,
    kRow5,
    kRow6,
    kRow7,
    kRow8,
    kBlackDisc,
    kWhiteDisc,
    kPlayable,
    kVacant,
    kRowEnd,
    kCount,
};

const char* Text(Msg id);

#endif

#include "console/messages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/cp932.h"

namespace {

struct Expected {
    Msg id;
    const char* utf8;
};

// The texts as the program must show them, written here in UTF-8.
const Expected kExpected[] = {
    {Msg::kCreateFailed, "SorveltSystemの生成に失敗しました\n"},
    {Msg::kInterfaceFailed, "IFの取得に失敗しました\n"},
    {Msg::kAIInfoFailed, "AI情報の取得に失敗しました\n"},
    {Msg::kSetupFailed, "プレイヤーの初期化に失敗しました\n"},
    {Msg::kStartFailed, "ゲームの開始に失敗しました\n"},
    {Msg::kBadState, "不正な状態になりました\n"},
    {Msg::kHumanTurnFailed, "HUMANの手番でエラーが発生しました\n"},
    {Msg::kAITurnFailed, "AIの手番でエラーが発生しました\n"},
    {Msg::kEndOfInput, "入力が終了しました\n"},
    {Msg::kOutputFailed, "出力に失敗しました (%s)\n"},
    {Msg::kReadFailed, "入力の読み込みに失敗しました (%s)\n"},
    {Msg::kMenuHeading, "プレイヤーを初期化します\n"},
    {Msg::kMenuHumanVsAI, "1 : ●人間 vs ○AI\n"},
    {Msg::kMenuAIVsHuman, "2 : ●AI   vs ○人間\n"},
    {Msg::kMenuHumanVsHuman, "3 : ●人間 vs ○人間\n"},
    {Msg::kMenuAIVsAI, "4 : ●AI   vs ○AI\n"},
    {Msg::kBadValue, "不正値です\n\n"},
    {Msg::kAIHeading, "プレイヤー%d(AI)を初期化します\n"},
    {Msg::kAIEntry, "%d : %s\n"},
    {Msg::kMatchStart, "対戦を開始します\n"},
    {Msg::kHumanTurn, "プレイヤー%dの手番です\n"},
    {Msg::kAITurn, "プレイヤー%d (AI)の手番です\n"},
    {Msg::kCounts, "● %d / ○ %d\n"},
    {Msg::kEnterSquare, "座標を入力してください　例：d8\n"},
    {Msg::kBadSquare, "不正な座標です\n"},
    {Msg::kMustPass, "パスするしかありません\n"},
    {Msg::kPressReturn, "リターンキーを押してください\n"},
    {Msg::kUndoDone, "一手Undoしました\n"},
    {Msg::kUndoFailed, "Undoできませんでした\n"},
    {Msg::kRedoDone, "一手Redoしました\n"},
    {Msg::kRedoFailed, "Redoできませんでした\n"},
    {Msg::kGameOver, "ゲームが終わりました\n"},
    {Msg::kFinalBlack, "● %d\n"},
    {Msg::kFinalWhite, "○ %d\n"},
    {Msg::kBoardHeader, "　ＡＢＣＤＥＦＧＨ\n"},
    {Msg::kRow1, "１"},
    {Msg::kRow2, "２"},
    {Msg::kRow3, "３"},
    {Msg::kRow4, "４"},
    {Msg::kRow5, "５"},
    {Msg::kRow6, "６"},
    {Msg::kRow7, "７"},
    {Msg::kRow8, "８"},
    {Msg::kBlackDisc, "●"},
    {Msg::kWhiteDisc, "○"},
    {Msg::kPlayable, "＋"},
    {Msg::kVacant, "　"},
    {Msg::kRowEnd, "\n"},
};

TEST(Messages, EveryTextDecodesFromCodePage932ToItsWording) {
    std::set<int> seen;
    for (const Expected& e : kExpected) {
        seen.insert(static_cast<int>(e.id));
        EXPECT_EQ(Cp932ToUtf8(Text(e.id)), e.utf8) << "message " << static_cast<int>(e.id);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(Msg::kCount)) << "a message has no expected text";
}

TEST(Messages, BoardGlyphsAreSingleDoubleByteCharacters) {
    const Msg glyphs[] = {Msg::kRow1,      Msg::kRow2,      Msg::kRow3,     Msg::kRow4,
                          Msg::kRow5,      Msg::kRow6,      Msg::kRow7,     Msg::kRow8,
                          Msg::kBlackDisc, Msg::kWhiteDisc, Msg::kPlayable, Msg::kVacant};
    for (Msg id : glyphs) {
        const std::string bytes = Text(id);
        ASSERT_EQ(bytes.size(), 2u);
        EXPECT_GE(static_cast<unsigned char>(bytes[0]), 0x81u);
    }
}

}  // namespace

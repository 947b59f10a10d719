// The session's answers to scripted commands, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "tests/gtp/session_channel.h"

namespace {

// One exchange with a session of its own. All the input goes in at once and the output is compared
// as one string, so a missing, additional or misplaced answer fails as surely as a wrong one.
struct Script {
    // Printed when the outputs differ, to tell which script failed.
    const char* what;
    std::string input;
    // The answers joined in order, each ended by an empty line. Input lines that are blank or hold
    // just a comment add nothing here.
    std::string output;
};

// The rows of the starting position as showboard prints them, without the "= " line before them
// and the disc counts after them, which the users add. This string and kScripts are both built at
// run time, in the order they are defined in the file, so this one must stay above the table that
// copies it.
const std::string kStartRows =
    "  A B C D E F G H\n"
    "1 . . . . . . . .\n"
    "2 . . . . . . . .\n"
    "3 . . . . . . . .\n"
    "4 . . . O X . . .\n"
    "5 . . . X O . . .\n"
    "6 . . . . . . . .\n"
    "7 . . . . . . . .\n"
    "8 . . . . . . . .\n";

// Black (b1) cannot move; white's c1 takes b1 with a1, and then neither side
// can move: white wins 3 to 0.
const std::string kCornerLine = "OX" + std::string(62, '-');

// An id comes back right after the sign: "  12\tversion  # a comment" is answered "=12 1.0.0", and
// a lone "5" is an id without a command, hence "?5 syntax error". In the score script the corner
// line holds one disc each, so 0; c1 makes it W+3, the passes after it leave that score, three
// undos still leave c1 on the board, and two more bring back 0. In the play script c3 turns d4
// white again, which leaves three discs each.
const Script kScripts[] = {
    {"the answers' forms, with and without an id",
     "protocol_version\n7 name\n  12\tversion  # a comment\n\n   \n# only a comment\n",
     "= 2\n\n=7 Sorvelt\n\n=12 1.0.0\n\n"},
    {"known and unknown commands", "known_command genmove\nknown_command gnugo\nfoo\n3 foo bar\n",
     "= true\n\n= false\n\n? unknown command\n\n?3 unknown command\n\n"},
    {"malformed commands",
     "known_command\nplay b\nplay red d3\nplay b i9\nplay b d33\ngenmove\nboardsize x\nkomi "
     "x\n5\ntime_left b 1\ntime_settings 1 2 x\nname x\nplay b d3 d3 d3 d3 d3 d3 d3 d3\n",
     "? syntax error\n\n? syntax error\n\n? syntax error\n\n? syntax error\n\n"
     "? syntax error\n\n? syntax error\n\n? syntax error\n\n? syntax error\n\n"
     "?5 syntax error\n\n? syntax error\n\n? syntax error\n\n? syntax error\n\n"
     "? syntax error\n\n"},
    {"board sizes, komi and clocks",
     "boardsize 8\nboardsize 19\nkomi -6.5\ntime_settings 30 "
     "0 0\ntime_left white 2.5 0\n",
     "= \n\n? unacceptable size\n\n= \n\n= \n\n= \n\n"},
    {"plays, illegal plays and the board",
     "play b D3\nplay w d3\nplay w pass\nplay BLACK h8\nplay white c3\nshowboard\n",
     "= \n\n? illegal move\n\n? illegal move\n\n? illegal move\n\n= \n\n= \n"
     "  A B C D E F G H\n"
     "1 . . . . . . . .\n"
     "2 . . . . . . . .\n"
     "3 . . O X . . . .\n"
     "4 . . . O X . . .\n"
     "5 . . . X O . . .\n"
     "6 . . . . . . . .\n"
     "7 . . . . . . . .\n"
     "8 . . . . . . . .\n"
     "X 3, O 3, X to move\n\n"},
    {"undo to the start and no further, and clear_board",
     "play b d3\nundo\nundo\nplay b c4\nclear_board\nundo\nshowboard\n",
     "= \n\n= \n\n? cannot undo\n\n= \n\n= \n\n? cannot undo\n\n= \n" + kStartRows +
         "X 2, O 2, X to move\n\n"},
    {"a set-up position, forced passes and the score",
     "sorvelt-setup " + kCornerLine +
         " X\nfinal_score\ngenmove w\ngenmove b\ngenmove w\n"
         "genmove b\nfinal_score\nplay w pass\nundo\nundo\nundo\nfinal_score\nundo\nundo\n"
         "final_score\n",
     "= \n\n= 0\n\n= C1\n\n= pass\n\n= pass\n\n= pass\n\n= W+3\n\n= \n\n= \n\n= \n\n"
     "= \n\n= W+3\n\n= \n\n= \n\n= 0\n\n"},
    {"* is black for the side to move too, as for a square",
     "sorvelt-setup " + kCornerLine + " *\nshowboard\n",
     "= \n\n= \n  A B C D E F G H\n1 O X . . . . . .\n2 . . . . . . . .\n3 . . . . . . . .\n"
     "4 . . . . . . . .\n5 . . . . . . . .\n6 . . . . . . . .\n7 . . . . . . . .\n"
     "8 . . . . . . . .\nX 1, O 1, X to move\n\n"},
    {"the board after the end of the game has no side to move",
     "sorvelt-setup XO" + std::string(62, '-') + " X\nplay b c1\nshowboard\n",
     "= \n\n= \n\n= \n  A B C D E F G H\n1 X X X . . . . .\n2 . . . . . . . .\n"
     "3 . . . . . . . .\n4 . . . . . . . .\n5 . . . . . . . .\n6 . . . . . . . .\n"
     "7 . . . . . . . .\n8 . . . . . . . .\nX 3, O 0, game over\n\n"},
    {"set-up lines that are refused",
     "sorvelt-setup " + kCornerLine + "\nsorvelt-setup " + kCornerLine.substr(1) +
         " X\nsorvelt-setup " + kCornerLine + " Z\nsorvelt-setup " + "Q" + kCornerLine.substr(1) +
         " X\n",
     "? syntax error\n\n? syntax error\n\n? syntax error\n\n? syntax error\n\n"},
    {"the catalogue's players",
     "sorvelt-player 1\nsorvelt-player 0\nsorvelt-player 99\n"
     "sorvelt-player one\n",
     "= Random\n\n? no such player\n\n? no such player\n\n? syntax error\n\n"},
    {"the game for boards of several games",
     "list_games\nset_game Othello\nset_game reversi\nset_game Go\nset_game\n",
     "= Othello\n\n= \n\n= \n\n? unsupported game\n\n? syntax error\n\n"},
    {"the coach's commands refused with wrong arguments",
     "known_command sorvelt-hint\nknown_command sorvelt-analyze\nsorvelt-hint 0\nsorvelt-hint "
     "-1\nsorvelt-hint x\n4 sorvelt-hint\nsorvelt-hint 1 2\nsorvelt-analyze 1\n"
     "sorvelt-hint 99999999999\n",
     "= true\n\n= true\n\n? syntax error\n\n? syntax error\n\n? syntax error\n\n"
     "?4 syntax error\n\n? syntax error\n\n? syntax error\n\n? syntax error\n\n"},
    {"a hint for a side that must pass, and none once the game is over",
     "sorvelt-setup " + kCornerLine + " X\nsorvelt-hint 1\nplay w c1\nsorvelt-hint 3\n",
     "= \n\n= pass\n\n= \n\n= \n\n"},
    {"an analysis counts a forced pass whether it was played or left out",
     "sorvelt-setup " + kCornerLine + " X\nplay w c1\nsorvelt-analyze\nsorvelt-setup " +
         kCornerLine + " X\nplay b pass\nplay w c1\nsorvelt-analyze\n",
     "= \n\n= \n\n= 1 -3.00\n0 3.00\n\n= \n\n= \n\n= \n\n= 2 -3.00\n1 3.00\n0 -3.00\n\n"},
    {"quit ends the answers", "quit\nname\n", "= \n\n"},
};

TEST(GtpSession, AnswersEveryScriptByteForByte) {
    for (const Script& script : kScripts) {
        // A new session for each script, since board and history carry over from line to line: the
        // undo script counts on a history that starts empty.
        GtpSession session;
        // ASSERT leaves the whole test, not just this script.
        ASSERT_TRUE(session.IsReady());
        EXPECT_EQ(AnswerAll(&session, script.input), script.output) << script.what;
    }
}

// No command takes four arguments: each is refused with them, before it
// does anything (quit included), and the board stays at the start.
TEST(GtpSession, RefusesEveryCommandWithAWrongNumberOfArguments) {
    GtpSession session;
    ASSERT_TRUE(session.IsReady());
    std::string names = AnswerAll(&session, "list_commands\n");
    ASSERT_EQ(names.substr(0, 2), "= ");
    // "= a\nb\n\n" has 7 characters: from the third on, 7 - 4 = 3 of them are "a\nb". The line
    // feed put back gives the last name an end too, or the loop would skip it.
    names = names.substr(2, names.size() - 4) + "\n";
    int commands = 0;
    for (size_t begin = 0, end = 0; (end = names.find('\n', begin)) != std::string::npos;
         begin = end + 1) {
        const std::string name = names.substr(begin, end - begin);
        bool quit = false;
        // The name comes first on the line, so the 1 after it is an argument and not an id.
        EXPECT_EQ(AnswerAll(&session, name + " 1 b d3 8\n", &quit), "? syntax error\n\n") << name;
        EXPECT_FALSE(quit) << name;
        ++commands;
    }
    // Shows that the list was really walked; a command added to list_commands changes this number.
    EXPECT_EQ(commands, 22);
    EXPECT_EQ(AnswerAll(&session, "showboard\n"), "= \n" + kStartRows + "X 2, O 2, X to move\n\n");
}

}  // namespace

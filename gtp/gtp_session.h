#ifndef SORVELT_GTP_GTP_SESSION_H
#define SORVELT_GTP_GTP_SESSION_H

#include <cstdint>

#include "ai/ai_registry.h"
#include "coach/search_tools.h"
#include "engine/types.h"
#include "game/game_data.h"
#include "gtp/gtp_answer.h"
#include "gtp/gtp_words.h"
#include "gtp/move_clock.h"

// One game of the protocol: the game's board and history, a computer player
// of the catalogue that finds the moves of genmove, a clock for each
// colour, and the coach's searches for hints and analysis. Every command gets an answer; none
// ends the session but quit.
class GtpSession {
  public:
    GtpSession();
    ~GtpSession();

    GtpSession(const GtpSession&) = delete;
    GtpSession& operator=(const GtpSession&) = delete;

    // False when the game, the catalogue or its computer player could not be
    // made.
    bool IsReady() const {
        return player_ != nullptr && game_.board != nullptr && game_.history != nullptr;
    }

    // The whole answer to one cleaned command line (see CommandReader), the
    // ending empty line included; a line that was too long is refused. The
    // line is changed: its words are cut apart in place.
    void Answer(char* line, bool tooLong, GtpAnswer* answer);
    bool QuitRequested() const { return quit_; }

    // The commands, one table that answers them and lists them. A command
    // is answered only with its number of arguments.
    struct Command {
        const char* name;
        int arguments;
        bool (GtpSession::*run)(const GtpWords& words, GtpAnswer* text);
    };

  private:
    // The commands, in a file for each kind. The table's own stay beside it
    // (gtp_session.cpp), the one place that knows its length.
    bool KnownCommand(const GtpWords& words, GtpAnswer* text);
    bool ListCommands(const GtpWords& words, GtpAnswer* text);
    // The protocol's and the engine's (gtp_protocol_commands.cpp).
    bool ProtocolVersion(const GtpWords& words, GtpAnswer* text);
    bool Name(const GtpWords& words, GtpAnswer* text);
    bool Version(const GtpWords& words, GtpAnswer* text);
    bool Quit(const GtpWords& words, GtpAnswer* text);
    // The game's (gtp_game_commands.cpp).
    bool BoardSize(const GtpWords& words, GtpAnswer* text);
    bool ClearBoard(const GtpWords& words, GtpAnswer* text);
    bool Komi(const GtpWords& words, GtpAnswer* text);
    bool Play(const GtpWords& words, GtpAnswer* text);
    bool Undo(const GtpWords& words, GtpAnswer* text);
    bool ShowBoard(const GtpWords& words, GtpAnswer* text);
    bool FinalScore(const GtpWords& words, GtpAnswer* text);
    bool ListGames(const GtpWords& words, GtpAnswer* text);
    bool SetGame(const GtpWords& words, GtpAnswer* text);
    bool SetUp(const GtpWords& words, GtpAnswer* text);
    // The clocks' (gtp_clock_commands.cpp).
    bool TimeSettings(const GtpWords& words, GtpAnswer* text);
    bool TimeLeft(const GtpWords& words, GtpAnswer* text);
    // The computer player's (gtp_player_commands.cpp).
    bool GenMove(const GtpWords& words, GtpAnswer* text);
    bool ChoosePlayer(const GtpWords& words, GtpAnswer* text);
    // The coach's (gtp_coach_commands.cpp).
    bool Hint(const GtpWords& words, GtpAnswer* text);
    bool Analyze(const GtpWords& words, GtpAnswer* text);

    // The answer's text and whether the command succeeded, for the words
    // after the id (from `first` on).
    bool Run(const GtpWords& words, int first, bool tooLong, GtpAnswer* text);
    static const Command* FindCommand(const char* name);

    // Plays a legal move or a pass (pos null) of the colour and records it;
    // the refusal's text otherwise.
    bool PlayChecked(Disc colour, const Position* pos, GtpAnswer* text);
    void ClearGame();
    MoveClock& ClockOf(Disc colour);
    // The player's move for the colour, in the time its clock allows.
    void AskPlayer(Disc colour, Position* pos, bool* isPass);
    // The coach's threads and tables, made on the first of its commands
    // only; false when out of memory.
    bool PrepareCoach();

    static const Command kCommands[];

    GameData game_;
    AIRegistry registry_;
    AIPlayer* player_ = nullptr;
    MoveClock clocks_[2];
    SearchTools coachTools_;
    bool coachReady_ = false;
    Disc toMove_ = BLACK;
    bool quit_ = false;
};

#endif

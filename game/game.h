#ifndef SORVELT_GAME_GAME_H
#define SORVELT_GAME_GAME_H

#include "game/game_data.h"
#include "game/game_types.h"
#include "players/player.h"

// The state machine of one match between two seated players. An operation
// called in a state that does not allow it returns false and changes nothing.
class Game {
  public:
    Game();
    virtual ~Game();

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState GetState() const { return state; }
    IBoard* GetBoard() const;
    IMoveHistory* GetHistory() const;

    bool SeatPlayers(Player* first, Player* second);
    bool UnseatPlayers(Player** firstOut, Player** secondOut);
    bool StartGame();
    bool StopGame();
    bool PlayTurn();
    bool Undo();
    bool Redo();

    GameState state;
    Player* player1;  // black, not owned
    Player* player2;  // white, not owned
    GameData* gameData;

  private:
    bool HasData() const;
    bool IsOver() const;
    void SwitchTurn() { state = state == BLACK_TURN ? WHITE_TURN : BLACK_TURN; }
    // Calls the player hook (OnGameStart, ...) on the first seat, then on the
    // second.
    void NotifyBothSeats(void (Player::*hook)());
};

#endif

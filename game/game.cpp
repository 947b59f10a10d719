/*
 * Runs one match as a state machine: seat the players, start, play turns with undo and redo, stop,
 * unseat. Each operation checks the state first and leaves changes of board and history to
 * gameData. The players hear of events through hooks, called on black and then on white; an
 * ordinary move calls no hook, since the next mover is simply asked for its move.
 */
#include "game/game.h"

#include <initializer_list>
#include <new>

// If the data cannot be allocated, SeatPlayers refuses through HasData and the state stays
// WAIT_PLAYERS. That is why the later operations use gameData without testing it.
Game::Game()
    : state(WAIT_PLAYERS),
      player1(nullptr),
      player2(nullptr),
      gameData(new (std::nothrow) GameData()) {
    if (gameData != nullptr) {
        gameData->Reset();
    }
}

Game::~Game() {
    delete gameData;
    gameData = nullptr;
}

IBoard* Game::GetBoard() const {
    return gameData == nullptr ? nullptr : gameData->board;
}

IMoveHistory* Game::GetHistory() const {
    return gameData == nullptr ? nullptr : gameData->history;
}

bool Game::HasData() const {
    return gameData != nullptr && gameData->board != nullptr && gameData->history != nullptr;
}

// The game ends when neither colour can move, which may happen with squares still empty. The board
// must exist.
bool Game::IsOver() const {
    IBoard* board = gameData->board;
    return !board->HasLegalMove(BLACK) && !board->HasLegalMove(WHITE);
}

void Game::NotifyBothSeats(void (Player::*hook)()) {
    (player1->*hook)();
    (player2->*hook)();
}

bool Game::SeatPlayers(Player* first, Player* second) {
    if (state != WAIT_PLAYERS || first == nullptr || second == nullptr || !HasData()) {
        return false;
    }
    player1 = first;
    player2 = second;
    player1->disc = BLACK;
    player2->disc = WHITE;
    for (Player* player : {player1, player2}) {
        player->board = gameData->board;
        player->history = gameData->history;
    }
    state = READY;
    // The hook runs last, so the players already have their colour, board and history.
    NotifyBothSeats(&Player::OnMatchBegin);
    return true;
}

bool Game::UnseatPlayers(Player** firstOut, Player** secondOut) {
    if (state != READY) {
        return false;
    }
    // The hooks go through player1 and player2, so they must run before the seats are cleared.
    NotifyBothSeats(&Player::OnMatchEnd);
    if (firstOut != nullptr) {
        *firstOut = player1;
    }
    if (secondOut != nullptr) {
        *secondOut = player2;
    }
    player1 = nullptr;
    player2 = nullptr;
    state = WAIT_PLAYERS;
    return true;
}

bool Game::StartGame() {
    if (state != READY) {
        return false;
    }
    gameData->Reset();
    state = BLACK_TURN;
    NotifyBothSeats(&Player::OnGameStart);
    return true;
}

bool Game::StopGame() {
    if (state != BLACK_TURN && state != WHITE_TURN && state != GAME_OVER) {
        return false;
    }
    state = READY;
    NotifyBothSeats(&Player::OnGameStop);
    return true;
}

bool Game::PlayTurn() {
    const Disc colour = TurnColour(state);
    if (!IsColour(colour)) {
        return false;
    }
    Position move{0, 0};
    bool isPass = false;
    Player* mover = colour == BLACK ? player1 : player2;
    mover->GetMove(&move, &isPass);
    // A refused move returns before the state changes, so the same colour is still to move and may
    // try again.
    if (!gameData->PlayOrPass(isPass ? nullptr : &move, colour)) {
        return false;
    }
    if (IsOver()) {
        state = GAME_OVER;
        NotifyBothSeats(&Player::OnGameOver);
        return true;
    }
    // The turn goes over even when the other side has no legal square; that side must then pass in
    // a turn of its own.
    SwitchTurn();
    return true;
}

bool Game::Undo() {
    if (state != BLACK_TURN && state != WHITE_TURN && state != GAME_OVER) {
        return false;
    }
    Position position{0, 0};
    Disc disc = EMPTY;
    bool isPass = false;
    // The colour is read before the undo takes the record back, because it decides the state: if
    // White's move ended the game, undoing it leads from GAME_OVER to WHITE_TURN. A pass is undone
    // as a turn like any other.
    if (!gameData->history->GetMove(&position, &disc, &isPass, -1)) {
        return false;
    }
    if (!gameData->UndoLast()) {
        return false;
    }
    state = disc == BLACK ? BLACK_TURN : WHITE_TURN;
    NotifyBothSeats(&Player::OnUndo);
    return true;
}

bool Game::Redo() {
    if (state != BLACK_TURN && state != WHITE_TURN) {
        return false;
    }
    if (!gameData->RedoNext()) {
        return false;
    }
    if (!IsOver()) {
        SwitchTurn();
        NotifyBothSeats(&Player::OnRedo);
        return true;
    }
    // The state is set before both hooks, so OnRedo already sees GAME_OVER when the replayed move
    // was the last.
    state = GAME_OVER;
    NotifyBothSeats(&Player::OnRedo);
    NotifyBothSeats(&Player::OnGameOver);
    return true;
}

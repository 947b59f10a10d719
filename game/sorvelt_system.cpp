/*
 * Turns a front end's calls into operations on one Game and owns what that game borrows.
 * SetupPlayers makes a player for each seat from its config and lends both to the game; PlayMove
 * later uses the stored configs to tell a person's turn from a computer's. The remaining calls
 * pass straight through, answering false, null or state 0 when there is no game.
 */
#include "game/sorvelt_system.h"

#include <new>

ISorveltSystem* CreateSorveltSystem() {
    return new (std::nothrow) SorveltSystem();
}

SorveltSystem::SorveltSystem()
    : game(nullptr),
      registry(nullptr),
      blackConfig(),
      whiteConfig(),
      blackPlayer(nullptr),
      whitePlayer(nullptr) {
    // Either allocation may fail without stopping construction. Without a registry people can
    // still be seated, but computer players cannot; without a game every operation is refused.
    registry = new (std::nothrow) AIRegistry();
    game = new (std::nothrow) Game();
}

SorveltSystem::~SorveltSystem() {
    delete registry;
    registry = nullptr;
    // The game goes before the players because it holds plain pointers to them.
    delete game;
    game = nullptr;
    DeletePlayers();
}

void SorveltSystem::DeletePlayers() {
    delete blackPlayer;
    blackPlayer = nullptr;
    delete whitePlayer;
    whitePlayer = nullptr;
}

IAIInfo* SorveltSystem::GetAIInfoList() {
    return registry == nullptr ? nullptr : registry->GetInfoList();
}

// The caller owns the result. Null means a kind that is neither HUMAN nor AI, a missing registry,
// or a player that could not be made.
Player* SorveltSystem::MakePlayer(const PlayerConfig* config) {
    if (config->kind == HUMAN) {
        return new (std::nothrow) HumanPlayer();
    }
    if (config->kind == AI && registry != nullptr) {
        return registry->CreateAIById(config->aiId);
    }
    return nullptr;
}

bool SorveltSystem::SetupPlayers(const PlayerConfig* black, const PlayerConfig* white) {
    if (game == nullptr) {
        return false;
    }
    const GameState state = game->GetState();
    if (state == READY) {
        // Unseating calls OnMatchEnd on both players, so they may be deleted only afterwards. A
        // game in progress or over must first be stopped to get back to READY.
        if (!game->UnseatPlayers(nullptr, nullptr)) {
            return false;
        }
        DeletePlayers();
    } else if (state != WAIT_PLAYERS) {
        return false;
    }
    blackPlayer = MakePlayer(black);
    if (blackPlayer == nullptr) {
        return false;
    }
    whitePlayer = MakePlayer(white);
    if (whitePlayer == nullptr || !game->SeatPlayers(blackPlayer, whitePlayer)) {
        DeletePlayers();
        return false;
    }
    // The configs are stored only once both players are seated, so after a failed set-up
    // GetPlayerConfig still gives the last successful pair, though nobody is seated.
    blackConfig = *black;
    whiteConfig = *white;
    return true;
}

void SorveltSystem::GetPlayerConfig(PlayerConfig* black, PlayerConfig* white) const {
    *black = blackConfig;
    *white = whiteConfig;
}

GameState SorveltSystem::GetState() const {
    return game == nullptr ? static_cast<GameState>(0) : game->GetState();
}

bool SorveltSystem::StartGame() {
    return game != nullptr && game->StartGame();
}
bool SorveltSystem::StopGame() {
    return game != nullptr && game->StopGame();
}
bool SorveltSystem::Undo() {
    return game != nullptr && game->Undo();
}
bool SorveltSystem::Redo() {
    return game != nullptr && game->Redo();
}

bool SorveltSystem::PlayMove(const Position* position) {
    if (game == nullptr) {
        return false;
    }
    const Disc colour = TurnColour(game->GetState());
    if (!IsColour(colour)) {
        return false;
    }
    const PlayerConfig& config = colour == BLACK ? blackConfig : whiteConfig;
    Player* player = colour == BLACK ? blackPlayer : whitePlayer;
    if (config.kind == HUMAN) {
        // The square is left with the player first, because PlayTurn takes no move itself and asks
        // the seated player through GetMove.
        player->SetMove(position);
        return game->PlayTurn();
    }
    // A computer chooses its own move, so a square supplied for it is refused and the turn stays
    // unplayed.
    if (position != nullptr) {
        return false;
    }
    return game->PlayTurn();
}

IBoard* SorveltSystem::GetBoard() {
    return game == nullptr ? nullptr : game->GetBoard();
}

IMoveHistory* SorveltSystem::GetHistory() {
    return game == nullptr ? nullptr : game->GetHistory();
}

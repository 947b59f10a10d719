/*
 * Runs one game as a loop over turns. Passes are worked out here from the board, so a player is
 * asked only when it has a legal move. The game ends when neither colour can move or at the first
 * refused move, and the discs are counted in both cases.
 */
#include "tools/match/match_game.h"

#include <chrono>

#include "engine/board.h"
#include "engine/move_record.h"

GameRecord PlayGame(AIPlayer* black, AIPlayer* white, int randomPlies, std::mt19937* rng,
                    const TurnWatcher& onTurn) {
    GameRecord record;
    Board board;
    AIPlayer* seats[2] = {black, white};
    // The board lives only as long as this call, so the players are seated anew for each game.
    for (int i = 0; i < 2; ++i) {
        seats[i]->board = &board;
        seats[i]->history = nullptr;
        seats[i]->disc = i == 0 ? BLACK : WHITE;
    }
    Disc disc = BLACK;
    for (int ply = 0;; ++ply) {
        if (!board.HasLegalMove(disc)) {
            if (!board.HasLegalMove(Opponent(disc))) {
                break;
            }
            disc = Opponent(disc);
            // The loop still counts this turn, so a pass during the opening uses up one of the
            // randomPlies.
            continue;
        }
        if (onTurn) {
            onTurn(board, disc);
        }
        const int seat = disc == BLACK ? 0 : 1;
        // Off the board until something is chosen, so a player that writes nothing is not credited
        // with a real square.
        Position pos{-1, -1};
        bool isPass = false;
        if (ply < randomPlies) {
            uint32_t count = 0;
            Position* moves = nullptr;
            board.ListLegalMoves(disc, &count, &moves);
            if (moves != nullptr && count > 0) {
                pos = moves[(*rng)() % count];
            }
            delete[] moves;
        } else {
            // Only moves asked of a player are timed and counted; the random opening stays out of
            // the mean.
            const auto start = std::chrono::steady_clock::now();
            seats[seat]->GetMove(&pos, &isPass);
            const int64_t micros = std::chrono::duration_cast<std::chrono::microseconds>(
                                       std::chrono::steady_clock::now() - start)
                                       .count();
            ++record.moves[seat];
            record.totalMicros[seat] += micros;
            if (micros > record.longestMicros[seat]) {
                record.longestMicros[seat] = micros;
            }
        }
        // A legal move exists at this point, so a player that claims a pass is refused like one
        // with an illegal move.
        MoveRecord* played = isPass ? nullptr : board.ApplyMove(&pos, disc);
        if (played == nullptr) {
            record.refused = true;
            break;
        }
        // ApplyMove hands over a record that nothing here keeps.
        delete played;
        disc = Opponent(disc);
    }
    board.CountDiscs(&record.black, &record.white);
    return record;
}

// Speed of the engine's hot operations and of a whole game.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "console/board_view.h"
#include "engine/board.h"
#include "engine/move_record.h"
#include "game/i_sorvelt_system.h"
#include "tests/support/board_text.h"
#include "tests/support/openings.h"
#include "tools/perft/perft.h"

namespace {

void SetMiddleGame(Board* board) {
    LoadBoard(board, openings::kMiddleGame);
}

// The count restarts in each iteration, so after the loop it holds the leaves of one run; times
// the iterations it gives the total behind the reported rate.
void BM_Perft(benchmark::State& state) {
    Board board;
    uint64_t leaves = 0;
    for (auto _ : state) {
        leaves = 0;
        Perft(&board, BLACK, static_cast<int>(state.range(0)), &leaves);
        benchmark::DoNotOptimize(leaves);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * leaves));
    state.counters["leaves"] = static_cast<double>(leaves);
}
BENCHMARK(BM_Perft)->Arg(6)->Arg(7)->Unit(benchmark::kMillisecond);

void ListMoves(benchmark::State& state, Board* board) {
    uint32_t count = 0;
    for (auto _ : state) {
        Position* moves = nullptr;
        board->ListLegalMoves(BLACK, &count, &moves);
        benchmark::DoNotOptimize(moves);
        // The caller owns the list. Freeing it inside the loop keeps memory from growing and makes
        // the release part of the measured time.
        delete[] moves;
    }
    state.counters["moves"] = count;
}

void BM_ListLegalMovesStart(benchmark::State& state) {
    Board board;
    ListMoves(state, &board);
}
BENCHMARK(BM_ListLegalMovesStart);

void BM_ListLegalMovesMiddleGame(benchmark::State& state) {
    Board board;
    SetMiddleGame(&board);
    ListMoves(state, &board);
}
BENCHMARK(BM_ListLegalMovesMiddleGame);

// Each move is taken back before the next is applied, so the list made once before the loop stays
// valid throughout.
void BM_ApplyAndRevertMove(benchmark::State& state) {
    Board board;
    SetMiddleGame(&board);
    uint32_t count = 0;
    Position* moves = nullptr;
    board.ListLegalMoves(BLACK, &count, &moves);
    uint32_t i = 0;
    for (auto _ : state) {
        MoveRecord* record = board.ApplyMove(&moves[i], BLACK);
        board.RevertMove(record);
        delete record;
        // Cycles through the moves: with three of them the index runs 0, 1, 2, 0. The position
        // must give black at least one move, since the count is the divisor.
        i = (i + 1) % count;
    }
    delete[] moves;
}
BENCHMARK(BM_ApplyAndRevertMove);

void BM_PrintBoard(benchmark::State& state) {
    Board board;
    SetMiddleGame(&board);
    // The null device discards the text, so no terminal or disk slows the drawing.
    FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        PrintBoard(sink, &board, BLACK);
    }
    std::fclose(sink);
}
BENCHMARK(BM_PrintBoard);

void BM_ComputerGame(benchmark::State& state) {
    const PlayerConfig ai{AI, 1};
    int turns = 0;
    for (auto _ : state) {
        ISorveltSystem* system = CreateSorveltSystem();
        system->SetupPlayers(&ai, &ai);
        // Seeding inside the loop starts every game from the same point of the rand() sequence.
        std::srand(12345);
        system->StartGame();
        turns = 0;
        // Ends when the game is over or a move is refused; the counter reports the turns of the
        // last game.
        while (system->GetState() != GAME_OVER && system->PlayMove(nullptr)) {
            ++turns;
        }
        delete system;
    }
    state.counters["turns"] = turns;
}
BENCHMARK(BM_ComputerGame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

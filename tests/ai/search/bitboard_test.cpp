#include "ai/search/bitboard.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "ai/search_ai.h"
#include "engine/move_record.h"
#include "tests/ai/search/random_position.h"
#include "tests/support/board_text.h"

namespace {

// The kernels of the moves and flips this processor runs: the portable ones,
// and the vector ones when it has the instructions.
std::vector<std::pair<const char*, BitboardKernels>> Kernels() {
    std::vector<std::pair<const char*, BitboardKernels>> kernels{{"portable", PortableKernels()}};
    BitboardKernels vector{};
    if (VectorKernels(&vector)) {
        kernels.emplace_back("vector", vector);
    }
    return kernels;
}

// Sets the kernels for one test and puts the chosen ones back after it.
class WithKernels {
  public:
    explicit WithKernels(const BitboardKernels& kernels) : saved_(gKernels) { UseKernels(kernels); }
    ~WithKernels() { UseKernels(saved_); }

  private:
    BitboardKernels saved_;
};

// The engine's board is the rule book: every square's legality and every
// turned disc must agree with it, in positions of every stage, in each kernel.
TEST(Bitboard, MovesAndFlipsAgreeWithTheEngine) {
    for (const auto& kernel : Kernels()) {
        SCOPED_TRACE(kernel.first);
        const WithKernels using_(kernel.second);
        std::mt19937 rng(2024);
        int positions = 0;
        for (int round = 0; round < 40; ++round) {
            for (int empties = 58; empties >= 2; empties -= 4) {
                Board board;
                Disc toMove = EMPTY;
                if (!PlayRandomly(&rng, empties, &board, &toMove)) {
                    continue;
                }
                ++positions;
                const Bitboard b = ToBitboard(board, toMove);
                const uint64_t moves = LegalMoves(b.player, b.opponent);
                for (int square = 0; square < 64; ++square) {
                    const Position pos = SquarePosition(square);
                    const bool legal = board.CanPlace(&pos, toMove);
                    ASSERT_EQ((moves & Bit(square)) != 0, legal) << SquareName(pos) << " in\n"
                                                                 << BoardText(&board);
                    if (!legal) {
                        if ((Empties(b) & Bit(square)) != 0) {
                            EXPECT_EQ(Flips(square, b.player, b.opponent), 0u) << SquareName(pos);
                        }
                        continue;
                    }
                    Board after = board;
                    delete after.ApplyMove(&pos, toMove);
                    const Bitboard played = Play(b, square, Flips(square, b.player, b.opponent));
                    const Bitboard expected = ToBitboard(after, Opponent(toMove));
                    ASSERT_EQ(played.player, expected.player) << SquareName(pos);
                    ASSERT_EQ(played.opponent, expected.opponent) << SquareName(pos);
                }
            }
        }
        EXPECT_GT(positions, 400);
    }
}

// Discs anywhere, even where no game puts them (no centre, lone discs on the
// edges, every square of a ray taken): the two kernels agree on every square.
TEST(Bitboard, VectorAndPortableKernelsAgreeOnAnyDiscs) {
    BitboardKernels vector{};
    if (!VectorKernels(&vector)) {
        GTEST_SKIP() << "no vector instructions on this processor";
    }
    const BitboardKernels portable = PortableKernels();
    std::mt19937_64 rng(99);
    for (int round = 0; round < 20000; ++round) {
        // Sparse, dense and half-full boards.
        const uint64_t filled = round % 3 == 0   ? rng() & rng()
                                : round % 3 == 1 ? rng() | rng()
                                                 : rng();
        const uint64_t split = rng();
        const uint64_t player = filled & split;
        const uint64_t opponent = filled & ~split;
        ASSERT_EQ(vector.moves(player, opponent), portable.moves(player, opponent))
            << player << " " << opponent;
        for (int square = 0; square < 64; ++square) {
            if ((filled & Bit(square)) == 0) {
                ASSERT_EQ(vector.flips(square, player, opponent),
                          portable.flips(square, player, opponent))
                    << square << ": " << player << " " << opponent;
            }
        }
    }
}

TEST(Bitboard, NoMoveWrapsAroundTheEdge) {
    // Black on h1 and white on a2 lie next to each other in bit order only.
    Bitboard b;
    b.player = Bit(7);
    b.opponent = Bit(8) | Bit(9);
    EXPECT_EQ(LegalMoves(b.player, b.opponent), 0u);
    b.player = Bit(0);  // a1 .. c2 diagonal is real
    b.opponent = Bit(9);
    EXPECT_EQ(LegalMoves(b.player, b.opponent), Bit(18));
}

TEST(StableDiscs, CornersAndFilledEdgesButNothingLoose) {
    Board board;
    const char* const rows[8] = {"xxxxxxxo", "x.......", "x.......", "o.......",
                                 "........", "........", "...ox...", "........"};
    SetBoard(&board, rows);
    const Bitboard b = ToBitboard(board, BLACK);
    // Row 1 is filled, so all of it holds; down the a-file the chain from
    // the corner holds a2 and a3.
    const uint64_t expected = 0x7Full | Bit(8) | Bit(16);
    EXPECT_EQ(StableDiscs(b.player, b.opponent), expected);
    EXPECT_EQ(StableDiscs(b.opponent, b.player), Bit(7));
}

// Stable discs stay their owner's whatever is played after: random games
// from positions with full lines of every kind, played out to the end.
TEST(StableDiscs, NoMoveEverTurnsThem) {
    std::mt19937 rng(11);
    int seen = 0;
    for (int game = 0; game < 300; ++game) {
        const Bitboard start = RandomBitboard(&rng, 4 + game % 16);
        const uint64_t mine = StableDiscs(start.player, start.opponent);
        const uint64_t theirs = StableDiscs(start.opponent, start.player);
        seen += __builtin_popcountll(mine | theirs) > 0 ? 1 : 0;
        Bitboard b = start;
        bool startSide = true;
        for (int passes = 0; passes < 2;) {
            const uint64_t moves = LegalMoves(b.player, b.opponent);
            if (moves == 0) {
                ++passes;
                b = Passed(b);
                startSide = !startSide;
                continue;
            }
            passes = 0;
            uint64_t pick = moves;
            for (int skip = static_cast<int>(rng() % __builtin_popcountll(moves)); skip > 0;
                 --skip) {
                pick &= pick - 1;
            }
            const int square = FirstSquare(pick);
            b = Play(b, square, Flips(square, b.player, b.opponent));
            startSide = !startSide;
            const uint64_t startPlayer = startSide ? b.player : b.opponent;
            const uint64_t startOpponent = startSide ? b.opponent : b.player;
            ASSERT_EQ(startPlayer & mine, mine) << game;
            ASSERT_EQ(startOpponent & theirs, theirs) << game;
        }
    }
    EXPECT_GT(seen, 100);
}

}  // namespace

#include "ai/search_ai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ai/search/pattern_evaluation.h"
#include "ai/search/pattern_weights.h"
#include "ai/search_ai_provider.h"
#include "ai/search_levels.h"
#include "tests/ai/search/random_position.h"
#include "tests/support/board_text.h"

namespace {

// Small tables, no clock and one thread: quick, and the move depends on the
// position only.
SearchSettings Quick(int depth, int exactEmpties) {
    SearchSettings s;
    s.threads = 1;
    s.budgetMicros = 0;
    s.maxDepth = depth;
    s.exactEmpties = exactEmpties;
    s.midgameTableBits = 8;
    s.endgameTableBits = 8;
    return s;
}

struct Move {
    Position pos;
    bool isPass = false;
    bool written = false;
};

Move Ask(AIPlayer* ai, Board* board, Disc disc) {
    ai->board = board;
    ai->disc = disc;
    Move m;
    m.pos = Position{-1, -1};
    ai->GetMove(&m.pos, &m.isPass);
    m.written = m.isPass || m.pos.x != -1;
    return m;
}

TEST(SearchAI, AlwaysPlaysALegalSquareOrPasses) {
    // Searched moves, and half of them picked unsearched as the beginner does.
    SearchSettings blunders = Quick(2, 6);
    blunders.blunderPercent = 50;
    for (const SearchSettings& settings : {Quick(2, 6), blunders}) {
        std::mt19937 rng(11);
        SearchAI ai(settings);
        int moves = 0;
        int passes = 0;
        for (int round = 0; moves + passes < 3000; ++round) {
            Board board;
            Disc toMove = EMPTY;
            if (!PlayRandomly(&rng, 2 + round % 57, &board, &toMove)) {
                continue;
            }
            // Every so often the other side, which may have to pass.
            const Disc disc = round % 5 == 0 ? Opponent(toMove) : toMove;
            const Move m = Ask(&ai, &board, disc);
            ASSERT_TRUE(m.written) << BoardText(&board);
            if (board.HasLegalMove(disc)) {
                ASSERT_FALSE(m.isPass) << BoardText(&board);
                ASSERT_TRUE(board.CanPlace(&m.pos, disc)) << SquareName(m.pos) << " in\n"
                                                          << BoardText(&board);
                ++moves;
            } else {
                ASSERT_TRUE(m.isPass) << BoardText(&board);
                ++passes;
            }
        }
        EXPECT_GT(passes, 0);  // the pass path was taken
    }
}

TEST(SearchAI, TheSameMoveForTheSamePositionWithoutAClock) {
    std::mt19937 rng(5);
    for (int empties : {44, 30, 20, 12}) {
        Board board;
        Disc toMove = EMPTY;
        while (!PlayRandomly(&rng, empties, &board, &toMove)) {
        }
        SearchAI first(Quick(5, 12));
        SearchAI second(Quick(5, 12));
        const Move a = Ask(&first, &board, toMove);
        // A search in between leaves nothing behind that changes the answer.
        Board other;
        Ask(&first, &other, BLACK);
        const Move b = Ask(&first, &board, toMove);
        const Move c = Ask(&second, &board, toMove);
        EXPECT_EQ(SquareName(a.pos), SquareName(b.pos)) << empties;
        EXPECT_EQ(SquareName(a.pos), SquareName(c.pos)) << empties;
    }
}

// Positions whose best square for black is known, and the search that must
// find it, on each number of threads given.
TEST(SearchAI, FindsTheBestSquareOfKnownPositions) {
    const struct {
        const char* what;
        const char* rows[8];
        SearchSettings settings;
        std::vector<int> threads;
        const char* move;
    } cases[] = {
        {"twelve empties: the exact solve plays e7 (+36), while a 4-ply search prefers a8",
         {"xxxxoo..", "xxoooxxx", ".ooooox.", "xooxoxox", "xooxxooo", ".ooxooox", ".ooo.x..",
          ".x.xxxx."},
         Quick(1, 18),
         {1, 2, 4},
         "e7"},
        {"the corner a1 is offered, turning the diagonal up to f6, against moves in the open",
         {"........", ".o......", "..o.....", "...ox...", "...xo...", "....xx..", "........",
          "........"},
         Quick(4, 0),
         {1},
         "a1"},
    };
    for (const auto& c : cases) {
        Board board;
        SetBoard(&board, c.rows);
        for (int threads : c.threads) {
            SearchSettings settings = c.settings;
            settings.threads = threads;
            SearchAI ai(settings);
            EXPECT_EQ(SquareName(Ask(&ai, &board, BLACK).pos), c.move) << c.what << ", " << threads;
            // Its threads are started once and serve the next move too.
            EXPECT_EQ(SquareName(Ask(&ai, &board, BLACK).pos), c.move) << c.what << ", " << threads;
        }
    }
}

TEST(SearchAI, AnExpiredClockStillGivesALegalSquare) {
    std::mt19937 rng(8);
    for (int threads : {1, 3}) {
        SearchSettings s = Quick(60, 18);
        s.budgetMicros = 1;
        s.threads = threads;
        SearchAI ai(s);
        for (int empties : {50, 30, 16}) {
            Board board;
            Disc toMove = EMPTY;
            while (!PlayRandomly(&rng, empties, &board, &toMove)) {
            }
            const Move m = Ask(&ai, &board, toMove);
            EXPECT_TRUE(board.CanPlace(&m.pos, toMove)) << empties << " on " << threads;
        }
    }
}

TEST(SearchAI, WithoutABoardOrTargetsItDecidesNothing) {
    SearchAI ai(Quick(2, 4));
    Position pos{-1, -1};  // no square: a write of a1 would show
    bool isPass = false;
    ai.GetMove(&pos, &isPass);  // not seated
    EXPECT_FALSE(isPass);
    EXPECT_EQ(pos.x, -1);
    Board board;
    ai.board = &board;
    ai.disc = BLACK;
    ai.GetMove(nullptr, &isPass);
    ai.GetMove(&pos, nullptr);
    EXPECT_FALSE(isPass);
    ai.disc = EMPTY;
    ai.GetMove(&pos, &isPass);
    EXPECT_FALSE(isPass);
    EXPECT_EQ(pos.x, -1);
    EXPECT_EQ(pos.y, -1);
    EXPECT_FALSE(ai.SetMove(&pos));
}

// The squares a level plays over the first plies of a game against itself,
// its generator seeded as given.
std::string Opening(int level, uint64_t seed, int plies) {
    SearchSettings settings = SearchLevelSettings(level);
    settings.threads = 1;
    settings.budgetMicros = 0;
    SearchAI ai(settings);
    ai.SeedVariety(seed);
    Board board;
    Disc disc = BLACK;
    std::string squares;
    for (int ply = 0; ply < plies && board.HasLegalMove(disc); ++ply) {
        const Move m = Ask(&ai, &board, disc);
        if (!m.written || m.isPass) {
            return squares + " refused";
        }
        squares += SquareName(m.pos);
        delete board.ApplyMove(&m.pos, disc);
        disc = Opponent(disc);
    }
    return squares;
}

// Below the strongest, a level draws among near-equal moves by its own
// generator: the four equal first moves all come up and more openings than
// four, a seed gives the same game again, and the random player's generator
// is left alone.
TEST(SearchAI, LevelsBelowTheStrongestVaryByTheirOwnGenerator) {
    for (int level = 1; level < kSearchLevels; ++level) {
        std::set<std::string> firstMoves;
        std::set<std::string> openings;
        for (uint64_t seed = 1; seed <= 24; ++seed) {
            const std::string opening = Opening(level, seed, level <= 3 ? 8 : 4);
            firstMoves.insert(opening.substr(0, 2));
            openings.insert(opening);
            EXPECT_EQ(Opening(level, seed, 4), opening.substr(0, 8)) << level << " " << seed;
        }
        EXPECT_EQ(firstMoves.size(), 4u) << "Lv" << level;
        EXPECT_GT(openings.size(), 4u) << "Lv" << level;
    }
    std::srand(77);
    const int expected = std::rand();
    std::srand(77);
    Opening(1, 5, 30);
    EXPECT_EQ(std::rand(), expected);
}

// The strongest level always plays its best; so do settings without a
// margin, whatever the seed.
TEST(SearchAI, TheStrongestLevelAndPlainSettingsDoNotVary) {
    const SearchSettings strongest = SearchLevelSettings(kSearchLevels);
    EXPECT_EQ(strongest.varietyMargin, 0);
    EXPECT_EQ(strongest.handOverEmpties, 0);
    std::set<std::string> firstMoves;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SearchAI ai(Quick(3, 0));
        ai.SeedVariety(seed);
        Board board;
        firstMoves.insert(SquareName(Ask(&ai, &board, BLACK).pos));
    }
    EXPECT_EQ(firstMoves.size(), 1u);
}

// In the ending, Lv1 plays for an answer at random and against the answer
// that turns the most discs: its move is, within its margin, the best by its
// mean value over the answers less its value after the biggest capture.
TEST(SearchAI, TheWeakestLevelLeavesTheBiggestCaptureInTheEnding) {
    std::mt19937 rng(9);
    const SearchSettings settings = SearchLevelSettings(1);
    ASSERT_GT(settings.handOverEmpties, 0);
    SearchAI ai(settings);
    const PatternWeights* weights = BuiltinPatternWeights();
    ASSERT_NE(weights, nullptr);
    int checked = 0;
    int fromTheBest = 0;
    while (checked < 60) {
        Board board;
        Disc toMove = EMPTY;
        if (!PlayRandomly(&rng, 6 + checked % (settings.handOverEmpties - 5), &board, &toMove) ||
            !board.HasLegalMove(toMove)) {
            continue;
        }
        Bitboard b;
        ASSERT_TRUE(ReadBitboard(&board, toMove, &b));
        auto score = [&](int square) {
            const Bitboard after = Play(b, square, Flips(square, b.player, b.opponent));
            double sum = 0;
            int answers = 0;
            int most = -1;
            double afterMost = 0;
            for (uint64_t r = LegalMoves(after.player, after.opponent); r != 0; r &= r - 1) {
                const uint64_t turned = Flips(FirstSquare(r), after.player, after.opponent);
                const double v = EvaluatePatterns(Play(after, FirstSquare(r), turned), *weights);
                sum += v;
                ++answers;
                if (PopCount(turned) > most) {
                    most = PopCount(turned);
                    afterMost = v;
                }
            }
            return answers > 0 ? sum / answers - afterMost : -EvaluatePatterns(after, *weights);
        };
        double best = -1e18;
        for (uint64_t m = LegalMoves(b.player, b.opponent); m != 0; m &= m - 1) {
            best = std::max(best, score(FirstSquare(m)));
        }
        const Move chosen = Ask(&ai, &board, toMove);
        ASSERT_TRUE(chosen.written && !chosen.isPass);
        const double own = score(SquareAt(chosen.pos.x, chosen.pos.y));
        // One unit apart at most: the program's mean is a whole number.
        EXPECT_GE(own, best - settings.varietyMargin - 1) << BoardText(&board);
        fromTheBest += own < best - 1;
        ++checked;
    }
    EXPECT_GT(fromTheBest, 0);  // the margin lets it choose
}

// Each level searches at least as much as the one below it: as deep, as
// exact, as few unsearched moves; all keep the clock of a move; the cuts
// begin above the weakest two, and the strongest is the player by default.
TEST(SearchLevels, EachLevelSearchesAtLeastAsMuchAsTheOneBelow) {
    for (int level = 1; level <= kSearchLevels; ++level) {
        const SearchSettings s = SearchLevelSettings(level);
        EXPECT_EQ(s.budgetMicros, kMoveBudgetMicros) << level;
        EXPECT_FALSE(s.handSet) << level;
        EXPECT_GE(s.selective.midgame, 0) << level;
        if (level <= 2) {
            EXPECT_EQ(s.selective.midgame, 0) << level;
            EXPECT_EQ(s.selective.end, 0) << level;
        }
        if (level == 1) {
            continue;
        }
        const SearchSettings below = SearchLevelSettings(level - 1);
        // Lv2 is Lv1 with every move searched.
        EXPECT_GE(s.maxDepth, below.maxDepth + (level > 2 ? 1 : 0)) << level;
        EXPECT_GE(s.exactEmpties, below.exactEmpties) << level;
        EXPECT_LE(s.blunderPercent, below.blunderPercent) << level;
    }
    const SearchSettings strongest = SearchLevelSettings(kSearchLevels);
    const SearchSettings byDefault;
    EXPECT_EQ(strongest.maxDepth, byDefault.maxDepth);
    EXPECT_EQ(strongest.exactEmpties, byDefault.exactEmpties);
    EXPECT_EQ(strongest.blunderPercent, byDefault.blunderPercent);
    EXPECT_EQ(strongest.selective.midgame, byDefault.selective.midgame);
    EXPECT_EQ(strongest.selective.end, byDefault.selective.end);
    EXPECT_EQ(strongest.clearMargin, byDefault.clearMargin);
    EXPECT_GT(strongest.clearMargin, 0);
    EXPECT_GT(strongest.selective.end, 0);
    for (int outside : {0, kSearchLevels + 1, -3}) {
        EXPECT_EQ(SearchLevelSettings(outside).maxDepth, strongest.maxDepth) << outside;
    }
}

// Every level, on a short clock, from the opening to the exact ending: a
// legal square each time, the forced move too.
TEST(SearchLevels, EveryLevelPlaysLegalSquaresOnAShortClock) {
    std::mt19937 rng(31);
    for (int level = 1; level <= kSearchLevels; ++level) {
        SearchSettings s = SearchLevelSettings(level);
        s.threads = 1 + level % 2;
        SearchAI ai(s);
        ai.LimitMoveTime(20000);
        for (int empties : {56, 40, 26, 22, 16, 8}) {
            Board board;
            Disc toMove = EMPTY;
            while (!PlayRandomly(&rng, empties, &board, &toMove)) {
            }
            const Move m = Ask(&ai, &board, toMove);
            EXPECT_TRUE(board.CanPlace(&m.pos, toMove))
                << "Lv" << level << ", " << empties << " empties\n"
                << BoardText(&board);
        }
    }
}

TEST(SearchAIProvider, OffersTheLevelsWeakestFirstByTheirExactNames) {
    SearchAIProvider provider;
    IAIInfo* list = provider.CreateInfoList();
    ASSERT_NE(list, nullptr);
    int level = 0;
    for (IAIInfo* info = list; info != nullptr; info = info->GetNext()) {
        ++level;
        const std::string name = "Search Lv" + std::to_string(level);
        EXPECT_EQ(info->GetName(), name);
        EXPECT_NE(std::string(info->GetDescription()), "");
        AIPlayer* ai = provider.CreateAI(name.c_str());
        EXPECT_NE(dynamic_cast<SearchAI*>(ai), nullptr) << name;
        delete ai;
    }
    EXPECT_EQ(level, kSearchLevels);
    delete list;
    for (const char* name : {"Search", "search lv1", "Search Lv7", "Search Lv1 ", "Random", ""}) {
        EXPECT_EQ(provider.CreateAI(name), nullptr) << name;
    }
}

}  // namespace

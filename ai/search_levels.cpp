#include "ai/search_levels.h"

#include <array>
#include <new>
#include <utility>

namespace {

// A level's catalogue row; its depth, exact from how many empty squares, the
// share of unsearched moves, the variety margin, Multi-ProbCut's confidences
// and the margin of a clearly best move (both off unless given). Every level
// keeps the clock of a move as its limit, so that a slow machine only makes
// the fixed depths shallower.
// docs/training.md has the matches that placed them.
struct Level {
    const char* name;
    const char* description;
    int maxDepth;
    int exactEmpties;
    int blunderPercent;
    // Within this margin (hundredths of a disc) any move counts as the best,
    // drawn by the player's own generator; the strongest plays its best.
    int varietyMargin;
    // From this many empty squares on the biggest capture is left to the
    // opponent (SearchSettings::handOverEmpties); 0: never.
    int handOverEmpties;
    SelectiveSettings selective = {};
    int clearMargin = 0;
};

// The weakest level plays the middle game one ply deep and leaves the
// ending to the opponent from here on.
constexpr int kLv1HandOverEmpties = 28;

// A new level is a new row.
constexpr Level kLevels[] = {
    {"Search Lv1",
     "Beginner: looks one move ahead; in the ending it leaves the biggest capture open.", 1, 0, 0,
     100, kLv1HandOverEmpties},
    {"Search Lv2", "Novice: looks one move ahead.", 1, 0, 0, 60, 0},
    {"Search Lv3", "Casual: looks three moves ahead.", 3, 10, 0, 40, 0},
    {"Search Lv4", "Club: looks six moves ahead, exact in the last 12 squares.", 6, 12, 0, 40, 0,
     SelectiveSettings{1.5, 0}},
    {"Search Lv5", "Strong: looks nine moves ahead, exact in the last 16 squares.", 9, 16, 0, 20, 0,
     SelectiveSettings{1.5, 2.0}},
    {"Search Lv6", "Expert: alpha-beta search, about a second a move.", 60, kExactSolveEmpties, 0,
     0, 0, kStrongestSelective, kClearMoveMargin},
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

template <int L>
AIPlayer* CreateLevel() {
    return new (std::nothrow) SearchAI(SearchLevelSettings(L));
}

// One catalogue row a level, each with the creation function of its own.
template <size_t... I>
constexpr std::array<AITableEntry, sizeof...(I)> CatalogueRows(std::index_sequence<I...>) {
    return {{AITableEntry{kLevels[I].name, CreateLevel<static_cast<int>(I) + 1>,
                          kLevels[I].description}...}};
}

constexpr std::array<AITableEntry, kLevelCount> kRows =
    CatalogueRows(std::make_index_sequence<kLevelCount>());

}  // namespace

const int kSearchLevels = kLevelCount;

SearchSettings SearchLevelSettings(int level) {
    SearchSettings s;
    if (level < 1 || level > kSearchLevels) {
        level = kSearchLevels;
    }
    const Level& l = kLevels[level - 1];
    s.maxDepth = l.maxDepth;
    s.exactEmpties = l.exactEmpties;
    s.blunderPercent = l.blunderPercent;
    s.varietyMargin = l.varietyMargin;
    s.handOverEmpties = l.handOverEmpties;
    s.selective = l.selective;
    s.clearMargin = l.clearMargin;
    return s;
}

const AITableEntry* SearchLevelRows(size_t* rows) {
    *rows = kRows.size();
    return kRows.data();
}

#include "ai/search_levels.h"

#include <new>

namespace {

// Depth, exact from how many empty squares, and the share of unsearched
// moves; every level keeps the clock of a move as its limit, so that a slow
// machine only makes the fixed depths shallower. docs/training.md has the
// matches that placed them.
struct Level {
    int maxDepth;
    int exactEmpties;
    int blunderPercent;
};

constexpr Level kLevels[kSearchLevels] = {
    {1, 0, 0}, {1, 0, 0}, {3, 10, 0}, {5, 12, 0}, {7, 14, 0}, {60, kExactSolveEmpties, 0},
};

// The margin within which each level takes any move as the best (in
// hundredths of a disc), drawn by its own generator; the strongest always
// plays its best.
constexpr int kVarietyMargin[kSearchLevels] = {100, 60, 40, 30, 20, 0};

// The weakest level plays the middle game one ply deep and from this many
// empty squares on leaves the biggest capture to the opponent
// (SearchSettings::handOverEmpties).
constexpr int kLv1HandOverEmpties = 28;

template <int L>
AIPlayer* CreateLevel() {
    return new (std::nothrow) SearchAI(SearchLevelSettings(L));
}

}  // namespace

SearchSettings SearchLevelSettings(int level) {
    SearchSettings s;
    if (level < 1 || level > kSearchLevels) {
        level = kSearchLevels;
    }
    const Level& l = kLevels[level - 1];
    s.maxDepth = l.maxDepth;
    s.exactEmpties = l.exactEmpties;
    s.blunderPercent = l.blunderPercent;
    s.varietyMargin = kVarietyMargin[level - 1];
    s.handOverEmpties = level == 1 ? kLv1HandOverEmpties : 0;
    return s;
}

AIPlayer* CreateSearchLv1() {
    return CreateLevel<1>();
}
AIPlayer* CreateSearchLv2() {
    return CreateLevel<2>();
}
AIPlayer* CreateSearchLv3() {
    return CreateLevel<3>();
}
AIPlayer* CreateSearchLv4() {
    return CreateLevel<4>();
}
AIPlayer* CreateSearchLv5() {
    return CreateLevel<5>();
}
AIPlayer* CreateSearchLv6() {
    return CreateLevel<kSearchLevels>();
}

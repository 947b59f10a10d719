#include "ai/search_levels.h"

#include <new>

namespace {

// Depth, exact from how many empty squares, the share of unsearched moves,
// Multi-ProbCut's confidences and the margin of a clearly best move (both
// off unless given); every level keeps the clock of a move as its limit, so
// that a slow machine only makes the fixed depths shallower.
// docs/training.md has the matches that placed them.
struct Level {
    int maxDepth;
    int exactEmpties;
    int blunderPercent;
    SelectiveSettings selective = {};
    int clearMargin = 0;
};

constexpr Level kLevels[kSearchLevels] = {
    {1, 0, 97},
    {1, 0, 0},
    {3, 10, 0},
    {6, 12, 0, {1.5, 0}},
    {9, 16, 0, {1.5, 2.0}},
    {60, kExactSolveEmpties, 0, kStrongestSelective, kClearMoveMargin},
};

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
    s.selective = l.selective;
    s.clearMargin = l.clearMargin;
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

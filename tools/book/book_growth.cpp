/*
 * Grows the book's tree from the root, one ply at a time. GrowRound holds the positions of the
 * current ply in a map with the least error of a line to each. Follow puts the children of
 * interior positions into the next map, while a valued leaf is expanded and goes no further, so
 * its children wait for a later round. AddLine expands the positions of a given line whatever
 * their error.
 */
#include "tools/book/book_growth.h"

#include <algorithm>
#include <map>

namespace {

struct KeyLess {
    // A strict order over both halves of the board, so two keys are equal only when both players'
    // discs are.
    bool operator()(const Bitboard& a, const Bitboard& b) const {
        return a.player != b.player ? a.player < b.player : a.opponent < b.opponent;
    }
};

// The positions of one ply, by key, with the least error of a line to each.
using Level = std::map<Bitboard, int, KeyLess>;

// Adds to `next` the children of an interior position that the rules follow.
void Follow(const GrowthRules& rules, const BookEntry& e, int lineError, const BookTree& tree,
            Level* next) {
    std::vector<std::pair<Bitboard, int>> valued;
    int best = 0;
    for (const Bitboard& c : Children(e.board)) {
        const BookEntry* child = tree.Get(c);
        if (child == nullptr || !child->Valued()) {
            continue;
        }
        // A child's value is for the side to move there, so it changes sign for the parent.
        // Children of -100, 50 and 300 become 100, -50 and -300: best 100, errors 0, 150 and 400.
        // With limits 200 and 400 the last is dropped, and after a line error of 300 so is the
        // second, as 450 is over.
        const int value = -child->value;
        best = valued.empty() ? value : std::max(best, value);
        valued.emplace_back(child->board, value);
    }
    for (const auto& [key, value] : valued) {
        const int error = best - value;
        const int line = lineError + error;
        if (error <= rules.error && line <= rules.lineError) {
            const auto [at, added] = next->emplace(key, line);
            // Another line already reached this position; the smaller sum stays, which leaves the
            // most room for the plies after it.
            if (!added) {
                at->second = std::min(at->second, line);
            }
        }
    }
}

}  // namespace

size_t GrowRound(const GrowthRules& rules, const Bitboard& root, BookTree* tree) {
    if (tree->Get(root) == nullptr) {
        tree->AddLeaf(root);
        return 0;
    }
    size_t expanded = 0;
    Level level{{CanonicalBoard(root), 0}};
    for (int ply = 0; ply < rules.plies && !level.empty(); ++ply) {
        Level next;
        for (const auto& [key, lineError] : level) {
            // Get is not checked for null here: the root was found above, and the other keys are
            // boards of entries that Follow took from this tree.
            const BookEntry e = *tree->Get(key);
            if ((e.flags & kBookInterior) != 0) {
                Follow(rules, e, lineError, *tree, &next);
            } else if (e.Valued() && tree->Expand(key)) {
                ++expanded;
            }
        }
        level.swap(next);
    }
    return expanded;
}

size_t AddLine(const std::vector<Bitboard>& line, int plies, BookTree* tree) {
    size_t expanded = 0;
    // Adding to i rather than taking 1 from size() keeps an empty line from wrapping round. Ten
    // boards with 16 plies give the first nine.
    for (size_t i = 0; i + 1 < line.size() && i < static_cast<size_t>(plies); ++i) {
        const BookEntry* e = tree->Get(line[i]);
        if ((e == nullptr || (e->flags & kBookInterior) == 0) && tree->Expand(line[i])) {
            ++expanded;
        }
    }
    return expanded;
}

/*
 * Holds the book as a hash map from a position's canonical board to its entry, so that symmetric
 * positions and transpositions share one node. Expand turns a leaf into an interior node and adds
 * its children as pending leaves; the caller values those that Pending lists and writes them back
 * through Get. BackUp then carries the values up to the interior nodes, which are out of date
 * until it runs. FromBook and ToBook convert between this map and the book's array of entries.
 */
#include "tools/book/book_tree.h"

#include <algorithm>

#include "ai/search/score_scale.h"

namespace {

// A total order on the two bitboards, the player's first, that does not depend on the hash map's
// own order.
bool KeyLess(const Bitboard& a, const Bitboard& b) {
    return a.player != b.player ? a.player < b.player : a.opponent < b.opponent;
}

}  // namespace

std::vector<ChildMove> ChildMoves(const Bitboard& b) {
    std::vector<ChildMove> children;
    uint64_t legal = LegalMoves(b.player, b.opponent);
    if (legal == 0) {
        const Bitboard passed = Passed(b);
        // The passed position is a child only if the opponent can move, so two passes never follow
        // each other and a finished game has no children.
        if (LegalMoves(passed.player, passed.opponent) != 0) {
            children.push_back(ChildMove{kPass, passed});
        }
        return children;
    }
    while (legal != 0) {
        const int square = FirstSquare(legal);
        // Clears the lowest set bit, the square just taken: 0b1100 becomes 0b1000, then 0, which
        // ends the loop.
        legal &= legal - 1;
        children.push_back(ChildMove{square, Play(b, square, Flips(square, b.player, b.opponent))});
    }
    return children;
}

std::vector<Bitboard> Children(const Bitboard& b) {
    std::vector<Bitboard> boards;
    for (const ChildMove& c : ChildMoves(b)) {
        boards.push_back(c.board);
    }
    return boards;
}

BookEntry* BookTree::Get(const Bitboard& b) {
    const auto at = nodes_.find(CanonicalBoard(b));
    return at == nodes_.end() ? nullptr : &at->second;
}

const BookEntry* BookTree::Get(const Bitboard& b) const {
    const auto at = nodes_.find(CanonicalBoard(b));
    return at == nodes_.end() ? nullptr : &at->second;
}

void BookTree::AddLeaf(const Bitboard& b) {
    const Bitboard key = CanonicalBoard(b);
    // An existing entry is left alone, so its value and flags survive when another move order or a
    // symmetric move reaches it.
    if (nodes_.count(key) == 0) {
        BookEntry e;
        e.board = key;
        e.flags = kBookPending;
        nodes_.emplace(key, e);
    }
}

bool BookTree::Expand(const Bitboard& b) {
    const std::vector<Bitboard> children = Children(b);
    if (children.empty()) {
        return false;
    }
    // The position need not be in the tree yet. The pointer from Get outlives the insertions
    // below, as an unordered_map does not move its elements when it rehashes.
    AddLeaf(b);
    BookEntry* e = Get(b);
    if ((e->flags & kBookInterior) != 0) {
        return true;
    }
    // Still pending, as no child's value has been taken over yet; BackUp clears the flag once one
    // is valued.
    e->flags = kBookInterior | kBookPending;
    for (const Bitboard& c : children) {
        AddLeaf(c);
    }
    return true;
}

// Negamax with a memo: `done` spares a node reached by several parents a second walk. The
// recursion ends because a move adds a disc and passes do not repeat.
void BookTree::BackUpNode(BookEntry* e, Keys* done) {
    if (done->count(e->board) != 0) {
        return;
    }
    int best = kWorst * kDiscValue - 1;
    int shallowest = 255;
    bool exact = true;
    bool anyValued = false;
    for (const Bitboard& c : Children(e->board)) {
        BookEntry* child = Get(c);
        // An interior child may hold a value from before the newest leaves, so it is backed up
        // before it is read.
        if (child != nullptr && (child->flags & kBookInterior) != 0) {
            BackUpNode(child, done);
        }
        if (child == nullptr || !child->Valued()) {
            exact = false;
            continue;
        }
        anyValued = true;
        // A child's value is from its own mover's side, hence the sign: children at -40 and 10
        // give 40 and -10, so the best is 40.
        best = std::max(best, -child->value);
        shallowest = std::min(shallowest, int{child->depth});
        exact = exact && (child->flags & kBookExact) != 0;
    }
    e->flags = kBookInterior | (exact ? kBookExact : 0) | (anyValued ? 0 : kBookPending);
    if (anyValued) {
        e->value = static_cast<int16_t>(best);
        // One ply more than the shallowest valued child: depths 18 and 20 give 19. The cap keeps
        // the sum within the uint8_t.
        e->depth = static_cast<uint8_t>(std::min(shallowest + 1, 255));
    }
    done->insert(e->board);
}

void BookTree::BackUp() {
    Keys done;
    for (auto& [key, e] : nodes_) {
        // Only entries change, never the map's keys, so recursing into other nodes during this
        // iteration is allowed.
        if ((e.flags & kBookInterior) != 0) {
            BackUpNode(&e, &done);
        }
    }
}

std::vector<Bitboard> BookTree::Pending() const {
    std::vector<Bitboard> pending;
    for (const auto& [key, e] : nodes_) {
        // Interior nodes can be pending too, but get their value from their children and so are
        // not listed.
        if ((e.flags & (kBookPending | kBookInterior)) == kBookPending) {
            pending.push_back(key);
        }
    }
    // Sorting makes the chunks, and so the order of valuing, the same from run to run.
    std::sort(pending.begin(), pending.end(), KeyLess);
    return pending;
}

bool BookTree::ToBook(OpeningBook* book) const {
    std::vector<BookEntry> entries;
    entries.reserve(nodes_.size());
    for (const auto& [key, e] : nodes_) {
        entries.push_back(e);
    }
    return book->Assign(entries.data(), entries.size());
}

void BookTree::FromBook(const OpeningBook& book) {
    nodes_.clear();
    for (size_t i = 0; i < book.Size(); ++i) {
        // The stored board is used as the key unchanged, so Get finds it only if the book holds
        // canonical boards. Of two equal boards the first stays.
        nodes_.emplace(book.Entry(i).board, book.Entry(i));
    }
}

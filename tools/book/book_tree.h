#ifndef SORVELT_TOOLS_BOOK_BOOK_TREE_H
#define SORVELT_TOOLS_BOOK_BOOK_TREE_H

#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ai/search/bitboard.h"
#include "ai/search/opening_book.h"
#include "ai/search/position_hash.h"

// The book as the builder grows it: every position once for its eight
// symmetries, an interior one with all its children beside it.
class BookTree {
  public:
    // The entry of the position in any symmetry; null when it is missing.
    BookEntry* Get(const Bitboard& b);
    const BookEntry* Get(const Bitboard& b) const;
    size_t Size() const { return nodes_.size(); }

    // Adds the position as a leaf to value, unless the tree has it.
    void AddLeaf(const Bitboard& b);
    // Makes a leaf interior and adds its children as leaves to value; false
    // for a finished game, which has none.
    bool Expand(const Bitboard& b);

    // Every interior position's value by negamax from its valued children,
    // exact when they all are; an interior one none of whose children is
    // valued yet stays pending.
    void BackUp();

    // The leaves still to value, in the order of their keys.
    std::vector<Bitboard> Pending() const;

    // The tree's entries as a book, or a book's as the tree; false when
    // memory runs out.
    bool ToBook(OpeningBook* book) const;
    void FromBook(const OpeningBook& book);

  private:
    struct KeyHash {
        size_t operator()(const Bitboard& b) const { return static_cast<size_t>(PositionHash(b)); }
    };
    struct KeyEqual {
        bool operator()(const Bitboard& a, const Bitboard& b) const {
            return a.player == b.player && a.opponent == b.opponent;
        }
    };
    using Nodes = std::unordered_map<Bitboard, BookEntry, KeyHash, KeyEqual>;
    using Keys = std::unordered_set<Bitboard, KeyHash, KeyEqual>;

    // The interior entry's value, its children's first; `done` holds the
    // keys already backed up.
    void BackUpNode(BookEntry* e, Keys* done);

    Nodes nodes_;
};

// The positions after each of the position's moves: after a pass when it has
// none and the game goes on; none when it is over.
std::vector<Bitboard> Children(const Bitboard& b);

// The move and the child it leads to, in order of the squares.
struct ChildMove {
    int square;
    Bitboard board;
};
std::vector<ChildMove> ChildMoves(const Bitboard& b);

#endif

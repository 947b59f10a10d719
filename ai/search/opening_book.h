#ifndef SORVELT_AI_SEARCH_OPENING_BOOK_H
#define SORVELT_AI_SEARCH_OPENING_BOOK_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "ai/search/bitboard.h"

// The opening book: positions that a long run of the builder (tools/book/)
// searched, each once for all eight symmetries of the board, with its value
// for the side to move.

// The position's least form among its eight symmetries, comparing the side
// to move's discs first and then the opponent's: the key of the book.
Bitboard CanonicalBoard(const Bitboard& b);

// The board turned by symmetry `index` (0 to 7; 0 leaves it as it is).
Bitboard TransformBoard(const Bitboard& b, int index);
constexpr int kBoardSymmetries = 8;

// What an entry's flags say.
constexpr uint8_t kBookInterior = 1;  // valued from its children by negamax, else a leaf
constexpr uint8_t kBookExact = 2;     // a perfect-play value
constexpr uint8_t kBookPending = 4;   // a leaf still to be valued
constexpr uint8_t kBookFlags = kBookInterior | kBookExact | kBookPending;

struct BookEntry {
    Bitboard board;     // in its canonical form
    int16_t value = 0;  // for the side to move, in hundredths of a disc
    // The search's depth; of an interior position, one more than its
    // shallowest child's. Capped at 255.
    uint8_t depth = 0;
    uint8_t flags = 0;

    bool Valued() const { return (flags & kBookPending) == 0; }
};

// A move of a book position whose resulting position the book holds
// valued: its value for the side that plays it, the child's negated.
struct BookMove {
    int square = kPass;
    int value = 0;
};

class OpeningBook {
  public:
    // Takes `count` entries, each canonical, sorted here; false, with the
    // book unchanged, when memory runs out or a key repeats.
    bool Assign(const BookEntry* entries, size_t count);

    size_t Size() const { return count_; }
    // In the order of their keys.
    const BookEntry& Entry(size_t i) const { return entries_[i]; }

    // The entry of the position in any of its symmetries.
    bool Find(const Bitboard& b, BookEntry* entry) const;

    // The position's moves (a pass when it has none and the game goes on)
    // whose positions the book holds valued, in the order of their squares;
    // returns how many, at most kMaxMoves.
    int Moves(const Bitboard& b, BookMove* moves) const;

  private:
    friend bool ReadBook(const unsigned char*, size_t, OpeningBook*, std::string*);

    std::unique_ptr<BookEntry[]> entries_;
    size_t count_ = 0;
};

// The bytes: "SVBK", the version (4 bytes), the number of entries (4) and
// the FNV-1a checksum of the entries' bytes (8), then the entries in the
// order of their keys, 20 bytes each: the side to move's discs (8), the
// opponent's (8), the value (2), the depth and the flags; little-endian.
constexpr uint32_t kBookVersion = 1;
constexpr size_t kBookHeaderBytes = 20;
constexpr size_t kBookEntryBytes = 20;

// False, with a sentence in *error and the book unchanged, for bytes that
// are not a whole book of this version (the magic, the version, the size,
// the checksum, an entry out of order, not canonical or with unknown flags)
// or when memory runs out.
bool ReadBook(const unsigned char* bytes, size_t size, OpeningBook* book, std::string* error);

// Empty when memory runs out.
std::string WriteBook(const OpeningBook& book);

#endif

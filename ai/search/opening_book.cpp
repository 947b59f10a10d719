/*
 * Keeps searched positions in one array sorted by canonical board, finds them by binary search,
 * and turns that array to and from a string of bytes. A lookup first reduces its position to the
 * least of its symmetric forms, so one entry answers for them all; Moves does this for the
 * position after each legal move. Assign and ReadBook both build a separate array, check it and
 * only then hand it to the book. Both must leave the keys strictly rising in the order of Less,
 * because Find depends on it.
 */
#include "ai/search/opening_book.h"

#include <algorithm>
#include <new>

namespace {

// A row is one byte of the board, so reversing the bytes swaps row 0 with row 7: bit 0 goes to bit
// 56.
uint64_t FlipRows(uint64_t x) {
    return __builtin_bswap64(x);
}

// Reverses the bits within each byte by swapping neighbours, then pairs, then halves: bit 0 moves
// to 1, to 3 and then to 7.
uint64_t MirrorColumns(uint64_t x) {
    x = ((x >> 1) & 0x5555555555555555ull) | ((x & 0x5555555555555555ull) << 1);
    x = ((x >> 2) & 0x3333333333333333ull) | ((x & 0x3333333333333333ull) << 2);
    return ((x >> 4) & 0x0F0F0F0F0F0F0F0Full) | ((x & 0x0F0F0F0F0F0F0F0Full) << 4);
}

// Square (column, row) to (row, column): three swaps of blocks.
uint64_t Transpose(uint64_t x) {
    // t marks where two blocks differ; xoring it into both exchanges them. In the last of the
    // three swaps bit 1 trades places with bit 8.
    uint64_t t = 0x0F0F0F0F00000000ull & (x ^ (x << 28));
    x ^= t ^ (t >> 28);
    t = 0x3333000033330000ull & (x ^ (x << 14));
    x ^= t ^ (t >> 14);
    t = 0x5500550055005500ull & (x ^ (x << 7));
    return x ^ t ^ (t >> 7);
}

// The index's three bits switch the steps on independently, which yields the eight symmetries. The
// order of the steps matters: 3 and 5 are quarter turns that undo each other, while any other
// index undoes itself.
uint64_t Transform(uint64_t x, int index) {
    if ((index & 1) != 0) {
        x = Transpose(x);
    }
    if ((index & 2) != 0) {
        x = FlipRows(x);
    }
    if ((index & 4) != 0) {
        x = MirrorColumns(x);
    }
    return x;
}

// This order decides both which form is canonical and how entries are sorted, so a change to it
// can make ReadBook refuse books already written.
bool Less(const Bitboard& a, const Bitboard& b) {
    return a.player != b.player ? a.player < b.player : a.opponent < b.opponent;
}

bool Same(const Bitboard& a, const Bitboard& b) {
    return a.player == b.player && a.opponent == b.opponent;
}

// Shifting rather than copying memory keeps the bytes little-endian on any machine.
void Put(unsigned char* at, uint64_t v, int size) {
    for (int i = 0; i < size; ++i) {
        at[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
    }
}

uint64_t Get(const unsigned char* at, int size) {
    uint64_t v = 0;
    for (int i = 0; i < size; ++i) {
        v |= static_cast<uint64_t>(at[i]) << (8 * i);
    }
    return v;
}

// Tells a damaged book from a whole one.
uint64_t Checksum(const unsigned char* bytes, size_t count) {
    uint64_t h = 14695981039346656037ull;
    for (size_t i = 0; i < count; ++i) {
        h = (h ^ bytes[i]) * 1099511628211ull;
    }
    return h;
}

void PutEntry(unsigned char* at, const BookEntry& e) {
    Put(at, e.board.player, 8);
    Put(at + 8, e.board.opponent, 8);
    Put(at + 16, static_cast<uint16_t>(e.value), 2);
    at[18] = e.depth;
    at[19] = e.flags;
}

BookEntry GetEntry(const unsigned char* at) {
    BookEntry e;
    e.board.player = Get(at, 8);
    e.board.opponent = Get(at + 8, 8);
    // Get returns an unsigned number, so the narrowing restores the sign: -150 is stored as 65386
    // and comes back as -150.
    e.value = static_cast<int16_t>(static_cast<uint16_t>(Get(at + 16, 2)));
    e.depth = at[18];
    e.flags = at[19];
    return e;
}

// The reasons are short, but a string's copy may still ask for memory.
bool Refuse(std::string* error, const char* reason) {
    try {
        *error = reason;
    } catch (const std::bad_alloc&) {
        // The caller still gets false, but with an empty reason.
        error->clear();
    }
    return false;
}

constexpr unsigned char kMagic[4] = {'S', 'V', 'B', 'K'};

}  // namespace

Bitboard TransformBoard(const Bitboard& b, int index) {
    return Bitboard{Transform(b.player, index), Transform(b.opponent, index)};
}

Bitboard CanonicalBoard(const Bitboard& b) {
    Bitboard least = b;
    for (int i = 1; i < kBoardSymmetries; ++i) {
        const Bitboard t = TransformBoard(b, i);
        if (Less(t, least)) {
            least = t;
        }
    }
    return least;
}

bool OpeningBook::Assign(const BookEntry* entries, size_t count) {
    std::unique_ptr<BookEntry[]> copy(new (std::nothrow) BookEntry[count > 0 ? count : 1]);
    if (copy == nullptr) {
        return false;
    }
    std::copy(entries, entries + count, copy.get());
    const auto byKey = [](const BookEntry& a, const BookEntry& b) {
        return Less(a.board, b.board);
    };
    std::sort(copy.get(), copy.get() + count, byKey);
    // Once sorted, equal keys are neighbours, so one pass finds any repeat.
    for (size_t i = 1; i < count; ++i) {
        if (Same(copy[i - 1].board, copy[i].board)) {
            return false;
        }
    }
    entries_ = std::move(copy);
    count_ = count;
    return true;
}

// The entry copied out holds the canonical board, which may be a turned form of b. On false *entry
// is left as it was; an empty book takes that path too.
bool OpeningBook::Find(const Bitboard& b, BookEntry* entry) const {
    const Bitboard key = CanonicalBoard(b);
    const BookEntry* begin = entries_.get();
    const BookEntry* end = begin + count_;
    const BookEntry* at = std::lower_bound(
        begin, end, key, [](const BookEntry& e, const Bitboard& k) { return Less(e.board, k); });
    if (at == end || !Same(at->board, key)) {
        return false;
    }
    *entry = *at;
    return true;
}

int OpeningBook::Moves(const Bitboard& b, BookMove* moves) const {
    int count = 0;
    BookEntry child;
    uint64_t legal = LegalMoves(b.player, b.opponent);
    if (legal == 0) {
        const Bitboard passed = Passed(b);
        // When the other side cannot move either, the game is over and no pass is listed.
        if (LegalMoves(passed.player, passed.opponent) != 0 && Find(passed, &child) &&
            child.Valued()) {
            moves[count++] = BookMove{kPass, -child.value};
        }
        return count;
    }
    while (legal != 0) {
        const int square = FirstSquare(legal);
        legal &= legal - 1;
        // Moves that lead to symmetric positions find the same entry, and each is listed with its
        // value.
        if (Find(Play(b, square, Flips(square, b.player, b.opponent)), &child) && child.Valued()) {
            moves[count++] = BookMove{square, -child.value};
        }
    }
    return count;
}

bool ReadBook(const unsigned char* bytes, size_t size, OpeningBook* book, std::string* error) {
    if (size < kBookHeaderBytes) {
        return Refuse(error, "the book is shorter than its header");
    }
    if (!std::equal(kMagic, kMagic + 4, bytes)) {
        return Refuse(error, "the book does not begin with SVBK");
    }
    if (Get(bytes + 4, 4) != kBookVersion) {
        return Refuse(error, "the book is of another version");
    }
    const uint64_t count = Get(bytes + 8, 4);
    // Dividing the size avoids multiplying a count read from the bytes. With 65 bytes, 45 / 20
    // gives 2, but the remainder of 5 still refuses a count of 2.
    if ((size - kBookHeaderBytes) / kBookEntryBytes != count ||
        (size - kBookHeaderBytes) % kBookEntryBytes != 0) {
        return Refuse(error, "the book's size does not match its number of entries");
    }
    const unsigned char* body = bytes + kBookHeaderBytes;
    if (Get(bytes + 12, 8) != Checksum(body, size - kBookHeaderBytes)) {
        return Refuse(error, "the book's checksum does not match its entries");
    }
    std::unique_ptr<BookEntry[]> entries(new (std::nothrow) BookEntry[count > 0 ? count : 1]);
    if (entries == nullptr) {
        return Refuse(error, "out of memory");
    }
    for (size_t i = 0; i < count; ++i) {
        entries[i] = GetEntry(body + i * kBookEntryBytes);
        const BookEntry& e = entries[i];
        // Intact bytes may still hold a bad entry: here an unknown flag, or a square held by both
        // sides.
        if ((e.flags & ~kBookFlags) != 0 || (e.board.player & e.board.opponent) != 0) {
            return Refuse(error, "a book entry is not a position");
        }
        // The comparison is strict, so a repeated key is refused as well.
        if (!Same(CanonicalBoard(e.board), e.board) ||
            (i > 0 && !Less(entries[i - 1].board, e.board))) {
            return Refuse(error, "the book's entries are out of order");
        }
    }
    book->entries_ = std::move(entries);
    book->count_ = count;
    return true;
}

std::string WriteBook(const OpeningBook& book) {
    const size_t size = kBookHeaderBytes + kBookEntryBytes * book.Size();
    std::string bytes;
    try {
        bytes.assign(size, '\0');
    } catch (const std::bad_alloc&) {
        return std::string();
    }
    unsigned char* at = reinterpret_cast<unsigned char*>(&bytes[0]);
    // The entries go in before the header because the checksum is taken over their finished bytes.
    // A book without entries still gives 20 bytes, so an empty string can only mean failure.
    for (size_t i = 0; i < book.Size(); ++i) {
        PutEntry(at + kBookHeaderBytes + i * kBookEntryBytes, book.Entry(i));
    }
    std::copy(kMagic, kMagic + 4, at);
    Put(at + 4, kBookVersion, 4);
    Put(at + 8, book.Size(), 4);
    Put(at + 12, Checksum(at + kBookHeaderBytes, size - kBookHeaderBytes), 8);
    return bytes;
}

/*
 * Checks the opening book from its keys up to its move lists: the eight board symmetries and the
 * canonical form built on them, the byte format, lookup by position, and the moves offered with
 * their values. Entries are made with canonical boards, gathered into a book by Assign, then
 * written to bytes, read back or queried. The refusal cases start from one valid byte string,
 * damage a copy and expect both a named reason and a target book left as it was. Damage meant to
 * get past the checksum has to be followed by a new checksum.
 */
#include "ai/search/opening_book.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/ai/search/random_position.h"

namespace {

// Symmetry `index` by coordinates: the transpose first, then the rows
// upside down, then the columns mirrored, as the bits should move.
int MovedSquare(int square, int index) {
    // The order of the three steps matters. With index 3, square 19 (column 3, row 2) is
    // transposed to column 2, row 3, then flipped to row 4, giving 34; flipping first would end at
    // 29.
    int column = ColumnOf(square);
    int row = RowOf(square);
    if ((index & 1) != 0) {
        std::swap(column, row);
    }
    if ((index & 2) != 0) {
        row = 7 - row;
    }
    if ((index & 4) != 0) {
        column = 7 - column;
    }
    return SquareAt(column, row);
}

TEST(BookSymmetry, EachTransformMovesEverySquareAsItsCoordinatesSay) {
    for (int index = 0; index < kBoardSymmetries; ++index) {
        for (int s = 0; s < 64; ++s) {
            // The squares s and 63 - s are never the same, since their sum is odd, so the two
            // sides stay disjoint and each is checked on its own.
            const Bitboard moved = TransformBoard(Bitboard{Bit(s), Bit(63 - s)}, index);
            EXPECT_EQ(moved.player, Bit(MovedSquare(s, index))) << "symmetry " << index << " " << s;
            EXPECT_EQ(moved.opponent, Bit(MovedSquare(63 - s, index)));
        }
    }
}

TEST(BookSymmetry, TheEightTransformsOfAPositionShareOneCanonicalFormAmongThem) {
    std::mt19937 rng(5);
    for (int empties : {59, 50, 40, 30}) {
        const Bitboard b = RandomBitboard(&rng, empties);
        const Bitboard key = CanonicalBoard(b);
        bool among = false;
        for (int i = 0; i < kBoardSymmetries; ++i) {
            const Bitboard t = TransformBoard(b, i);
            const Bitboard k = CanonicalBoard(t);
            EXPECT_EQ(k.player, key.player) << empties << " empties, symmetry " << i;
            EXPECT_EQ(k.opponent, key.opponent);
            // The canonical form is the least of the eight, compared by the player's bits first
            // and by the opponent's only on a tie.
            EXPECT_TRUE(key.player < t.player ||
                        (key.player == t.player && key.opponent <= t.opponent));
            // Being no greater than each transform isn't enough: the key must also be one of them,
            // or a constant zero would pass.
            among = among || (t.player == key.player && t.opponent == key.opponent);
        }
        EXPECT_TRUE(among);
    }
}

// Value and depth are narrowed to 16 and 8 bits, so callers must pass numbers that fit.
BookEntry MakeEntry(const Bitboard& b, int value, int depth, uint8_t flags) {
    BookEntry e;
    e.board = CanonicalBoard(b);
    e.value = static_cast<int16_t>(value);
    e.depth = static_cast<uint8_t>(depth);
    e.flags = flags;
    return e;
}

// The player holds squares 28 and 35, the opponent 27 and 36. Playing 19 therefore turns 27, which
// is the move used for the child position below.
const Bitboard kStart{0x0000000810000000ull, 0x0000001008000000ull};

// The start, its one child under the symmetries, and a few random positions.
std::vector<BookEntry> SomeEntries() {
    std::vector<BookEntry> entries{
        MakeEntry(kStart, -25, 19, kBookInterior),
        MakeEntry(Play(kStart, 19, Flips(19, kStart.player, kStart.opponent)), 25, 18, 0)};
    std::mt19937 rng(9);
    // The values run -6400, 3207, -1596, 805, so both signs and numbers wider than one byte go
    // through the format.
    int value = -6400;
    for (int empties : {44, 30, 20, 12}) {
        entries.push_back(MakeEntry(RandomBitboard(&rng, empties), value, empties,
                                    empties <= 20 ? kBookExact : kBookPending));
        value = -value / 2 + 7;
    }
    return entries;
}

OpeningBook MakeBook(const std::vector<BookEntry>& entries) {
    OpeningBook book;
    EXPECT_TRUE(book.Assign(entries.data(), entries.size()));
    return book;
}

TEST(OpeningBookFormat, WrittenAndReadBackItHoldsTheSameEntriesInTwentyBytesEach) {
    const std::vector<BookEntry> entries = SomeEntries();
    const std::string bytes = WriteBook(MakeBook(entries));
    EXPECT_EQ(bytes.size(), 20 + 20 * entries.size());
    EXPECT_EQ(bytes.compare(0, 4, "SVBK"), 0);
    OpeningBook read;
    std::string error;
    ASSERT_TRUE(
        ReadBook(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &read, &error))
        << error;
    ASSERT_EQ(read.Size(), entries.size());
    for (const BookEntry& e : entries) {
        BookEntry found;
        ASSERT_TRUE(read.Find(e.board, &found));
        EXPECT_EQ(found.value, e.value);
        EXPECT_EQ(found.depth, e.depth);
        EXPECT_EQ(found.flags, e.flags);
    }
    // Writing the book that was read must give identical bytes, which also covers anything the
    // field checks above pass over.
    EXPECT_EQ(WriteBook(read), bytes);
}

TEST(OpeningBookFormat, AnEmptyBookIsItsHeaderAlone) {
    const std::string bytes = WriteBook(OpeningBook());
    // The target starts with entries, so reading an empty book has to replace them, not merely add
    // nothing.
    OpeningBook read = MakeBook(SomeEntries());
    std::string error;
    ASSERT_EQ(bytes.size(), kBookHeaderBytes);
    EXPECT_TRUE(ReadBook(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &read,
                         &error));
    EXPECT_EQ(read.Size(), 0u);
}

constexpr size_t kSecondEntry = kBookHeaderBytes + kBookEntryBytes;

// Sets the checksum again, so that only the fault the case makes is left.
void Reseal(std::string* bytes) {
    // This is the 64-bit FNV-1a hash over the entries alone, stored low byte first in header bytes
    // 12 to 19. The cast to unsigned char keeps bytes from 0x80 up from being sign-extended into
    // the high bits of the hash.
    uint64_t h = 14695981039346656037ull;
    for (size_t i = kBookHeaderBytes; i < bytes->size(); ++i) {
        h = (h ^ static_cast<unsigned char>((*bytes)[i])) * 1099511628211ull;
    }
    for (int i = 0; i < 8; ++i) {
        (*bytes)[12 + static_cast<size_t>(i)] = static_cast<char>((h >> (8 * i)) & 0xFF);
    }
}

// The last entry's position in a symmetry other than its least.
void TurnLastEntry(std::string* bytes) {
    const size_t at = bytes->size() - kBookEntryBytes;
    Bitboard b;
    // Each side is stored low byte first, the player in bytes 0 to 7 of the entry and the opponent
    // in 8 to 15, so reading starts from the highest byte.
    for (int i = 7; i >= 0; --i) {
        b.player =
            b.player << 8 | static_cast<unsigned char>((*bytes)[at + static_cast<size_t>(i)]);
        b.opponent =
            b.opponent << 8 | static_cast<unsigned char>((*bytes)[at + 8 + static_cast<size_t>(i)]);
    }
    // Index 0 leaves the board as it is. A symmetric position can also be unchanged by other
    // indices, so the loop goes on to the first that alters it; it needs a position that at least
    // one symmetry changes.
    int index = 1;
    while (TransformBoard(b, index).player == b.player &&
           TransformBoard(b, index).opponent == b.opponent) {
        ++index;
    }
    const Bitboard turned = TransformBoard(b, index);
    for (size_t i = 0; i < 8; ++i) {
        (*bytes)[at + i] = static_cast<char>((turned.player >> (8 * i)) & 0xFF);
        (*bytes)[at + 8 + i] = static_cast<char>((turned.opponent >> (8 * i)) & 0xFF);
    }
    Reseal(bytes);
}

TEST(OpeningBookFormat, BytesThatAreNotAWholeBookAreRefusedWithTheirFaultNamed) {
    const std::string whole = WriteBook(MakeBook(SomeEntries()));
    const struct {
        const char* fault;
        std::function<void(std::string*)> damage;
        // Text that must occur somewhere in the error message.
        const char* reason;
    } cases[] = {
        {"a byte of an entry changed", [](std::string* b) { (*b)[30] ^= 0x10; }, "checksum"},
        {"the checksum changed", [](std::string* b) { (*b)[19] ^= 1; }, "checksum"},
        {"the last byte cut", [](std::string* b) { b->pop_back(); }, "size"},
        {"an entry too many", [](std::string* b) { b->append(20, '\0'); }, "size"},
        {"the header cut", [](std::string* b) { b->resize(kBookHeaderBytes - 1); }, "header"},
        {"another version", [](std::string* b) { (*b)[4] = 2; }, "version"},
        {"another magic", [](std::string* b) { (*b)[3] = 'C'; }, "SVBK"},
        {"two entries swapped",
         [](std::string* b) {
             const std::string first = b->substr(kBookHeaderBytes, kBookEntryBytes);
             b->replace(kBookHeaderBytes, kBookEntryBytes,
                        b->substr(kSecondEntry, kBookEntryBytes));
             b->replace(kSecondEntry, kBookEntryBytes, first);
             // Without this the stale checksum would be a second fault, and the order of the
             // entries might not be the one reported.
             Reseal(b);
         },
         "order"},
        {"an entry's position turned", TurnLastEntry, "order"},
        {"a flag unknown",
         [](std::string* b) {
             (*b)[kBookHeaderBytes + 19] = 8;
             // The flags are the last of an entry's 20 bytes, at offset 19.
             Reseal(b);
         },
         "not a position"},
    };
    for (const auto& c : cases) {
        std::string bytes = whole;
        c.damage(&bytes);
        // A one-entry book, unlike the six entries in the bytes, shows whether a refused read
        // touched its target.
        OpeningBook book = MakeBook({MakeEntry(kStart, 1, 2, 0)});
        std::string error;
        EXPECT_FALSE(ReadBook(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                              &book, &error))
            << c.fault;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.fault << ": " << error;
        EXPECT_EQ(book.Size(), 1u) << c.fault << ": the book changed";
    }
}

TEST(OpeningBookFind, EverySymmetryOfAPositionFindsItsEntryAndOthersNone) {
    const std::vector<BookEntry> entries = SomeEntries();
    const OpeningBook book = MakeBook(entries);
    for (const BookEntry& e : entries) {
        for (int i = 0; i < kBoardSymmetries; ++i) {
            BookEntry found;
            ASSERT_TRUE(book.Find(TransformBoard(e.board, i), &found)) << "symmetry " << i;
            EXPECT_EQ(found.value, e.value);
        }
        // One disc more: no entry's position in any symmetry.
        const uint64_t empty = Empties(e.board);
        BookEntry found;
        // The expression empty & (0 - empty) keeps only the lowest empty square: 10100 in binary
        // gives 00100. The start with a disc added has five discs like its child, but split 3 and
        // 2 instead of 4 and 1, so the two can't match.
        EXPECT_FALSE(
            book.Find(Bitboard{e.board.player | (empty & (0 - empty)), e.board.opponent}, &found));
    }
}

TEST(OpeningBookFind, TheSameKeyTwiceIsNoBook) {
    // MakeEntry reduces both boards to the same key, so these clash although their values differ.
    const std::vector<BookEntry> twice{MakeEntry(kStart, 1, 1, 0),
                                       MakeEntry(TransformBoard(kStart, 3), 2, 1, 0)};
    OpeningBook book = MakeBook({MakeEntry(kStart, 1, 2, 0)});
    EXPECT_FALSE(book.Assign(twice.data(), twice.size()));
    EXPECT_EQ(book.Size(), 1u);
}

TEST(OpeningBookMoves, EachMoveWithAValuedChildHasTheChildsValueNegated) {
    // The start's four moves lead to one position under the symmetries.
    const struct {
        uint8_t childFlags;
        int moves;
    } cases[] = {{0, 4}, {kBookExact, 4}, {kBookPending, 0}};
    // A child that is only pending yields no move, even though the parent itself has an entry.
    for (const auto& c : cases) {
        const Bitboard child = Play(kStart, 19, Flips(19, kStart.player, kStart.opponent));
        const OpeningBook book = MakeBook(
            {MakeEntry(kStart, -30, 5, kBookInterior), MakeEntry(child, 30, 4, c.childFlags)});
        BookMove moves[kMaxMoves];
        ASSERT_EQ(book.Moves(kStart, moves), c.moves) << int{c.childFlags};
        for (int i = 0; i < c.moves; ++i) {
            EXPECT_EQ(moves[i].value, -30);
            // A move that turns at least one disc is legal on the board that was asked about, not
            // just on the stored form of it.
            EXPECT_NE(Flips(moves[i].square, kStart.player, kStart.opponent), 0u);
        }
    }
}

TEST(OpeningBookMoves, APositionWithoutAMoveHasThePassWhenTheBookHoldsWhatFollows) {
    // The side to move's c1 brackets nothing; the other side's d1 turns it.
    const Bitboard b{Bit(SquareAt(2, 0)), Bit(SquareAt(0, 0)) | Bit(SquareAt(1, 0))};
    ASSERT_EQ(LegalMoves(b.player, b.opponent), 0u);
    // Only the position after the pass is stored, so the answer of 700 has to come from negating
    // that entry's -700.
    const OpeningBook book = MakeBook({MakeEntry(Passed(b), -700, 3, 0)});
    BookMove moves[kMaxMoves];
    ASSERT_EQ(book.Moves(b, moves), 1);
    EXPECT_EQ(moves[0].square, kPass);
    EXPECT_EQ(moves[0].value, 700);
    // With nothing stored for the position after it, even a forced pass is left out.
    EXPECT_EQ(OpeningBook().Moves(b, moves), 0);
}

}  // namespace

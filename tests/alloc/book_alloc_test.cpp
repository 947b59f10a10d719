// The opening book under scarce memory: a book it cannot hold is refused,
// and the book it had stays as it was.
#include <gtest/gtest.h>

#include <string>

#include "ai/search/opening_book.h"
#include "tests/support/alloc_sweep.h"
#include "tests/support/failing_alloc.h"

namespace {

BookEntry Entry(const Bitboard& b, int value) {
    BookEntry e;
    e.board = CanonicalBoard(b);
    e.value = static_cast<int16_t>(value);
    return e;
}

const Bitboard kStart{0x0000000810000000ull, 0x0000001008000000ull};

TEST(BookAlloc, ABookWithoutMemoryIsRefusedAndTheOldOneKept) {
    const BookEntry entries[] = {Entry(kStart, 5), Entry(Passed(Bitboard{1, 2}), -5)};
    OpeningBook source;
    ASSERT_TRUE(source.Assign(entries, 2));
    const std::string bytes = WriteBook(source);
    const uint64_t clean = failing_alloc::Sweep([&](uint64_t n) {
        OpeningBook book;
        // One entry to begin with, so that the size tells the books apart: 1 is the old book kept,
        // 2 a new one taken in.
        ASSERT_TRUE(book.Assign(entries, 1));
        std::string error;
        failing_alloc::FailAt(n);
        const bool read = ReadBook(reinterpret_cast<const unsigned char*>(bytes.data()),
                                   bytes.size(), &book, &error);
        const bool assigned = book.Assign(entries, 2);
        // Read before the checks, while the count still covers just the read and the second
        // Assign; Suspend then keeps the checks' own allocations from being refused.
        const bool failed = failing_alloc::Failed();
        const failing_alloc::Suspend checks;
        if (!read) {
            EXPECT_EQ(error, "out of memory");
        }
        // Either success leaves two entries, so the old single entry must remain only when both
        // calls were refused.
        EXPECT_EQ(book.Size(), assigned || read ? 2u : 1u) << n;
        EXPECT_EQ(read && assigned, !failed) << n;
    });
    // A clean run allocates twice in all, across ReadBook and Assign.
    EXPECT_EQ(clean, 2u);
}

}  // namespace

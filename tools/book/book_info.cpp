/*
 * Turns a book into text for a person to read. DescribeBook counts over all the entries in one
 * pass, and DescribePosition looks up a single board and lists its moves. Discs and Kind format
 * the value and the flags of an entry.
 */
#include "tools/book/book_info.h"

#include <algorithm>
#include <cstdio>

#include "ai/search/score_scale.h"

namespace {

std::string Discs(int value) {
    char text[32];
    // The plus sign is always printed, so that a value reads as a lead or a deficit: at 100 to the
    // disc, 150 gives +1.50 and -25 gives -0.25.
    std::snprintf(text, sizeof(text), "%+.2f", static_cast<double>(value) / kDiscValue);
    return text;
}

std::string Kind(const BookEntry& e) {
    std::string kind = (e.flags & kBookInterior) != 0 ? "interior" : "leaf";
    if ((e.flags & kBookExact) != 0) {
        kind += ", exact";
    }
    if (!e.Valued()) {
        kind += ", not valued yet";
    }
    return kind;
}

}  // namespace

std::string DescribeBook(const OpeningBook& book, size_t bytes) {
    size_t interior = 0, pending = 0, exact = 0;
    int deepest = 0;
    for (size_t i = 0; i < book.Size(); ++i) {
        const BookEntry& e = book.Entry(i);
        interior += (e.flags & kBookInterior) != 0 ? 1 : 0;
        pending += e.Valued() ? 0 : 1;
        exact += (e.flags & kBookExact) != 0 ? 1 : 0;
        // A board of 12 discs is at ply 8. Passes place no disc and so do not count.
        deepest = std::max(deepest, PopCount(e.board.player | e.board.opponent) - 4);
    }
    char text[256];
    std::snprintf(text, sizeof(text),
                  "%zu bytes, %zu entries: %zu interior, %zu leaves (%zu not valued yet), %zu "
                  "exact\ndeepest ply %d\n",
                  bytes, book.Size(), interior, book.Size() - interior, pending, exact, deepest);
    return text;
}

std::string DescribePosition(const OpeningBook& book, const PositionLine& position) {
    BookEntry e;
    if (!book.Find(position.board, &e)) {
        return "the position is not in the book\n";
    }
    // An entry without a value still prints its value field; the words from Kind are what tell the
    // reader not to rely on it.
    std::string text =
        "value " + Discs(e.value) + " (depth " + std::to_string(e.depth) + ", " + Kind(e) + ")\n";
    BookMove moves[kMaxMoves];
    const int count = book.Moves(position.board, moves);
    // The stable sort leaves moves of equal value in the order the book gave them, so the same
    // book prints the same text.
    std::stable_sort(moves, moves + count,
                     [](const BookMove& a, const BookMove& b) { return a.value > b.value; });
    for (int i = 0; i < count; ++i) {
        text += SquareName(moves[i].square) + " " + Discs(moves[i].value) + "\n";
    }
    return text;
}

/*
 * Feeds a transcript's output bytewise through one reader to collect its boards, and alters single
 * squares to make variants.
 */
#include "tests/tty/game_pictures.h"

#include <cstddef>

#include "tests/support/transcript.h"
#include "tty/board_reader.h"

std::string TranscriptOutput(const std::string& name) {
    return LoadTranscript(std::string(SORVELT_TRANSCRIPTS) + "/" + name + ".txt").output;
}

std::vector<Board> PicturesOf(const std::string& utf8) {
    BoardReader reader;
    std::vector<Board> pictures;
    for (const char byte : utf8) {
        if (reader.Take(byte)) {
            pictures.push_back(reader.Picture());
        }
    }
    return pictures;
}

// The board comes by value, so the caller's picture stays as it was.
Board With(Board board, const std::string& square, Disc disc) {
    board[static_cast<size_t>(SquareOf(square))] = disc;
    return board;
}

int SquareOf(const std::string& square) {
    // Needs a to h, then 1 to 8: "c4" gives 8 * 3 + 2 = 26.
    return 8 * (square[1] - '1') + (square[0] - 'a');
}

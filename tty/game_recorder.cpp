/*
 * Decodes each piece of output, hands it byte by byte to the board reader, and writes the whole
 * transcript again whenever a picture changes the moves.
 */
#include "tty/game_recorder.h"

#include <cerrno>

#include "tty/complaint.h"

namespace {

// What one read of the game's output can become, and the longest transcript.
constexpr size_t kLongestUtf8 = 3 * 4096;
// Sixty moves of two characters each and a line feed: 121 bytes.
constexpr size_t kLongestText = 2 * 60 + 1;

}  // namespace

GameRecorder::GameRecorder(TranscriptFile* file) : file_(file) {
    utf8_.reserve(kLongestUtf8);
    text_.reserve(kLongestText);
}

void GameRecorder::Take(const char* bytes, size_t size) {
    utf8_.clear();
    decoder_.Decode(bytes, size, &utf8_);
    for (const char byte : utf8_) {
        if (!reader_.Take(byte) || !builder_.Add(reader_.Picture())) {
            continue;
        }
        builder_.WriteText(&text_);
        if (!file_->Write(text_) && !complained_) {
            Complain("cannot write the transcript", file_->Path().c_str(), errno);
            complained_ = true;
        }
    }
}

#ifndef SORVELT_TTY_GAME_RECORDER_H
#define SORVELT_TTY_GAME_RECORDER_H

#include <cstddef>
#include <string>

#include "tty/board_reader.h"
#include "tty/cp932_decoder.h"
#include "tty/transcript_builder.h"
#include "tty/transcript_file.h"

// Follows the game's output, its code page 932 bytes as the game wrote them,
// and keeps the transcript of the game in the file. The first write that
// fails is said on standard error; the game goes on, and so do the writes.
class GameRecorder {
  public:
    explicit GameRecorder(TranscriptFile* file);

    // False when the C library has no conversion from code page 932.
    bool IsOpen() const { return decoder_.IsOpen(); }

    void Take(const char* bytes, size_t size);

  private:
    Cp932Decoder decoder_;
    BoardReader reader_;
    TranscriptBuilder builder_;
    TranscriptFile* file_;
    bool complained_ = false;
    std::string utf8_;
    std::string text_;
};

#endif

#ifndef SORVELT_TTY_TRANSCRIPT_FILE_H
#define SORVELT_TTY_TRANSCRIPT_FILE_H

#include <string>

// The file that holds the game's transcript, rewritten whole whenever it
// changes, so that a game cut short leaves the moves it had. A pipe or a
// device, which cannot be rewritten, gets each new text after the last.
class TranscriptFile {
  public:
    TranscriptFile() = default;
    ~TranscriptFile();
    TranscriptFile(const TranscriptFile&) = delete;
    TranscriptFile& operator=(const TranscriptFile&) = delete;

    // Makes the file, or empties the one there; 0, or the error number.
    int Create(const std::string& path);

    // False, with errno, when the text cannot be written whole.
    bool Write(const std::string& text);

    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    int fd_ = -1;
    bool rewritable_ = false;
};

#endif

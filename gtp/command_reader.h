#ifndef SORVELT_GTP_COMMAND_READER_H
#define SORVELT_GTP_COMMAND_READER_H

#include <cstddef>
#include <cstdio>

// The longest command line kept, line feed excluded. The longest command
// (an id, the setup command with its 64 squares and a colour) needs about
// 100 bytes; the rest is room for blanks and comments.
constexpr size_t kMaxCommandLine = 1024;

// Where the bytes of the commands come from.
class ByteSource {
  public:
    static constexpr int kEnd = -1;
    static constexpr int kFailed = -2;
    virtual ~ByteSource() = default;
    // The next byte (0..255), kEnd or kFailed.
    virtual int Next() = 0;
};

class FileByteSource final : public ByteSource {
  public:
    explicit FileByteSource(std::FILE* file) : file_(file) {}
    int Next() override;

  private:
    std::FILE* file_;
};

enum class ReadResult {
    kLine,    // a command line, maybe cut off (see tooLong)
    kEnd,     // the input ended before a new line began
    kFailed,  // the input could not be read
};

// One line of commands at a time, as the protocol cleans it: control bytes
// but the tab dropped, a tab made a space, a comment from '#' on dropped.
// Lines that are then blank are skipped. A last line without a line feed
// still counts.
class CommandReader {
  public:
    explicit CommandReader(ByteSource* source) : source_(source) {}

    // On kLine, line() holds the cleaned line. When the line was longer than
    // kMaxCommandLine, it holds its first bytes and tooLong() is true: the
    // rest was read and dropped, never kept.
    ReadResult Read();
    char* line() { return line_; }
    bool tooLong() const { return tooLong_; }

  private:
    ByteSource* source_;
    char line_[kMaxCommandLine + 1] = {};
    bool tooLong_ = false;
};

#endif

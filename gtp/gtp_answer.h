#ifndef SORVELT_GTP_GTP_ANSWER_H
#define SORVELT_GTP_GTP_ANSWER_H

#include <cstddef>
#include <cstdint>

// The longest answer: the board picture and the command list need some 300
// bytes, a whole game's analysis some 1300, so this leaves room and no
// answer is ever cut short.
constexpr size_t kMaxAnswer = 2048;

// One answer as it goes out, in a buffer of its own: "=" or "?", the id,
// the text, and the empty line that ends it.
class GtpAnswer {
  public:
    void Clear() { size_ = 0; }
    void Append(const char* text);
    void Append(char c);
    void AppendNumber(long long value);
    // Two decimals; a value that rounds to nothing is 0.00, never -0.00.
    void AppendHundredths(double value);

    const char* data() const { return text_; }
    size_t size() const { return size_; }

  private:
    char text_[kMaxAnswer] = {};
    size_t size_ = 0;
};

// The whole answer to a command: "=" when it succeeded, "?" when not, the
// command's id when it had one (null when not), a space, the text and the
// empty line.
void FrameAnswer(bool success, const int64_t* id, const GtpAnswer& text, GtpAnswer* answer);

#endif

#ifndef SORVELT_TTY_CP932_DECODER_H
#define SORVELT_TTY_CP932_DECODER_H

#include <iconv.h>

#include <cstddef>
#include <string>

// Turns a stream of code page 932 bytes into UTF-8 as it arrives. Only whole
// characters come out: a lead byte at the end of one piece waits for its
// second byte in the next. A byte sequence that is not code page 932 comes
// out as U+FFFD, so that nothing disappears unnoticed.
class Cp932Decoder {
  public:
    Cp932Decoder();
    ~Cp932Decoder();
    Cp932Decoder(const Cp932Decoder&) = delete;
    Cp932Decoder& operator=(const Cp932Decoder&) = delete;

    // False when the C library has no conversion from code page 932.
    bool IsOpen() const;

    // Appends to utf8 every whole character of the held-back byte and bytes.
    void Decode(const char* bytes, size_t size, std::string* utf8);

    // The stream has ended: a lead byte still held back becomes U+FFFD.
    void Finish(std::string* utf8);

  private:
    iconv_t cd_;
    std::string held_;
};

#endif

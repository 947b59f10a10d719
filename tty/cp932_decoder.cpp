#include "tty/cp932_decoder.h"

#include <cerrno>

namespace {

const char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

const iconv_t kNoConversion = reinterpret_cast<iconv_t>(-1);

bool IsLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool IsTrailByte(unsigned char b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// How many bytes one refused character takes: a well-formed pair that has no
// character assigned is replaced as one; otherwise only the first byte goes,
// and the next one (often plain ASCII) gets its own chance.
size_t RefusedLength(const char* at, size_t left) {
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    return left >= 2 && IsLeadByte(b[0]) && IsTrailByte(b[1]) ? 2 : 1;
}

}  // namespace

Cp932Decoder::Cp932Decoder() : cd_(iconv_open("UTF-8", "CP932")) {}

Cp932Decoder::~Cp932Decoder() {
    if (cd_ != kNoConversion) {
        iconv_close(cd_);
    }
}

bool Cp932Decoder::IsOpen() const {
    return cd_ != kNoConversion;
}

void Cp932Decoder::Decode(const char* bytes, size_t size, std::string* utf8) {
    held_.append(bytes, size);
    char* in = held_.data();
    size_t left = held_.size();
    char out[1024];
    while (left > 0) {
        char* outAt = out;
        size_t room = sizeof out;
        const size_t done = iconv(cd_, &in, &left, &outAt, &room);
        utf8->append(out, static_cast<size_t>(outAt - out));
        if (done != static_cast<size_t>(-1)) {
            break;
        }
        if (errno == E2BIG) {
            continue;
        }
        if (errno == EINVAL && left < 2) {
            break;  // a lead byte whose second byte has not arrived yet
        }
        const size_t skip = RefusedLength(in, left);
        utf8->append(kReplacement);
        in += skip;
        left -= skip;
    }
    held_.erase(0, held_.size() - left);
}

void Cp932Decoder::Finish(std::string* utf8) {
    if (!held_.empty()) {
        utf8->append(kReplacement);
        held_.clear();
    }
}

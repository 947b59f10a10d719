// Feeds fuzzed bytes to sorvelt-gtp's command reader and session, as the
// program does, and checks every answer's form; at the end the board
// picture and the score must tell the same discs. The random player is
// seeded before every command, so an input that fails fails on every run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gtp/command_reader.h"
#include "gtp/gtp_answer.h"
#include "gtp/gtp_session.h"

namespace {

class MemorySource final : public ByteSource {
  public:
    MemorySource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    int Next() override { return next_ < size_ ? data_[next_++] : kEnd; }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t next_ = 0;
};

[[noreturn]] void Fault(const char* what, const GtpAnswer& answer) {
    std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(answer.size()), answer.data());
    std::abort();
}

// "=" or "?", an id, a space, a text without an empty line, the empty line.
void CheckForm(const GtpAnswer& answer) {
    const char* text = answer.data();
    const size_t size = answer.size();
    if (size < 4 || (text[0] != '=' && text[0] != '?') || text[size - 1] != '\n' ||
        text[size - 2] != '\n') {
        Fault("an answer out of form", answer);
    }
    size_t i = 1;
    while (i < size && text[i] >= '0' && text[i] <= '9') {
        ++i;
    }
    if (text[i] != ' ') {
        Fault("no space after the mark", answer);
    }
    for (; i + 2 < size; ++i) {
        if (text[i] == '\n' && text[i + 1] == '\n') {
            Fault("an empty line inside an answer", answer);
        }
    }
}

void Ask(GtpSession* session, const char* command, GtpAnswer* answer) {
    char line[64];
    std::snprintf(line, sizeof line, "%s", command);
    session->Answer(line, false, answer);
    CheckForm(*answer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GtpAnswer answer;
    GtpSession session;
    if (!session.IsReady()) {
        std::abort();
    }
    MemorySource source(data, size);
    CommandReader reader(&source);
    unsigned seed = 0;
    while (!session.QuitRequested() && reader.Read() == ReadResult::kLine) {
        const size_t length = std::strlen(reader.line());
        if (length > kMaxCommandLine) {
            std::abort();
        }
        std::srand(seed++);
        session.Answer(reader.line(), reader.tooLong(), &answer);
        CheckForm(answer);
    }
    Ask(&session, "showboard", &answer);
    // The rows of the picture: a row digit, then a space before every cell.
    int discs[2] = {0, 0};
    const char* text = answer.data();
    for (size_t i = 1; i + 2 < answer.size(); ++i) {
        if (text[i - 1] != '\n' || text[i] < '1' || text[i] > '8' || text[i + 1] != ' ') {
            continue;
        }
        for (size_t j = i + 1; j + 1 < answer.size() && text[j] == ' '; j += 2) {
            discs[0] += text[j + 1] == 'X';
            discs[1] += text[j + 1] == 'O';
        }
    }
    char expected[16];
    const int difference = discs[0] - discs[1];
    if (difference == 0) {
        std::snprintf(expected, sizeof expected, "= 0\n\n");
    } else {
        std::snprintf(expected, sizeof expected, "= %s+%d\n\n", difference > 0 ? "B" : "W",
                      difference > 0 ? difference : -difference);
    }
    Ask(&session, "final_score", &answer);
    if (answer.size() != std::strlen(expected) ||
        std::memcmp(answer.data(), expected, answer.size()) != 0) {
        Fault("a score that the board does not show", answer);
    }
    return 0;
}

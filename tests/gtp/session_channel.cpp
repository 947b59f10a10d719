/*
 * Runs the session on bytes held in memory: StringSource feeds the CommandReader, and AnswerAll
 * joins the answers.
 */
#include "tests/gtp/session_channel.h"

namespace {

class StringSource final : public ByteSource {
  public:
    explicit StringSource(const std::string& bytes) : bytes_(bytes) {}
    int Next() override {
        // The cast keeps bytes above 127 from becoming negative.
        return next_ < bytes_.size() ? static_cast<unsigned char>(bytes_[next_++]) : kEnd;
    }

  private:
    // Only a reference is kept, so the string must outlive the source.
    const std::string& bytes_;
    size_t next_ = 0;
};

}  // namespace

std::string AnswerAll(GtpSession* session, const std::string& bytes, bool* quit) {
    StringSource source(bytes);
    CommandReader reader(&source);
    GtpAnswer answer;
    std::string answers;
    // Quit is tested before reading, so lines after it get no answer.
    while (!session->QuitRequested() && reader.Read() == ReadResult::kLine) {
        session->Answer(reader.line(), reader.tooLong(), &answer);
        answers.append(answer.data(), answer.size());
    }
    if (quit != nullptr) {
        *quit = session->QuitRequested();
    }
    return answers;
}

bool SessionChannel::Exchange(const std::string& command, std::string* answer) {
    *answer = AnswerAll(&session_, command + "\n");
    // Without an answer, as after an earlier quit, the exchange fails.
    return !answer->empty();
}

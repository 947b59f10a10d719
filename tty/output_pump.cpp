#include "tty/output_pump.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "tty/width_padding.h"
#include "tty/write_all.h"

namespace {

// A board held back for its mark waits this long for its rest, which the game
// writes without pausing; a game that stops in the middle still shows it.
constexpr int kHeldBoardMs = 100;

}  // namespace

OutputPump::OutputPump(const Flow& output, const Flow& errors, int keysToGame, ReportFilter* filter)
    : output_(output), errors_(errors), keysToGame_(keysToGame), filter_(filter) {}

void OutputPump::SendTyped(const std::string& typed, bool open) {
    if (!WriteAll(keysToGame_, typed.data(), typed.size()) || !open) {
        CloseKeys();
    }
}

bool OutputPump::Run() {
    utf8_.reserve(3 * sizeof bytes_);
    marked_.reserve(3 * sizeof bytes_ + MoveMark::kLongestHeld + 16);
    shown_.reserve(2 * marked_.capacity());
    typed_.reserve(sizeof bytes_ + ReportFilter::kLongest);
    while (output_.from >= 0 || errors_.from >= 0) {
        pollfd ready[3] = {{output_.from, POLLIN, 0},
                           {errors_.from, POLLIN, 0},
                           {keysToGame_ >= 0 ? STDIN_FILENO : -1, POLLIN, 0}};
        const int polled = poll(ready, 3, PollTimeout());
        if (polled < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (polled == 0) {
            utf8_.clear();
            if (!Show(output_, true)) {
                return false;
            }
            continue;
        }
        if (ready[2].revents != 0) {
            RelayKeys();
        }
        // The game writes its output before a line on errors; both may be
        // waiting.
        if (ready[0].revents != 0 && !Forward(&output_)) {
            return false;
        }
        if (ready[1].revents != 0) {
            Forward(&errors_);
        }
    }
    return true;
}

void OutputPump::End() {
    for (Flow* flow : {&output_, &errors_}) {
        if (flow->from >= 0) {
            close(flow->from);
            flow->from = -1;
        }
    }
    CloseKeys();
}

// Passes on what the flow has, converted unless it has no decoder; false
// when writing it fails.
bool OutputPump::Forward(Flow* flow) {
    const ssize_t n = read(flow->from, bytes_, sizeof bytes_);
    if (n < 0 && errno == EINTR) {
        return true;
    }
    // Before the bytes reach the screen, so that the file is never behind it.
    if (flow->record != nullptr && n > 0) {
        flow->record->Take(bytes_, static_cast<size_t>(n));
    }
    if (flow->decoder == nullptr) {
        // Passed on as the game wrote it.
        if (n <= 0) {
            close(flow->from);
            flow->from = -1;
            return true;
        }
        return WriteAll(flow->to, bytes_, static_cast<size_t>(n));
    }
    utf8_.clear();
    if (n <= 0) {
        flow->decoder->Finish(&utf8_);
        close(flow->from);
        flow->from = -1;
    } else {
        flow->decoder->Decode(bytes_, static_cast<size_t>(n), &utf8_);
    }
    return Show(*flow, n <= 0);
}

// Writes the flow's utf8_ out, marked and padded as the flow wants; `ended`
// lets out what the mark holds back.
bool OutputPump::Show(const Flow& flow, bool ended) {
    const std::string* out = &utf8_;
    if (flow.mark != nullptr) {
        marked_.clear();
        flow.mark->Append(utf8_, &marked_);
        if (ended) {
            flow.mark->Release(&marked_);
        }
        out = &marked_;
    }
    if (flow.pad) {
        shown_.clear();
        AppendPadded(*out, &shown_);
        out = &shown_;
    }
    return WriteAll(flow.to, out->data(), out->size());
}

// Forever, or what is left of the wait for a held board's rest: keys typed
// meanwhile do not prolong it.
int OutputPump::PollTimeout() {
    if (output_.mark == nullptr || !output_.mark->Holding()) {
        timedBoard_ = 0;
        return -1;
    }
    const auto now = std::chrono::steady_clock::now();
    if (timedBoard_ != output_.mark->Boards()) {
        timedBoard_ = output_.mark->Boards();
        heldSince_ = now;
    }
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - heldSince_).count();
    return waited < kHeldBoardMs ? static_cast<int>(kHeldBoardMs - waited) : 0;
}

// Hands what was typed on to the game, without the terminal's reports.
void OutputPump::RelayKeys() {
    const ssize_t n = read(STDIN_FILENO, bytes_, sizeof bytes_);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
        return;
    }
    typed_.clear();
    if (n > 0) {
        filter_->Filter(bytes_, static_cast<size_t>(n), &typed_);
    } else {
        filter_->Finish(&typed_);
    }
    // A game that has stopped reading no longer needs the keys.
    if (!WriteAll(keysToGame_, typed_.data(), typed_.size()) || n <= 0) {
        CloseKeys();
    }
}

void OutputPump::CloseKeys() {
    if (keysToGame_ >= 0) {
        close(keysToGame_);
        keysToGame_ = -1;
    }
}

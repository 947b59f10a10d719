#include "tty/output_pump.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "tty/width_padding.h"
#include "tty/write_all.h"

OutputPump::OutputPump(const Flow& output, const Flow& errors, int keysToGame, ReportFilter* filter)
    : output_(output), errors_(errors), keysToGame_(keysToGame), filter_(filter) {}

void OutputPump::SendTyped(const std::string& typed, bool open) {
    if (!WriteAll(keysToGame_, typed.data(), typed.size()) || !open) {
        CloseKeys();
    }
}

bool OutputPump::Run() {
    utf8_.reserve(3 * sizeof bytes_);
    shown_.reserve(6 * sizeof bytes_);
    typed_.reserve(sizeof bytes_ + ReportFilter::kLongest);
    while (output_.from >= 0 || errors_.from >= 0) {
        pollfd ready[3] = {{output_.from, POLLIN, 0},
                           {errors_.from, POLLIN, 0},
                           {keysToGame_ >= 0 ? STDIN_FILENO : -1, POLLIN, 0}};
        if (poll(ready, 3, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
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
    const std::string* out = &utf8_;
    if (flow->pad) {
        shown_.clear();
        AppendPadded(utf8_, &shown_);
        out = &shown_;
    }
    return WriteAll(flow->to, out->data(), out->size());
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

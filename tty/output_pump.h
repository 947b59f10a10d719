#ifndef SORVELT_TTY_OUTPUT_PUMP_H
#define SORVELT_TTY_OUTPUT_PUMP_H

#include <chrono>
#include <cstddef>
#include <string>

#include "tty/cp932_decoder.h"
#include "tty/game_recorder.h"
#include "tty/move_mark.h"
#include "tty/report_filter.h"

// One of the game's streams on its way to ours.
struct Flow {
    int from;  // -1 once it has ended
    int to;
    Cp932Decoder* decoder;
    bool pad;
    MoveMark* mark;        // null: the converted text as it is
    GameRecorder* record;  // reads the bytes before they are passed on; may be null
};

// Copies the game's output (and its errors) to ours, converted, and with a
// relay the keys to the game. It owns the descriptors it is given: the
// flows' read ends and the keys' way to the game, each closed once it ends
// and the rest when the pump goes.
class OutputPump {
  public:
    // keysToGame -1 and filter null: the game reads our standard input itself.
    OutputPump(const Flow& output, const Flow& errors, int keysToGame, ReportFilter* filter);
    ~OutputPump() { End(); }
    OutputPump(const OutputPump&) = delete;
    OutputPump& operator=(const OutputPump&) = delete;

    // Hands on what was typed before the game ran; `open` false when that
    // ended the input.
    void SendTyped(const std::string& typed, bool open);

    // Until the game's streams end; false when our standard output fails.
    // Lines on standard error that cannot be written are let go.
    bool Run();

    // Closes every descriptor still open: a game that still writes then
    // fails instead of blocking.
    void End();

  private:
    bool Forward(Flow* flow);
    bool Show(const Flow& flow, bool ended);
    int PollTimeout();
    void RelayKeys();
    void CloseKeys();

    Flow output_;
    Flow errors_;
    int keysToGame_;  // -1 once it is closed
    ReportFilter* filter_;
    unsigned timedBoard_ = 0;  // the held board whose wait runs; 0 for none
    std::chrono::steady_clock::time_point heldSince_;
    // Their room is taken before the pumping starts, so that it grows no more.
    char bytes_[4096];
    std::string utf8_;
    std::string marked_;
    std::string shown_;
    std::string typed_;
};

#endif

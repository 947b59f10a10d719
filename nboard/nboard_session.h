#ifndef SORVELT_NBOARD_NBOARD_SESSION_H
#define SORVELT_NBOARD_NBOARD_SESSION_H

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

#include "coach/search_tools.h"
#include "nboard/line_output.h"
#include "records/game_record.h"

// How long the analysis looks at each position; the tests shorten it.
struct NboardSettings {
    int exactEmpties = 24;  // hints and analysis solve exactly from here down
    double analysisSeconds = 0.5;
};

// One GUI's game through the NBoard protocol: the game as the GUI set it and
// played it on, the depth and the contempt it chose; each command line gets
// its lines, written before the next one is read. A search ends early once
// the stop flag is set.
class NboardSession {
  public:
    // The tools must be prepared; one search at a time uses them.
    NboardSession(SearchTools* tools, LineOutput* out, const std::atomic<bool>* stop,
                  const NboardSettings& settings = NboardSettings());

    void Answer(const std::string& line);
    // A line too long to be kept.
    void AnswerTooLong();

    // Whether the line, arriving during a search, ends it: a GUI that pings
    // or changes the game no longer wants the search's answer.
    static bool Interrupts(const std::string& line);

    const GameRecord& Game() const { return game_; }
    int Depth() const { return depth_; }
    long Contempt() const { return contempt_; }

    struct Command {
        const char* name;  // the first word, or "set" and the second
        void (NboardSession::*run)(const std::string& args);
    };

  private:
    // The commands of the table.
    void Hello(const std::string& args);
    void SetDepth(const std::string& args);
    void SetGame(const std::string& args);
    void SetContempt(const std::string& args);
    void Move(const std::string& args);
    void Hint(const std::string& args);
    void Go(const std::string& args);
    void Ping(const std::string& args);
    void Learn(const std::string& args);
    void Analyze(const std::string& args);

    PositionLine Position() const;
    bool Stopped() const { return stop_ != nullptr && stop_->load(); }
    void Status(const std::string& text) { out_->Line("status " + text); }
    using Clock = std::chrono::steady_clock;
    Clock::time_point Thinking();
    void Done(uint64_t nodes, Clock::time_point start);

    static const Command kCommands[];

    SearchTools* tools_;
    LineOutput* out_;
    const std::atomic<bool>* stop_;
    NboardSettings settings_;
    GameRecord game_;
    int depth_ = 12;
    long contempt_ = 0;
};

#endif

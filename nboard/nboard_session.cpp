/*
 * Answers the NBoard protocol for one game record. Answer splits a line into name and arguments
 * and calls the matching handler from kCommands; handlers either change the record and settings or
 * search the position at the record's end. Searches share one pattern: Thinking announces the work
 * and starts the timing, result lines follow, and Done reports the nodes and clears the status.
 * The stop flag is handed to each search, and Interrupts tells the caller which lines should raise
 * it.
 */
#include "nboard/nboard_session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "coach/game_analysis.h"
#include "coach/move_advisor.h"
#include "nboard/line_input.h"
#include "nboard/move_time.h"
#include "nboard/nboard_text.h"
#include "records/record_formats.h"
#include "records/record_play.h"

namespace {

// SetDepth's refusal text spells this limit out as 60, so the two must change together.
constexpr int kDeepest = 60;
// A draw's worth is asked in hundredths of a disc; a whole board is 64 discs.
constexpr long kMostContempt = 6400;

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

// The word that starts at `from`, and where the text after it begins.
std::string WordAt(const std::string& line, size_t* from) {
    while (*from < line.size() && Blank(line[*from])) {
        ++*from;
    }
    const size_t start = *from;
    while (*from < line.size() && !Blank(line[*from])) {
        ++*from;
    }
    return line.substr(start, *from - start);
}

std::string Trimmed(const std::string& text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && Blank(text[first])) {
        ++first;
    }
    while (last > first && Blank(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

// The command's name and its arguments: "set" names its setting in its
// second word.
std::string NameOf(const std::string& line, std::string* args) {
    // "set depth 12" gives the name "set depth" and the arguments "12"; "hint 4" gives "hint" and
    // "4". A bare "set" becomes "set " with a trailing blank, which matches no command.
    size_t at = 0;
    std::string name = WordAt(line, &at);
    if (name == "set") {
        name += " " + WordAt(line, &at);
    }
    *args = Trimmed(line.substr(at));
    return name;
}

// An exact result is shown as 100% in place of its depth.
std::string DepthText(const MoveHint& hint) {
    return hint.exact ? "100%" : std::to_string(hint.depth);
}

std::string SearchLine(const std::string& move, double value, const MoveHint& hint) {
    return "search " + move + " " + DiscText(value) + " 0 " + DepthText(hint);
}

bool HasMove(const Bitboard& b) {
    return LegalMoves(b.player, b.opponent) != 0;
}

}  // namespace

// The names must be spelt as NameOf builds them: a setting has exactly one blank after "set",
// however many the line had. Case counts.
const NboardSession::Command NboardSession::kCommands[] = {
    {"nboard", &NboardSession::Hello},
    {"set depth", &NboardSession::SetDepth},
    {"set game", &NboardSession::SetGame},
    {"set contempt", &NboardSession::SetContempt},
    {"move", &NboardSession::Move},
    {"hint", &NboardSession::Hint},
    {"go", &NboardSession::Go},
    {"ping", &NboardSession::Ping},
    {"learn", &NboardSession::Learn},
    {"analyze", &NboardSession::Analyze},
};

// The tools, the output and the stop flag are kept as pointers, so they must outlive the session.
// Until a game is set, the record is the start position without moves.
NboardSession::NboardSession(SearchTools* tools, LineOutput* out, const std::atomic<bool>* stop,
                             const NboardSettings& settings)
    : tools_(tools), out_(out), stop_(stop), settings_(settings) {
    game_.start = StartPosition();
}

void NboardSession::Answer(const std::string& line) {
    std::string args;
    const std::string name = NameOf(line, &args);
    for (const Command& command : kCommands) {
        if (name == command.name) {
            (this->*command.run)(args);
            return;
        }
    }
    // A command of a later version of the protocol, or none: the GUI
    // expects nothing.
}

void NboardSession::AnswerTooLong() {
    Status("a line longer than " + std::to_string(kMaxCommandLine) + " bytes was left out");
}

// Static and free of session state, so a reader's thread can call it while another thread is
// inside Answer. It shares NameOf with Answer, so both see the same command in a line.
bool NboardSession::Interrupts(const std::string& line) {
    std::string args;
    const std::string name = NameOf(line, &args);
    return name == "ping" || name == "move" || name == "set game";
}

// Replays the whole record at each call; the last position is the one after all moves, or the
// start when there are none.
PositionLine NboardSession::Position() const {
    return RecordPositions(game_).back();
}

// The status line goes out before the time is taken, so writing it is not counted as search time.
NboardSession::Clock::time_point NboardSession::Thinking() {
    Status("Sorvelt is thinking");
    return Clock::now();
}

void NboardSession::Done(uint64_t nodes, Clock::time_point start) {
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    char text[64];
    // The cast makes the count fit %llu on every platform, since uint64_t may be a different type
    // of the same size.
    std::snprintf(text, sizeof text, "nodestats %llu %.3f", static_cast<unsigned long long>(nodes),
                  seconds);
    out_->Line(text);
    // The bare word empties the status that Thinking set.
    out_->Line("status");
}

void NboardSession::Hello(const std::string&) {
    out_->Line("set myname Sorvelt " SORVELT_VERSION);
}

void NboardSession::SetDepth(const std::string& args) {
    long depth = 0;
    if (!ParseWhole(args, &depth) || depth < 1 || depth > kDeepest) {
        Status("the depth must be a number from 1 to 60, not \"" + args + "\"");
        return;
    }
    depth_ = static_cast<int>(depth);
}

void NboardSession::SetGame(const std::string& args) {
    // Read into a local record, so that text that fails to read leaves the current game in place.
    GameRecord game;
    std::string error;
    if (!ReadGgf(args, 1, &game, &error)) {
        Status("the game was not set: " + error);
        return;
    }
    game_ = game;
}

void NboardSession::SetContempt(const std::string& args) {
    long contempt = 0;
    if (!ParseWhole(args, &contempt) || contempt < -kMostContempt || contempt > kMostContempt) {
        Status("the contempt must be a number of hundredths of a disc, not \"" + args + "\"");
        return;
    }
    contempt_ = contempt;
}

void NboardSession::Move(const std::string& args) {
    RecordMove move;
    if (!ParseMoveText(args, &move)) {
        Status("\"" + args + "\" is not a move");
        return;
    }
    PositionLine at = Position();
    // AppendPly works on copies of the position and the moves; game_ takes the new list only when
    // the ply is accepted. A refused move after 12 played ones is reported as number 13.
    std::vector<RecordMove> moves = game_.moves;
    const PlyFault fault = AppendPly(move, false, &at, &moves);
    if (fault != PlyFault::kNone) {
        Status("the move was not played: " +
               DescribePlyFault(fault, static_cast<int>(game_.moves.size()) + 1, move.square, at));
        return;
    }
    game_.moves = moves;
}

void NboardSession::Hint(const std::string& args) {
    long count = 0;
    if (!ParseWhole(args, &count) || count < 1) {
        Status("hint wants a number of moves, not \"" + args + "\"");
        return;
    }
    Bitboard b = Position().board;
    // A side that must pass has one move; its value is the other side's
    // position seen from the passer.
    const bool passes = !HasMove(b);
    // The search runs on the position after the pass, where the values belong to the other side. A
    // value of +4 there is therefore sent as -4 for "PA". When the other side cannot move either,
    // the game is over and no line is sent.
    if (passes) {
        b = Passed(b);
        if (!HasMove(b)) {
            return;
        }
        count = 1;
    }
    AdviceSettings settings;
    settings.depth = depth_;
    settings.exactEmpties = settings_.exactEmpties;
    settings.stop = stop_;
    MoveAdvisor advisor(settings, tools_);
    const Clock::time_point start = Thinking();
    // The count is capped while still a long, so a huge request cannot overflow the int.
    advisor.Hints(b, static_cast<int>(std::min<long>(count, kMaxMoves)),
                  [&](const std::vector<MoveHint>& best) {
                      for (const MoveHint& hint : best) {
                          out_->Line(passes ? SearchLine("PA", -hint.value, hint)
                                            : SearchLine(MoveName(hint.move), hint.value, hint));
                      }
                  });
    Done(advisor.Nodes(), start);
}

void NboardSession::Go(const std::string&) {
    const PositionLine at = Position();
    if (GameOver(at)) {
        Status("the game is over");
        return;
    }
    // GameOver was ruled out above, so no move here means a forced pass. It is answered without a
    // search, and so without status or node lines.
    if (!HasMove(at.board)) {
        out_->Line("=== PA");
        return;
    }
    AdviceSettings settings;
    settings.depth = depth_;
    settings.stop = stop_;
    MoveAdvisor advisor(settings, tools_);
    // The contempt is kept from black's side, while the search wants a draw's value for the side
    // to move. A contempt of 150 gives 1.5 discs with black to move and -1.5 with white.
    const double drawValue = (at.blackToMove ? contempt_ : -contempt_) / 100.0;
    const Clock::time_point start = Thinking();
    // MoveSeconds gives 0 for a game without a clock, and then the depth alone limits the search.
    const MoveHint choice = advisor.Choose(at.board, MoveSeconds(game_), drawValue, nullptr);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Stopped, the move is for a position the GUI has left.
    if (!Stopped()) {
        char text[96];
        std::snprintf(text, sizeof text, "=== %s/%s/%.2f", MoveName(choice.move).c_str(),
                      DiscText(choice.value).c_str(), seconds);
        out_->Line(text);
    }
    // Sent even after a stop, so the thinking status does not stay up when no move is given.
    Done(advisor.Nodes(), start);
}

void NboardSession::Ping(const std::string& args) {
    // The argument is echoed, so "ping 3" is answered "pong 3" and the GUI can match the two.
    out_->Line(args.empty() ? "pong" : "pong " + args);
}

void NboardSession::Learn(const std::string&) {
    // Nothing is learnt from games; the GUI waits for the word all the same.
    out_->Line("learned");
}

void NboardSession::Analyze(const std::string&) {
    // The depth from "set depth" plays no part here: the analysis takes its limits from the
    // session's settings.
    AnalysisSettings settings;
    settings.exactEmpties = settings_.exactEmpties;
    settings.seconds = settings_.analysisSeconds;
    settings.stop = stop_;
    GameAnalyst analyst(settings, tools_);
    const Clock::time_point start = Thinking();
    const std::vector<PlyVerdict> verdicts =
        analyst.Analyse(game_, nullptr, [&](int movesMade, double value, bool) {
            out_->Line("analysis " + std::to_string(movesMade) + " " + DiscText(value));
        });
    // The analyst reports nodes for each ply, so the total for Done is summed here.
    uint64_t nodes = 0;
    for (const PlyVerdict& verdict : verdicts) {
        nodes += verdict.nodes;
    }
    Done(nodes, start);
}

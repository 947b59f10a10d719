#ifndef SORVELT_COACH_MOVE_ADVISOR_H
#define SORVELT_COACH_MOVE_ADVISOR_H

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "ai/search/bitboard.h"
#include "coach/search_tools.h"

// One move's value as the advisor found it, in discs for the side to move.
struct MoveHint {
    int move = kPass;
    double value = 0;
    // The plies searched; when exact, the empty squares to the end.
    int depth = 0;
    bool exact = false;
};

struct AdviceSettings {
    int depth = 60;         // the middle game's deepest iteration
    int exactEmpties = 24;  // solved exactly from here down
    // Once set (by another thread), the search ends at once.
    const std::atomic<bool>* stop = nullptr;
};

// The engine's view of a position for a player or a GUI: the values of its
// best moves as the search deepens (hints), and the move to play on a clock.
// Above the exact stretch each move is searched by the strongest player's
// selective search, one iteration deeper at a time; within it each is
// solved exactly.
class MoveAdvisor {
  public:
    // The tools must be prepared.
    MoveAdvisor(const AdviceSettings& settings, SearchTools* tools)
        : settings_(settings), tools_(tools) {}

    void SetDepth(int depth) { settings_.depth = depth; }

    // The `count` best moves (every move when there are fewer), best first;
    // a move that ends the game is exact wherever it is;
    // `report` gets them after each depth completed, and once when solved.
    // A side without a move gets none. Stopped, it returns what the last
    // complete report held.
    using Report = std::function<void(const std::vector<MoveHint>& best)>;
    std::vector<MoveHint> Hints(const Bitboard& b, int count, const Report& report);

    // The move to play within `seconds` (0: the depth alone limits it), its
    // value, and for an exact solve where a draw is best, the move that
    // does best when a draw is worth `drawValue` discs to the side to move
    // (contempt). kPass when the side has no move.
    MoveHint Choose(const Bitboard& b, double seconds, double drawValue, const Report& report);

    // The nodes of the last Hints or Choose, all threads together.
    uint64_t Nodes() const { return nodes_; }

  private:
    AdviceSettings settings_;
    SearchTools* tools_;
    uint64_t nodes_ = 0;
};

#endif

#ifndef SORVELT_AI_SEARCH_MIDGAME_SEARCH_H
#define SORVELT_AI_SEARCH_MIDGAME_SEARCH_H

#include <cstdint>

#include "ai/search/bitboard.h"
#include "ai/search/evaluator.h"
#include "ai/search/root_variety.h"
#include "ai/search/score_scale.h"
#include "ai/search/search_clock.h"
#include "ai/search/transposition_table.h"

struct SearchResult {
    int move = kPass;  // kPass when the side to move has no square
    int score = 0;     // evaluation units (hundredths of a disc)
    int depth = 0;     // the deepest iteration that decided the move
    // The watched move's own score in that iteration (MidgameSearch::Watch).
    int watchedScore = 0;
};

class SharedSearch;

// An iteration takes a few times as long as the one before: whether the
// clock has too little left to start another.
bool NoTimeForAnotherIteration(const SearchClock& clock);

// Multi-ProbCut (probcut.h): the confidence t of each kind of node, 0 for
// none (every move searched to the full depth).
struct SelectiveSettings {
    double midgame = 0;  // in the middle game
    // At nodes searched to the end of the game: once the deepening reaches
    // it, a selective endgame.
    double end = 0;
};

// Iterative-deepening principal-variation search with a transposition table.
class MidgameSearch {
  public:
    // The table may be null or empty; the search is then only slower.
    explicit MidgameSearch(TranspositionTable* table, const Evaluator& evaluator = Evaluator())
        : table_(table), evaluate_(evaluator) {}

    // Deepens from 1 to maxDepth; stops early when the clock is limited and
    // a further iteration would not end in time. With an unlimited clock the
    // result depends on the position and maxDepth alone.
    SearchResult Run(const Bitboard& b, int maxDepth, const SearchClock& clock);

    // Stops the search, as the clock does, once Nodes() reaches this many
    // (0: no limit): a budget that ends at the same place on every run.
    void LimitNodes(uint64_t nodes) { nodeLimit_ = nodes; }

    uint64_t Nodes() const { return nodes_; }
    // The deepest iteration the last Run completed; 0 when none did.
    int Completed() const { return completed_; }
    // That iteration's result, where the move, its score and the watched
    // move's were all found at one depth (depth 0 when none completed). A
    // Run's own result may come from a later iteration cut short, which has
    // searched only some of the moves.
    const SearchResult& LastCompleted() const { return lastCompleted_; }

    void SetSelective(const SelectiveSettings& selective) { selective_ = selective; }

    // Whether the best move of a search `depth` plies deep (its square in
    // *move) beats every other move by `margin` or more.
    bool ClearlyBest(const Bitboard& b, int depth, int margin, int* move);

    // Makes this search one of several on the same root and table, the
    // `helper`-th (0 for the one that decides). Once any of them completes
    // an iteration, the others on one as deep or shallower give theirs up
    // for the next the shared search hands out (search_team.h). At nodes
    // some plies above the leaves, a later move that another thread is on
    // waits until the others are searched. Each reports the iterations it
    // completes, and all stop once one has searched as deep as asked.
    void Share(SharedSearch* shared, int helper) {
        shared_ = shared;
        helper_ = helper;
    }

    // Draws the root's move among those of nearly equal value (see
    // RootVariety); the deciding search alone draws, helpers never do.
    void Vary(const RootVariety& variety) { variety_ = variety; }

    // Searches this root move first, with the whole window, so that the
    // iteration that decides the move also scores this one at its depth (a
    // review's move played against the best); kPass, or a square that is no
    // move, for none.
    void Watch(int square) { watch_ = square; }

  private:
    int Root(const Bitboard& b, int depth, int* bestMove);
    // The principal-variation search of a node `depth` plies above the
    // leaves, in its steps.
    int Pvs(const Bitboard& b, int depth, int alpha, int beta);
    // True, with the bound to return in *value, when a shallow search
    // predicts that the node's value lies outside (alpha, beta).
    bool ProbCut(const Bitboard& b, int depth, int alpha, int beta, int* value);
    // One child's value by principal variation search: the first child with
    // the whole window, each later one with a null window, searched again
    // with the whole window only when it beats alpha.
    int SearchChild(const Bitboard& child, int depth, int alpha, int beta, bool first);
    // One of the root's moves scored at least `floor`, drawn by the variety's
    // generator.
    void DrawNearMove(const int* squares, const int* scores, int count, int floor, int* move);
    bool OutOfTime();
    // The shared search when a node this many plies above the leaves defers
    // the moves that other threads are on; else null.
    SharedSearch* DeferringTo(int depth) const;
    // The deepening of one of several threads: Run's loop for a team.
    void RunShared(const Bitboard& b, int last, const SearchClock& clock, SearchResult* result);

    TranspositionTable* table_;
    Evaluator evaluate_;
    const SearchClock* clock_ = nullptr;
    uint64_t nodes_ = 0;
    uint64_t nodeLimit_ = 0;
    int completed_ = 0;
    SearchResult lastCompleted_;
    bool aborted_ = false;
    SharedSearch* shared_ = nullptr;
    int helper_ = 0;
    // Of a team's search: the iteration under way, and whether another
    // thread's completing one as deep is what stopped it.
    int iteration_ = 0;
    bool overtaken_ = false;
    RootVariety variety_;
    SelectiveSettings selective_;
    int watch_ = kPass;
    int watchedScore_ = 0;  // of the last Root whose first move was searched
};

#endif

#ifndef SORVELT_AI_SEARCH_EVALUATOR_H
#define SORVELT_AI_SEARCH_EVALUATOR_H

#include "ai/search/bitboard.h"
#include "ai/search/evaluation.h"
#include "ai/search/pattern_evaluation.h"

// The evaluation a search scores its leaves and orders its moves by: the
// learnt patterns when it is given them, else the hand-set weights. Every
// search takes one, so that the choice is made once, by whoever builds it.
class Evaluator {
  public:
    explicit Evaluator(const PatternWeights* patterns = nullptr,
                       const EvaluationWeights& weights = kEvaluationWeights)
        : patterns_(patterns), weights_(weights) {}

    // How good the position looks for the side to move, in hundredths of a
    // disc, within the range of a disc difference.
    int operator()(const Bitboard& b) const {
        return patterns_ != nullptr ? EvaluatePatterns(b, *patterns_) : Evaluate(b, weights_);
    }

    const PatternWeights* Patterns() const { return patterns_; }
    const EvaluationWeights& Weights() const { return weights_; }

  private:
    const PatternWeights* patterns_;
    EvaluationWeights weights_;
};

#endif

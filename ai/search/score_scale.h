#ifndef SORVELT_AI_SEARCH_SCORE_SCALE_H
#define SORVELT_AI_SEARCH_SCORE_SCALE_H

// One scale for every score of the middle-game search and its shallow
// searches, the selective end and the table included. An evaluation lies
// within the range of a disc difference, in hundredths of a disc; a finished
// game scores beyond every evaluation: kWinScore more than its disc
// difference for a win, kWinScore less for a loss, 0 for a draw. A won game
// thus beats any position still open, and the score says which it is. The
// exact solver alone counts in whole discs.

// One disc of final difference is worth this much of an evaluation.
constexpr int kDiscValue = 100;
// No evaluation lies beyond a whole board of discs.
constexpr int kEvaluationLimit = 64 * kDiscValue;
constexpr int kWinScore = 10000;
static_assert(kWinScore > kEvaluationLimit, "a won game beats every evaluation");

// The score of a finished game won (lost) by `discs` discs.
constexpr int FinishedScore(int discs) {
    return discs * kDiscValue + (discs > 0 ? kWinScore : discs < 0 ? -kWinScore : 0);
}

// Whether the score is that of a finished game that one side won: beyond
// every evaluation. (A draw scores 0, as an even position does.)
constexpr bool IsWonOrLost(int score) {
    return score > kEvaluationLimit || score < -kEvaluationLimit;
}

// An evaluation held within the range of a disc difference, where no
// finished game's score lies: weights that add up beyond it must not read as
// a won game.
constexpr int WithinEvaluationLimit(int score) {
    return score > kEvaluationLimit    ? kEvaluationLimit
           : score < -kEvaluationLimit ? -kEvaluationLimit
                                       : score;
}

// The disc difference in hundredths of a disc: a finished game's without
// its bonus, an evaluation as it is.
constexpr int WithoutWinBonus(int score) {
    return score > kEvaluationLimit    ? score - kWinScore
           : score < -kEvaluationLimit ? score + kWinScore
                                       : score;
}

// In a search to the end every value is a finished game's score: the least
// disc difference (in evaluation units, without the bonus) whose score
// reaches `beta`, and the greatest whose score stays at or below `alpha`.
constexpr int LeastFinishedReaching(int beta) {
    if (beta > kWinScore) {
        const int over = beta - kWinScore;  // discs rounded up
        return (over + kDiscValue - 1) / kDiscValue * kDiscValue;
    }
    if (beta > 0) {
        return kDiscValue;
    }
    if (beta >= -kWinScore) {
        return 0;
    }
    const int under = -(beta + kWinScore);  // discs rounded down, as a loss
    return -(under / kDiscValue * kDiscValue);
}

constexpr int GreatestFinishedBelow(int alpha) {
    return -LeastFinishedReaching(-alpha);
}

#endif

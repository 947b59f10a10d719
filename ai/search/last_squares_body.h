// The solvers of the last empty squares, included by last_squares.cpp once a
// kernel, each function marked SORVELT_LAST_SQUARES_TARGET and turning discs by
// SORVELT_LAST_SQUARES_FLIPS, inside a namespace of its own (no include guard:
// that is the point).

// The discs a move on `square` turns, 0 when it turns none; a square with no
// disc of `opponent` beside it is not looked at further.
SORVELT_LAST_SQUARES_TARGET inline uint64_t FlipsNear(int square, uint64_t player,
                                                      uint64_t opponent) {
    return (kTables.neighbours[square] & opponent) != 0
               ? SORVELT_LAST_SQUARES_FLIPS(square, player, opponent)
               : 0;
}

// One empty square left: whoever can play it does, the side to move first.
SORVELT_LAST_SQUARES_TARGET int SolveOne(const Bitboard& b, int square, uint64_t* nodes) {
    ++*nodes;
    const int score = 2 * CompilerPopCount(b.player) - 63;
    uint64_t flips = FlipsNear(square, b.player, b.opponent);
    if (flips != 0) {
        return score + 2 * CompilerPopCount(flips) + 1;
    }
    flips = FlipsNear(square, b.opponent, b.player);
    if (flips != 0) {
        return score - 2 * CompilerPopCount(flips) - 1;
    }
    return score;
}

// Two empty squares, x before y; the other side tries them when the side to
// move has neither.
SORVELT_LAST_SQUARES_TARGET int SolveTwo(const Bitboard& b, int alpha, int beta, int x, int y,
                                         uint64_t* nodes, bool passed = false) {
    ++*nodes;
    int best = kWorst;
    uint64_t flips = FlipsNear(x, b.player, b.opponent);
    if (flips != 0) {
        best = -SolveOne(Play(b, x, flips), y, nodes);
        if (best >= beta) {
            return best;
        }
    }
    flips = FlipsNear(y, b.player, b.opponent);
    if (flips != 0) {
        const int v = -SolveOne(Play(b, y, flips), x, nodes);
        best = v > best ? v : best;
    }
    if (best == kWorst) {
        return passed ? FinalScore(b) : -SolveTwo(Passed(b), -beta, -alpha, x, y, nodes, true);
    }
    return best;
}

// Three empty squares, in the order to try them (odd regions first).
SORVELT_LAST_SQUARES_TARGET int SolveThree(const Bitboard& b, int alpha, int beta,
                                           const int* squares, uint64_t* nodes,
                                           bool passed = false) {
    ++*nodes;
    int best = kWorst;
    // The two left after each move, in their order.
    const int rest[3][2] = {
        {squares[1], squares[2]}, {squares[0], squares[2]}, {squares[0], squares[1]}};
    for (int i = 0; i < 3; ++i) {
        const int square = squares[i];
        const uint64_t flips = FlipsNear(square, b.player, b.opponent);
        if (flips == 0) {
            continue;
        }
        // With two left their order is that of the squares, whatever the
        // regions: both in one region or each alone in its own.
        const int x = rest[i][0] < rest[i][1] ? rest[i][0] : rest[i][1];
        const int y = rest[i][0] < rest[i][1] ? rest[i][1] : rest[i][0];
        const int v = -SolveTwo(Play(b, square, flips), -beta, -alpha, x, y, nodes);
        if (v > best) {
            best = v;
            if (v > alpha) {
                alpha = v;
                if (alpha >= beta) {
                    return best;
                }
            }
        }
    }
    if (best == kWorst) {
        return passed ? FinalScore(b) : -SolveThree(Passed(b), -beta, -alpha, squares, nodes, true);
    }
    return best;
}

SORVELT_LAST_SQUARES_TARGET int SolveThreeBy(const Bitboard& b, int alpha, int beta, uint64_t odd,
                                             uint64_t* nodes) {
    const uint64_t open = Empties(b);
    int squares[3];
    int n = 0;
    for (uint64_t part : {open & odd, open & ~odd}) {
        for (; part != 0; part &= part - 1) {
            squares[n++] = FirstSquare(part);
        }
    }
    return SolveThree(b, alpha, beta, squares, nodes);
}

// Four or more: odd regions first, each square tried in turn.
SORVELT_LAST_SQUARES_TARGET int SolveMany(const Bitboard& b, int alpha, int beta, int empties,
                                          uint64_t odd, uint64_t* nodes, bool passed) {
    ++*nodes;
    const uint64_t open = Empties(b);
    int best = kWorst;
    for (uint64_t part : {open & odd, open & ~odd}) {
        while (part != 0) {
            const int square = FirstSquare(part);
            part &= part - 1;
            const uint64_t flips = FlipsNear(square, b.player, b.opponent);
            if (flips == 0) {
                continue;
            }
            const Bitboard child = Play(b, square, flips);
            // Playing a square turns its quarter's parity.
            const uint64_t childOdd = odd ^ kTables.quadrant[square];
            const int v = empties == 4 ? -SolveThreeBy(child, -beta, -alpha, childOdd, nodes)
                                       : -SolveMany(child, -beta, -alpha, empties - 1, childOdd,
                                                    nodes, false);
            if (v > best) {
                best = v;
                if (v > alpha) {
                    alpha = v;
                    if (alpha >= beta) {
                        return best;
                    }
                }
            }
        }
    }
    if (best == kWorst) {
        return passed ? FinalScore(b)
                      : -SolveMany(Passed(b), -beta, -alpha, empties, odd, nodes, true);
    }
    return best;
}

// The entry: the solver for the count of empty squares.
SORVELT_LAST_SQUARES_TARGET int Solve(const Bitboard& b, int alpha, int beta, int empties,
                                      uint64_t odd, uint64_t* nodes) {
    const uint64_t open = Empties(b);
    switch (empties) {
        case 1:
            return SolveOne(b, FirstSquare(open), nodes);
        case 2: {
            const int x = FirstSquare(open);
            return SolveTwo(b, alpha, beta, x, FirstSquare(open & (open - 1)), nodes);
        }
        case 3:
            return SolveThreeBy(b, alpha, beta, odd, nodes);
        default:
            return SolveMany(b, alpha, beta, empties, odd, nodes, false);
    }
}

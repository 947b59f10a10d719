#include "nboard/move_time.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// What the side is left with is never all spent: the GUI's own clock
// counts the time the lines take to pass.
constexpr double kMargin = 0.9;
// Below this the search would find little; a side out of time still moves.
constexpr double kLeast = 0.05;
// The moves still to make are counted as no fewer than this, so that the
// last moves of a long game are not given all that is left.
constexpr int kFewestMovesLeft = 4;

bool ParseField(const std::string& text, double* value) {
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    *value = std::strtod(text.c_str(), &end);
    return errno == 0 && end == text.c_str() + text.size() && std::isfinite(*value);
}

}  // namespace

double MainSeconds(const std::string& clock) {
    const std::string main = clock.substr(0, clock.find('/'));
    double seconds = 0;
    size_t from = 0;
    int fields = 0;
    for (;;) {
        const size_t colon = main.find(':', from);
        double field = 0;
        if (++fields > 3 || !ParseField(main.substr(from, colon - from), &field)) {
            return 0;
        }
        seconds = seconds * 60 + field;
        if (colon == std::string::npos) {
            return seconds;
        }
        from = colon + 1;
    }
}

double MoveSeconds(const GameRecord& game) {
    const double main = MainSeconds(FieldOf(game, "TI"));
    if (main <= 0) {
        return 0;
    }
    const std::vector<PositionLine> positions = RecordPositions(game);
    const bool black = positions.back().blackToMove;
    double spent = 0;
    for (size_t ply = 0; ply < game.moves.size(); ++ply) {
        if (positions[ply].blackToMove == black && game.moves[ply].hasSeconds) {
            spent += game.moves[ply].seconds;
        }
    }
    const int empties = PopCount(Empties(positions.back().board));
    const int movesLeft = std::max(kFewestMovesLeft, (empties + 1) / 2);
    return std::max(kLeast, (main - spent) / movesLeft * kMargin);
}

/*
 * Plays one game between two engines over the text protocol and judges it on a board of its own.
 * RefereeOneGame prepares the engines, plays a random opening, asks for moves in turn until
 * neither side can move, and then compares the scores. Each move goes onto the referee's board
 * first, then to the engines that have not heard of it, and then the boards are compared. Every
 * step returns false on a fault, which ends the game, and the first fault is kept in the result.
 * Seat 0 is black and seat 1 white throughout.
 */
#include "tests/gtp/gtp_referee.h"

#include <chrono>
#include <cstdlib>
#include <random>

#include "engine/board.h"
#include "engine/move_record.h"

namespace {

const char* ColourName(Disc disc) {
    return disc == BLACK ? "b" : "w";
}

// The column becomes a letter and the row a digit from 1, so {3, 2} gives d3. The protocol leaves
// out the letter i, which an 8 by 8 board never reaches.
std::string VertexName(const Position& pos) {
    return std::string(1, static_cast<char>('a' + pos.x)) + static_cast<char>('1' + pos.y);
}

// The rows of the board as sorvelt-gtp's showboard draws them.
std::string BoardRows(const Board& board) {
    // Must match the engine's drawing byte for byte, since CheckBoards compares it directly. An
    // empty third row reads "3 . . . . . . . ." and a line feed.
    std::string rows;
    for (int32_t y = 0; y < kBoardSize; ++y) {
        rows += static_cast<char>('1' + y);
        for (int32_t x = 0; x < kBoardSize; ++x) {
            const Position pos{x, y};
            Disc cell = EMPTY;
            board.GetCell(&pos, &cell);
            rows += cell == BLACK ? " X" : cell == WHITE ? " O" : " .";
        }
        rows += '\n';
    }
    return rows;
}

// Gives the winner and the difference, so 40 to 24 is B+16; a draw is a plain 0.
std::string ScoreText(int32_t black, int32_t white) {
    if (black == white) {
        return "0";
    }
    return (black > white ? "B+" : "W+") +
           std::to_string(black > white ? black - white : white - black);
}

// Holds the state of one game. It borrows the engines and the result through pointers, so both
// must outlive it.
class Referee {
  public:
    Referee(const RefereeSeat& black, const RefereeSeat& white, RefereeResult* result)
        : seats_{black, white}, result_(result) {}

    // The answer's text, when it is well formed and a success.
    bool Ask(int seat, const std::string& command, std::string* text) {
        // Three things can go wrong: no answer, an answer that breaks the format, and a
        // well-formed refusal. Each becomes a fault that quotes the command, so callers need only
        // pass on the false.
        std::string answer;
        std::string fault;
        bool success = false;
        if (!seats_[seat].engine->Exchange(command, &answer)) {
            return Fail(seat, command, "no answer");
        }
        if (!ParseAnswer(answer, &success, text, &fault)) {
            return Fail(seat, command, fault + ": " + answer);
        }
        if (!success) {
            return Fail(seat, command, "refused: " + answer);
        }
        return true;
    }

    // Keeps only the first fault, so a caller may call it again after a failed Ask without hiding
    // the cause. It returns false in every case, which lets callers return its result directly.
    bool Fail(int seat, const std::string& command, const std::string& what) {
        if (result_->fault.empty()) {
            result_->fault =
                std::string(seat == 0 ? "black" : "white") + " engine, `" + command + "`: " + what;
        }
        return false;
    }

    bool Both(const std::string& command) {
        std::string text;
        // One engine on both seats gets the command once; otherwise white is asked only if black
        // succeeded.
        return Ask(0, command, &text) && (SameEngine() || Ask(1, command, &text));
    }

    bool SameEngine() const { return seats_[0].engine == seats_[1].engine; }

    // The move (or pass) of `disc` goes to the board and to both engines, but
    // `except` which made it.
    bool Played(Disc disc, const Position* pos, int except) {
        const std::string command =
            std::string("play ") + ColourName(disc) + " " + (pos ? VertexName(*pos) : "pass");
        // A null position is a pass and leaves the referee's board alone. ApplyMove gives null for
        // an illegal move; otherwise the record belongs to the caller and is deleted here, as the
        // referee never takes a move back.
        if (pos != nullptr) {
            MoveRecord* record = board_.ApplyMove(pos, disc);
            if (record == nullptr) {
                return Fail(except, command, "illegal move");
            }
            delete record;
        }
        for (int seat = 0; seat < 2; ++seat) {
            std::string text;
            // One engine on both seats hears every move once.
            // Another engine hears of moves only (GRhino's play takes no pass:
            // it passes a side that cannot move itself).
            const bool told = seat == except || (SameEngine() && (except >= 0 || seat == 1)) ||
                              (pos == nullptr && !seats_[seat].isSorvelt);
            // With two engines and except at 0, only seat 1 is told. With one engine on both
            // seats, a genmove move is told to nobody, as the engine made it itself, while an
            // opening move (except at -1) is told once, through seat 0.
            if (!told && !Ask(seat, command, &text)) {
                return false;
            }
        }
        return CheckBoards();
    }

    bool CheckBoards() {
        for (int seat = 0; seat < 2; ++seat) {
            std::string text;
            // Another engine may draw its board differently, so only sorvelt's is compared.
            if (!seats_[seat].isSorvelt) {
                continue;
            }
            if (!Ask(seat, "showboard", &text)) {
                return false;
            }
            const std::string rows = BoardRows(board_);
            // Looks for the line that begins with row 1 and skips its line feed. The comparison
            // covers just the eight rows, so text before and after them does not matter.
            const size_t begin = text.find("\n1 ");
            if (begin == std::string::npos || text.compare(begin + 1, rows.size(), rows) != 0) {
                return Fail(seat, "showboard", "the board differs from\n" + rows + "in\n" + text);
            }
        }
        return true;
    }

    bool Opening(const RefereeGame& game, Disc* toMove) {
        // The standard fixes this generator's sequence, so the same seed and length give the same
        // opening on every run.
        std::mt19937 rng(game.seed);
        for (int ply = 0; ply < game.openingPlies; ++ply) {
            uint32_t count = 0;
            Position* moves = nullptr;
            board_.ListLegalMoves(*toMove, &count, &moves);
            // A side without a legal square ends the opening early and stays to move, so its pass
            // is then asked for in Turn.
            if (count == 0) {
                delete[] moves;
                return true;
            }
            // The position is copied before the list, which the caller owns, is deleted.
            const Position pos = moves[rng() % count];
            delete[] moves;
            if (!Played(*toMove, &pos, -1)) {
                return false;
            }
            *toMove = Opponent(*toMove);
        }
        return true;
    }

    // Runs one turn: tells the time left, asks for the move, charges the time used, checks the
    // move and spreads it. An engine's pass is valid only when the side has no legal square.
    bool Turn(Disc disc, int64_t* leftMicros, const RefereeGame& game) {
        const int seat = disc == BLACK ? 0 : 1;
        std::string text;
        if (game.clockSeconds > 0) {
            // Whole seconds, as the protocol has them; the referee keeps the
            // fraction.
            const int64_t seconds = *leftMicros > 0 ? *leftMicros / 1000000 : 0;
            if (!Ask(seat,
                     "time_left " + std::string(ColourName(disc)) + " " + std::to_string(seconds) +
                         " 0",
                     &text)) {
                return false;
            }
        }
        const std::string command = std::string("genmove ") + ColourName(disc);
        // The clock covers genmove alone, so board checks and moves passed on cost the engine
        // nothing. A steady clock is not moved by changes of the system time.
        const auto start = std::chrono::steady_clock::now();
        if (!Ask(seat, command, &text)) {
            return false;
        }
        const int64_t micros = std::chrono::duration_cast<std::chrono::microseconds>(
                                   std::chrono::steady_clock::now() - start)
                                   .count();
        // Counts passes too, so the mean time per move includes them.
        ++result_->moves[seat];
        result_->seconds[seat] += micros / 1e6;
        if (micros / 1e6 > result_->longest[seat]) {
            result_->longest[seat] = micros / 1e6;
        }
        // Under valgrind every move is many times slower than the clock planned.
        const bool timed = game.clockSeconds > 0 && seats_[seat].isSorvelt &&
                           std::getenv("SORVELT_VALGRIND") == nullptr;
        // Only a sorvelt seat loses on time. For the others the remaining time may fall below
        // zero, which is why time_left sends 0 then.
        if (timed && micros > *leftMicros) {
            return Fail(seat, command,
                        "took " + std::to_string(micros) + " us of " + std::to_string(*leftMicros) +
                            " left");
        }
        *leftMicros -= micros;
        const bool mustPass = !board_.HasLegalMove(disc);
        // An engine may answer D3 or PASS in capitals; the comparisons below expect small letters.
        for (char& c : text) {
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
        if (text == "pass") {
            return mustPass ? Played(disc, nullptr, seat)
                            : Fail(seat, command, "pass while a square is legal");
        }
        // For d3 this gives {3, 2}. Text of any other length becomes -1, -1, which is off the
        // board and so refused before CanPlace sees it.
        Position pos{text.size() == 2 ? text[0] - 'a' : -1, text.size() == 2 ? text[1] - '1' : -1};
        if (!IsOnBoard(pos.x, pos.y) || !board_.CanPlace(&pos, disc)) {
            return Fail(seat, command, "illegal move " + text);
        }
        // The engine has already made this move by answering genmove, so its own seat is left out
        // when the move is passed on.
        return Played(disc, &pos, seat);
    }

    bool End() {
        int32_t black = 0;
        int32_t white = 0;
        board_.CountDiscs(&black, &white);
        result_->black = black;
        result_->white = white;
        const std::string expected = ScoreText(black, white);
        for (int seat = 0; seat < 2; ++seat) {
            std::string text;
            if (!Ask(seat, "final_score", &text)) {
                return false;
            }
            // Another engine may give the empty squares to the winner, as
            // tournament rules do (GRhino does); it must still agree on the
            // discs.
            const int32_t empties = kSquareCount - black - white;
            // With 40 to 20 and 4 squares empty, the plain score is B+20 and the tournament score
            // B+24. A draw leaves the empty squares with nobody.
            const std::string tournament = ScoreText(black + (black > white ? empties : 0),
                                                     white + (white > black ? empties : 0));
            if (text != expected && (seats_[seat].isSorvelt || text != tournament)) {
                return Fail(seat, "final_score", text + ", expected " + expected);
            }
            // At the end, neither side can move.
            if (seats_[seat].isSorvelt) {
                // If the question itself failed, its fault is already recorded and the one given
                // here changes nothing.
                if (!Ask(seat, "genmove b", &text) || text != "pass") {
                    return Fail(seat, "genmove b", "at the end: " + text);
                }
            }
        }
        return true;
    }

    RefereeSeat seats_[2];
    RefereeResult* result_;
    Board board_;
};

}  // namespace

// Splits an answer into its mark, an optional number and its text. The success flag and the text
// are written only when the whole answer is well formed.
bool ParseAnswer(const std::string& answer, bool* success, std::string* text, std::string* fault) {
    if (answer.empty() || (answer[0] != '=' && answer[0] != '?')) {
        *fault = "the answer starts with neither = nor ?";
        return false;
    }
    // The first empty line must also be the end, which refuses an unfinished answer as well as two
    // answers in one.
    const size_t end = answer.find("\n\n");
    if (end == std::string::npos || end + 2 != answer.size()) {
        *fault = "the answer is not one block ended by an empty line";
        return false;
    }
    // Steps over the number, whose value is not checked. For "=1 Sorvelt" it stops at the space in
    // position 2, and the text starts one further on.
    size_t begin = 1;
    while (begin < end && answer[begin] >= '0' && answer[begin] <= '9') {
        ++begin;
    }
    if (begin < end && answer[begin] != ' ') {
        *fault = "no space after the answer's mark";
        return false;
    }
    *success = answer[0] == '=';
    *text = begin < end ? answer.substr(begin + 1, end - begin - 1) : "";
    return true;
}

RefereeResult RefereeOneGame(const RefereeSeat& black, const RefereeSeat& white,
                             const RefereeGame& game) {
    RefereeResult result;
    Referee referee(black, white, &result);
    // The board size and the clearing come before any move, and the clock is announced only for a
    // timed game.
    if (!referee.Both("boardsize 8") || !referee.Both("clear_board") ||
        (game.clockSeconds > 0 &&
         !referee.Both("time_settings " + std::to_string(game.clockSeconds) + " 0 0"))) {
        return result;
    }
    for (int seat = 0; seat < 2 && game.player > 0; ++seat) {
        std::string name;
        const RefereeSeat& chosen = seat == 0 ? black : white;
        // The command belongs to sorvelt, so another engine is never sent it.
        if (chosen.isSorvelt &&
            !referee.Ask(seat, "sorvelt-player " + std::to_string(game.player), &name)) {
            return result;
        }
    }
    Disc toMove = BLACK;
    if (!referee.Opening(game, &toMove)) {
        return result;
    }
    // Microseconds in 64 bits, since 3000 seconds would already be too much for 32.
    int64_t left[2] = {game.clockSeconds * int64_t{1000000}, game.clockSeconds * int64_t{1000000}};
    // Goes on while either side can move; the one that cannot must pass in its turn.
    while (referee.board_.HasLegalMove(BLACK) || referee.board_.HasLegalMove(WHITE)) {
        if (!referee.Turn(toMove, &left[toMove == BLACK ? 0 : 1], game)) {
            return result;
        }
        toMove = Opponent(toMove);
    }
    // The return value is not needed: a failure is in the result's fault, which the caller must
    // look at before using the score.
    referee.End();
    return result;
}

/*
 * Plays one game between an NBoard engine, spoken to in lines, and a GTP engine, spoken to in
 * commands, and keeps its own board as the judge of every move. A random opening is played first,
 * move by move to the GTP engine and then as one game text to the NBoard engine. After that the
 * two take turns: the answer is timed, checked for legality, applied to the board and passed on to
 * the other side. The first fault ends the game and is kept in the result with the engine and
 * command it belongs to.
 */
#include "tests/nboard_match/nboard_referee.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "ai/search/bitboard.h"
#include "tests/gtp/gtp_referee.h"

namespace {

// The seats index the arrays of NboardResult, which the match adds up under the same numbers.
constexpr int kNboardSeat = 0;
constexpr int kGtpSeat = 1;
// How many moves the hint of the NBoard engine's first turn asks for.
constexpr int kHintCount = 3;
// GGF's board: a1 to h8, * black, O white.
constexpr const char* kStandardStart =
    "---------------------------O*------*O---------------------------";

bool IsNumber(const std::string& text) {
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    // Reaching the end means that nothing was left unread. An empty text needs its own test, since
    // there the start is the end already.
    return !text.empty() && end == text.c_str() + text.size();
}

bool IsDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    size_t at = 0;
    while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
        const size_t end = line.find(' ', at);
        words.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
        // After the last word this is npos, from which the next search finds nothing, and the loop
        // ends.
        at = end;
    }
    return words;
}

// "F5" for the NBoard engine, "f5" for the GTP one, "PA" for a pass.
std::string SquareText(int square, bool upper) {
    // "PA" whichever case is asked for. It is NBoard's word, so callers must not send it to the
    // GTP engine.
    if (square == kPass) {
        return "PA";
    }
    return {static_cast<char>((upper ? 'A' : 'a') + ColumnOf(square)),
            static_cast<char>('1' + RowOf(square))};
}

// A square in either case, or PA (NBoard) or pass (GTP) for kPass; -1 when
// it is neither.
int ParseSquare(std::string text) {
    // Works on its own copy of the text, so that both engines' spellings can be compared in lower
    // case.
    for (char& c : text) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (text == "pa" || text == "pass") {
        return kPass;
    }
    if (text.size() != 2 || text[0] < 'a' || text[0] > 'h' || text[1] < '1' || text[1] > '8') {
        return -1;
    }
    return SquareAt(text[0] - 'a', text[1] - '1');
}

// Lines an NBoard engine may write whenever it likes.
bool AnyTime(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    if (line == "status" || line.compare(0, 7, "status ") == 0) {
        return true;
    }
    return words.size() == 3 && words[0] == "nodestats" && IsDigits(words[1]) && IsNumber(words[2]);
}

using LineTest = std::function<bool(const std::string& line)>;

// board_, blackToMove_ and opening_ describe one position together. The board is kept from the
// side to move, so whoever changes it must turn the colour as well, which is why moves go through
// Apply.
class NboardReferee {
  public:
    NboardReferee(LineProcess* nboard, GtpChannel* gtp, const NboardGame& game,
                  NboardResult* result)
        : nboard_(nboard), gtp_(gtp), game_(game), result_(result) {
        // Black moves first and so is the player, with e4 and d5; white has d4 and e5. This must
        // agree with kStandardStart, which tells the NBoard engine the same position.
        board_.player = Bit(SquareAt(4, 3)) | Bit(SquareAt(3, 4));
        board_.opponent = Bit(SquareAt(3, 3)) | Bit(SquareAt(4, 4));
    }

    bool Run() {
        std::string myname;
        std::string text;
        // The order matters: Opening fills opening_, which Ggf then puts into the game text, and
        // || stops at the first step that fails.
        if (!AskGtp("boardsize 8", &text) || !AskGtp("clear_board", &text) || !Opening() ||
            !SendNboard("nboard 2") || !SendNboard("set depth " + std::to_string(game_.depth)) ||
            !SendNboard("set game " + Ggf())) {
            return false;
        }
        // Takes the one line expected before the pong besides those that may come at any time. 11
        // is the length of "set myname " with its blank.
        const LineTest named = [&myname](const std::string& line) {
            if (line.compare(0, 11, "set myname ") != 0) {
                return false;
            }
            myname = line.substr(11);
            return true;
        };
        if (!Synchronise(named)) {
            return false;
        }
        if (myname.empty()) {
            return Fail(kNboardSeat, "nboard 2", "no `set myname` before the pong");
        }
        // Hints are checked once in a game, at the NBoard engine's first turn with a move to make.
        bool hinted = false;
        while (!GameOver()) {
            const bool nboardTurn = blackToMove_ == game_.nboardBlack;
            // On a clock the moves are what is checked: a hint to the set depth
            // could outlast the whole game.
            if (nboardTurn && !hinted && HasMove() && game_.clockSeconds == 0) {
                hinted = true;
                if (!CheckHints()) {
                    return false;
                }
            }
            // A side without a move still gets its turn here and must pass. The loop ends when
            // neither side can move.
            if (!(nboardTurn ? NboardTurn() : GtpTurn())) {
                return false;
            }
        }
        // The board is from the side to move, so the counts are put back to colours. Empty squares
        // go to neither side.
        const int toMove = PopCount(board_.player);
        const int other = PopCount(board_.opponent);
        result_->black = blackToMove_ ? toMove : other;
        result_->white = blackToMove_ ? other : toMove;
        return true;
    }

  private:
    bool HasMove() const { return LegalMoves(board_.player, board_.opponent) != 0; }
    bool GameOver() const { return !HasMove() && LegalMoves(board_.opponent, board_.player) == 0; }
    const char* ColourName() const { return blackToMove_ ? "b" : "w"; }

    // Returns false so that a check can end with "return Fail(...)" or "|| Fail(...)". The first
    // fault stays, as later ones may just follow from it.
    bool Fail(int seat, const std::string& command, const std::string& what) {
        if (result_->fault.empty()) {
            result_->fault =
                std::string(seat == kNboardSeat ? "the NBoard engine" : "the GTP engine") + ", `" +
                command + "`: " + what;
        }
        return false;
    }

    // Three things can go wrong, each with its own words: no answer in time, an answer that is not
    // GTP, and a proper answer that refuses the command.
    bool AskGtp(const std::string& command, std::string* text) {
        std::string answer;
        std::string fault;
        bool success = false;
        if (!gtp_->Exchange(command, &answer)) {
            return Fail(kGtpSeat, command, "no answer in time");
        }
        if (!ParseAnswer(answer, &success, text, &fault)) {
            return Fail(kGtpSeat, command, fault + ": " + answer);
        }
        return success || Fail(kGtpSeat, command, "refused: " + answer);
    }

    bool SendNboard(const std::string& line) {
        return nboard_->Send(line) || Fail(kNboardSeat, line, "it no longer reads");
    }

    // Reads the NBoard engine's lines for `command` until one that `last`
    // takes, within the guard; the ones before it must be ones that may
    // come at any time, or ones that `during` takes.
    bool ReadUntil(const std::string& command, const LineTest& last, const LineTest& during,
                   std::string* final = nullptr) {
        // One deadline for the whole wait, not one for each line, so an engine that keeps writing
        // status lines cannot stretch it.
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::seconds(game_.guardSeconds);
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  deadline - std::chrono::steady_clock::now())
                                  .count();
            std::string line;
            const LineProcess::Read read =
                nboard_->ReadLine(left > 0 ? static_cast<int>(left) : 0, &line);
            if (read == LineProcess::Read::kTimeout) {
                return Fail(kNboardSeat, command,
                            "no answer in " + std::to_string(game_.guardSeconds) + " s");
            }
            if (read == LineProcess::Read::kEnded) {
                return Fail(kNboardSeat, command, "it ended");
            }
            // Tested before the others, so the awaited line does not also have to be one allowed
            // on the way.
            if (last(line)) {
                if (final != nullptr) {
                    *final = line;
                }
                return true;
            }
            // during may be left out, and calling an empty std::function throws, so it is tested
            // first.
            if (!AnyTime(line) && !(during && during(line))) {
                return Fail(kNboardSeat, command, "a line out of the protocol: " + line);
            }
        }
    }

    // A ping and its pong: the engine has taken every line before it.
    bool Synchronise(const LineTest& during = nullptr) {
        // Every ping has a new number, so the pong of an earlier one is not taken for this one's.
        const std::string ping = "ping " + std::to_string(++pings_);
        const std::string pong = "pong " + std::to_string(pings_);
        return SendNboard(ping) &&
               ReadUntil(
                   ping, [&pong](const std::string& line) { return line == pong; }, during);
    }

    void Apply(int square) {
        if (square == kPass) {
            board_ = Passed(board_);
        } else {
            // The flips are worked out on the board before the move. Both branches leave it seen
            // from the other side, which the change of colour below matches.
            board_ = Play(board_, square, Flips(square, board_.player, board_.opponent));
        }
        blackToMove_ = !blackToMove_;
    }

    // A pass is legal just when no square is. The -1 of an unreadable move is stopped by square >=
    // 0, before Bit could shift by it.
    bool Legal(int square) const {
        return square == kPass
                   ? !HasMove()
                   : square >= 0 && (LegalMoves(board_.player, board_.opponent) & Bit(square)) != 0;
    }

    bool Opening() {
        // The standard fixes the numbers mt19937 gives for a seed but not what its distributions
        // make of them. The plain remainder therefore gives the same opening with every library.
        std::mt19937 rng(game_.seed);
        // Stops early when the side to move has no move, so an opening holds no pass and squares
        // is not empty below.
        for (int ply = 0; ply < game_.openingPlies && HasMove(); ++ply) {
            std::vector<int> squares;
            for (uint64_t m = LegalMoves(board_.player, board_.opponent); m != 0; m &= m - 1) {
                squares.push_back(FirstSquare(m));
            }
            const int square = squares[rng() % squares.size()];
            std::string text;
            if (!AskGtp(std::string("play ") + ColourName() + " " + SquareText(square, false),
                        &text)) {
                return false;
            }
            // Must come before Apply, which turns the colour named here.
            opening_ += std::string(blackToMove_ ? "B[" : "W[") + SquareText(square, true) + "]";
            Apply(square);
        }
        return true;
    }

    // The game as `set game` gives it: the standard start and the opening.
    // TI's minutes and seconds, "0" without a clock.
    std::string ClockText() const {
        if (game_.clockSeconds <= 0) {
            return "0";
        }
        char text[32];
        // 125 seconds become "2:05" and 900 become "15:00".
        std::snprintf(text, sizeof text, "%d:%02d", game_.clockSeconds / 60,
                      game_.clockSeconds % 60);
        return text;
    }

    // Gives the start with the opening's moves after it, not the position reached, so the NBoard
    // engine has the game from its first move. The * behind the board says that black begins.
    std::string Ggf() const {
        const std::string black = game_.nboardBlack ? "sorvelt-nboard" : "gtp";
        const std::string white = game_.nboardBlack ? "gtp" : "sorvelt-nboard";
        return "(;GM[Othello]PC[nboard_match]PB[" + black + "]PW[" + white + "]RE[?]TI[" +
               ClockText() + "]TY[8]BO[8 " + kStandardStart + " *]" + opening_ + ";)";
    }

    // The timing of one move of the seat, and whether it passed.
    void Timed(int seat, std::chrono::steady_clock::time_point start, int square) {
        // The clock is read in here, so this must be called as soon as the answer is in. A pass
        // counts as a move too.
        result_->passes[seat] += square == kPass;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++result_->moves[seat];
        result_->seconds[seat] += seconds;
        if (seconds > result_->longest[seat]) {
            result_->longest[seat] = seconds;
        }
    }

    // Each `search` line names a legal move with a value, a 0 and a depth
    // (or a percentage of certainty, 100% for a solve). The hint has ended
    // with a line of the depth set or a solve's: a ping before then would
    // stop it, as one should.
    bool CheckHints() {
        const std::string command = "hint " + std::to_string(kHintCount);
        std::string bad;
        bool ended = false;
        // Takes a wrong search line as well and just remembers the first, so the reading goes on
        // to the end of the hint and the fault is told afterwards.
        const LineTest search = [&](const std::string& line) {
            const std::vector<std::string> words = Words(line);
            if (words.empty() || words[0] != "search") {
                return false;
            }
            const std::string depth = words.size() == 5 ? words[4] : "";
            const bool solved = depth == "100%";
            const bool good = words.size() == 5 && Legal(ParseSquare(words[1])) &&
                              IsNumber(words[2]) && words[3] == "0" && (IsDigits(depth) || solved);
            if (!good && bad.empty()) {
                bad = line;
            }
            ++result_->hintLines;
            // Once true it stays true. With depth 4 set, a line of depth 3 does not end the hint,
            // while one of depth 4 or "100%" does.
            ended = ended || solved || (IsDigits(depth) && std::atoi(depth.c_str()) >= game_.depth);
            return true;
        };
        const LineTest last = [&](const std::string& line) { return search(line) && ended; };
        // Reading ends at the first line of the last depth, and the other moves of that depth may
        // still come before the pong. That is why Synchronise is given search too.
        if (!SendNboard(command) || !ReadUntil(command, last, search) || !Synchronise(search)) {
            return false;
        }
        return bad.empty() || Fail(kNboardSeat, command, "a wrong search line: " + bad);
    }

    bool NboardTurn() {
        std::string final;
        const auto start = std::chrono::steady_clock::now();
        if (!SendNboard("go") ||
            !ReadUntil(
                "go", [](const std::string& line) { return line.compare(0, 4, "=== ") == 0; },
                nullptr, &final)) {
            return false;
        }
        // "=== F5", "=== F5/eval" or "=== F5/eval/time".
        const std::string answer = final.substr(4);
        const size_t slash = answer.find('/');
        const int square = ParseSquare(answer.substr(0, slash));
        // Measured as soon as the answer is in, so the referee's own checks do not count against
        // the engine.
        const double taken =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        Timed(kNboardSeat, start, square);
        result_->clockUsed += taken;
        // The time is summed without a clock as well, for the report, but is a fault only with
        // one.
        if (game_.clockSeconds > 0 && result_->clockUsed > game_.clockSeconds) {
            return Fail(kNboardSeat, "go",
                        "past its clock: " + std::to_string(result_->clockUsed) + " s of " +
                            std::to_string(game_.clockSeconds));
        }
        // "F5/1.25/3.5" splits into "1.25" and "3.5". Either part may be empty, as in "F5//3.5",
        // but what is there must be a number.
        if (slash != std::string::npos) {
            const std::string rest = answer.substr(slash + 1);
            const size_t second = rest.find('/');
            const std::string eval = rest.substr(0, second);
            const std::string time =
                second == std::string::npos ? std::string() : rest.substr(second + 1);
            if ((!eval.empty() && !IsNumber(eval)) || (!time.empty() && !IsNumber(time))) {
                return Fail(kNboardSeat, "go", "a malformed answer: " + final);
            }
        }
        if (!Legal(square)) {
            return Fail(
                kNboardSeat, "go",
                (square == kPass ? "a pass while a square is legal: " : "an illegal move: ") +
                    final);
        }
        // Built before Apply, while the colour is still that of the engine that moved.
        const std::string play =
            std::string("play ") + ColourName() + " " + SquareText(square, false);
        Apply(square);
        // The engine's own move too comes back to it as the GUI's.
        std::string text;
        // With the seconds it took, as a GUI tells them, for the clock.
        char spent[32];
        // An empty evaluation and then the time: a quarter of a second gives "//0.250".
        std::snprintf(spent, sizeof spent, "//%.3f", taken);
        // The pong shows that the NBoard engine has taken its move before the GTP engine hears of
        // it. A pass is not sent on to the GTP engine, whose commands name the colour to play each
        // time.
        return SendNboard("move " + SquareText(square, true) +
                          (game_.clockSeconds > 0 ? spent : "")) &&
               Synchronise() && (square == kPass || AskGtp(play, &text));
    }

    bool GtpTurn() {
        const std::string command = std::string("genmove ") + ColourName();
        std::string text;
        const auto start = std::chrono::steady_clock::now();
        // By GTP, genmove also plays the move on the engine's own board, so just the NBoard engine
        // has to be told of it below.
        if (!AskGtp(command, &text)) {
            return false;
        }
        // An answer that is no square, such as "resign", becomes -1 and is told as an illegal
        // move.
        const int square = ParseSquare(text);
        Timed(kGtpSeat, start, square);
        if (!Legal(square)) {
            return Fail(
                kGtpSeat, command,
                square == kPass ? "a pass while a square is legal" : "an illegal move: " + text);
        }
        Apply(square);
        return SendNboard("move " + SquareText(square, true)) && Synchronise();
    }

    LineProcess* nboard_;
    GtpChannel* gtp_;
    NboardGame game_;
    NboardResult* result_;
    Bitboard board_;  // from the side to move
    bool blackToMove_ = true;
    std::string opening_;  // the GGF moves
    int pings_ = 0;
};

}  // namespace

NboardResult PlayNboardGame(LineProcess* nboard, GtpChannel* gtp, const NboardGame& game) {
    NboardResult result;
    NboardReferee referee(nboard, gtp, game, &result);
    // The returned bool is not needed, since a failed game leaves its reason in result.fault. The
    // disc counts are filled in only when the game was played to its end.
    referee.Run();
    return result;
}

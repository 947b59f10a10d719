#ifndef SORVELT_RECORDS_RECORD_FORMATS_H
#define SORVELT_RECORDS_RECORD_FORMATS_H

#include <cstdint>
#include <string>
#include <vector>

#include "records/game_record.h"

// The readers check every move against the rules from the start position:
// on the first fault they return false with one sentence in *error that
// names where (the line and column, or the move number), and leave *game
// as it was. An unfinished game is a game; moves after its end are not.
// A move's number counts the moves as the record writes them, so a pass the
// reader put in is not counted: "line 1, column 7: move 4 (c4) is not legal
// for black", "game 3, move 17 (b2) is not legal for white".

// A transcript from the standard start: "f5d6c3...", letters of either case,
// blanks and line breaks anywhere between squares, passes written as PA or
// -- or left out, and the numbered form "1. F5 f4 2. E3 ..." too.
bool ReadTranscript(const std::string& text, GameRecord* game, std::string* error);
// The squares in lower case, passes as "PA" when `passes` or else left out
// (where a reader puts them back, but for a pass that ends an unfinished
// game). A game from another start has no transcript: the moves alone are
// written.
std::string WriteTranscript(const GameRecord& game, bool passes);

// One GGF game "(;GM[Othello]...;)": BO[8 <64 squares> *|O] any start
// (standard when absent), B[F5]/W[..] moves with optional /eval/time, PA
// for a pass, and every other field kept. `text` may hold several games one
// after another; `index` (1 for the first) picks one. A move of the colour
// not to move is the other's after a pass only when the side to move has
// none.
bool ReadGgf(const std::string& text, int index, GameRecord* game, std::string* error);
// How many games ReadGgf would find, without checking them.
int CountGgfGames(const std::string& text);
// What ReadGgf reads back as the same game: the fields in their order, BO
// always, every pass as PA, the evaluations and times as short as reads
// back the same number. A field whose name GGF cannot spell (letters and
// digits, a letter first), such as WTHOR's, is left out, as are fields
// named BO, B or W.
std::string WriteGgf(const GameRecord& game);

// The French federation's game database (.wtb): a 16-byte header, then
// 68-byte games, each from the standard start with 60 move bytes
// (10 * row + column, a1 = 11, 0 after the last move).
struct WthorHeader {
    int century = 0;  // of the file's date
    int year = 0;
    int month = 0;
    int day = 0;
    uint32_t games = 0;
    int gamesYear = 0;
    int boardSize = 8;  // 0 and 8 both mean 8 by 8
};
struct WthorGame {
    int tournament = 0;
    int black = 0;  // the players' numbers in the federation's list
    int white = 0;
    int blackDiscs = 0;
    int theoreticalDiscs = 0;
    // Its fields hold the numbers above in decimal, as "tournament",
    // "black", "white", "black discs" and "theoretical black discs", and
    // the header's gamesYear as "year".
    GameRecord record;
};
bool ReadWthorHeader(const std::string& bytes, WthorHeader* header, std::string* error);
// Game `index` (1 for the first) of the file's bytes. A header that claims
// more games than the bytes hold is a fault only for a game beyond them.
bool ReadWthorGame(const std::string& bytes, int index, WthorGame* game, std::string* error);
// A file of these games, from the standard start (the tests write theirs):
// the header's date, gamesYear and boardSize, the number of games given, and
// each game's numbers and moves (the passes left out, as the format has
// them); the record's fields are not read.
std::string WriteWthor(const WthorHeader& header, const std::vector<WthorGame>& games);

// The format of a record read whole: WTHOR when its first 16 bytes read as
// a header (the board size 0 or 8 there is a byte no text holds), GGF when
// it begins with "(;" after blanks, else a transcript; game `index` of a
// file of several (a transcript holds one).
enum class RecordFormat { kTranscript, kGgf, kWthor };
RecordFormat GuessRecordFormat(const std::string& bytes);
bool ReadRecord(const std::string& bytes, int index, GameRecord* game, std::string* error);

#endif

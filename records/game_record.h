#ifndef SORVELT_RECORDS_GAME_RECORD_H
#define SORVELT_RECORDS_GAME_RECORD_H

#include <string>
#include <utility>
#include <vector>

#include "ai/search/bitboard.h"
#include "ai/search/position_line.h"

// One ply of a game: a square (bit numbering of bitboard.h) or kPass, with
// what a GGF move may carry after it.
struct RecordMove {
    int square = kPass;
    bool hasEval = false;
    double eval = 0;  // as the record wrote it
    bool hasSeconds = false;
    double seconds = 0;
};

// A game as its records hold it: where it started, every ply from there
// (the passes included, also where the record left them out), and the
// record's other fields in the order read (GGF's PB, PW, RE, TI, ...).
struct GameRecord {
    PositionLine start;
    std::vector<RecordMove> moves;
    std::vector<std::pair<std::string, std::string>> fields;
};

// The standard start: d5 and e4 black, d4 and e5 white, black to move.
PositionLine StartPosition();

// The value of a field, empty when the record has none.
std::string FieldOf(const GameRecord& game, const std::string& name);

// The position before each ply and after the last one: moves.size() + 1
// positions, the first the start. The record must be one that a reader
// accepted.
std::vector<PositionLine> RecordPositions(const GameRecord& game);

// Whether the game has ended: neither side has a move after the last ply.
bool RecordFinished(const GameRecord& game);

#endif

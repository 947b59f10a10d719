/*
 * Builds the start position and answers questions about a record by replaying its plies, nothing
 * being cached between calls.
 */
#include "records/game_record.h"

#include "records/record_play.h"

PositionLine StartPosition() {
    PositionLine start;
    start.blackToMove = true;
    // Black is to move, so player holds black's discs: d5 is column 3, row 4.
    start.board.player = Bit(SquareAt(3, 4)) | Bit(SquareAt(4, 3));
    start.board.opponent = Bit(SquareAt(3, 3)) | Bit(SquareAt(4, 4));
    return start;
}

std::string FieldOf(const GameRecord& game, const std::string& name) {
    for (const auto& field : game.fields) {
        // With repeated names the first field wins.
        if (field.first == name) {
            return field.second;
        }
    }
    return "";
}

std::vector<PositionLine> RecordPositions(const GameRecord& game) {
    std::vector<PositionLine> positions;
    positions.reserve(game.moves.size() + 1);
    positions.push_back(game.start);
    for (const RecordMove& move : game.moves) {
        // Each position grows from the one before it.
        positions.push_back(AfterPly(positions.back(), move.square));
    }
    return positions;
}

bool RecordFinished(const GameRecord& game) {
    return GameOver(RecordPositions(game).back());
}

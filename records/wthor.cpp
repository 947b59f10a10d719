/*
 * Converts between the bytes of a WTHOR database and game records: a 16-byte header, then 68 bytes
 * a game, with numbers stored low byte first. ReadWthorGame reads the header, checks the wanted
 * game against both the header's count and the bytes present, and replays its moves through
 * AppendPly. WriteWthor lays the fields out in the same order, so a change of layout must be made
 * on both sides. Passes are not stored: the writer leaves them out and the reader puts them back.
 */
#include "records/record_formats.h"

#include <utility>

#include "records/record_play.h"

namespace {

constexpr size_t kHeaderBytes = 16;
constexpr size_t kGameBytes = 68;
constexpr int kMoveBytes = 60;
// Three 16-bit numbers and two disc counts come before the moves; 8 and the 60 move bytes make up
// the 68.
constexpr size_t kFirstMove = 8;

int ByteAt(const std::string& bytes, size_t at) {
    // Without the cast a byte such as 0xff could read as -1 instead of 255.
    return static_cast<unsigned char>(bytes[at]);
}

int Uint16At(const std::string& bytes, size_t at) {
    // The bytes 0x34 0x12 give 0x1234.
    return ByteAt(bytes, at) | ByteAt(bytes, at + 1) << 8;
}

void PutUint16(int value, std::string* bytes) {
    bytes->push_back(static_cast<char>(value & 0xff));
    bytes->push_back(static_cast<char>(value >> 8 & 0xff));
}

std::string GameName(int index) {
    return "game " + std::to_string(index);
}

bool Fail(const std::string& what, std::string* error) {
    *error = what;
    return false;
}

}  // namespace

bool ReadWthorHeader(const std::string& bytes, WthorHeader* header, std::string* error) {
    // ByteAt does not check its offset, so the length must be settled before the fields are read.
    if (bytes.size() < kHeaderBytes) {
        return Fail("the file is " + std::to_string(bytes.size()) +
                        " bytes long, too short for the 16 bytes of a WTHOR header",
                    error);
    }
    WthorHeader read;
    read.century = ByteAt(bytes, 0);
    read.year = ByteAt(bytes, 1);
    read.month = ByteAt(bytes, 2);
    read.day = ByteAt(bytes, 3);
    // Two 16-bit halves, the low one first: the bytes 1, 0, 1, 0 give 65537. The high half is made
    // unsigned before the shift, as from 0x8000 up it would not fit a signed int.
    read.games =
        static_cast<uint32_t>(Uint16At(bytes, 4)) | static_cast<uint32_t>(Uint16At(bytes, 6)) << 16;
    read.gamesYear = Uint16At(bytes, 10);
    read.boardSize = ByteAt(bytes, 12);
    // GuessRecordFormat tells WTHOR from text by this test, so accepting a further size here also
    // changes which files are taken for WTHOR.
    if (read.boardSize != 0 && read.boardSize != 8) {
        return Fail("the header's board size is " + std::to_string(read.boardSize) + ", not 8",
                    error);
    }
    *header = read;
    return true;
}

bool ReadWthorGame(const std::string& bytes, int index, WthorGame* game, std::string* error) {
    WthorHeader header;
    if (!ReadWthorHeader(bytes, &header, error)) {
        return false;
    }
    if (index < 1) {
        return Fail("there is no " + GameName(index) + ": the games count from 1", error);
    }
    // An index below 1 is already refused, so the cast cannot turn a negative one into a huge
    // number.
    if (static_cast<uint64_t>(index) > header.games) {
        return Fail(
            "the file holds " + std::to_string(header.games) + " games, so no " + GameName(index),
            error);
    }
    // Counts whole games only. In a file of 100 bytes held is 1: game 2 starts at 84 and is cut
    // short with 16 bytes, while game 3 would start at 152, beyond the end.
    const uint64_t held = (bytes.size() - kHeaderBytes) / kGameBytes;
    const uint64_t offset = kHeaderBytes + (static_cast<uint64_t>(index) - 1) * kGameBytes;
    // Must come before the next test, whose subtraction would wrap around for an offset past the
    // end.
    if (offset >= bytes.size()) {
        return Fail("the header claims " + std::to_string(header.games) +
                        " games but the bytes hold " + std::to_string(held) + ", so no " +
                        GameName(index),
                    error);
    }
    if (bytes.size() - offset < kGameBytes) {
        return Fail(GameName(index) + " is cut short: " + std::to_string(bytes.size() - offset) +
                        " of its 68 bytes",
                    error);
    }
    const size_t at = static_cast<size_t>(offset);
    WthorGame read;
    read.tournament = Uint16At(bytes, at);
    read.black = Uint16At(bytes, at + 2);
    read.white = Uint16At(bytes, at + 4);
    read.blackDiscs = ByteAt(bytes, at + 6);
    read.theoreticalDiscs = ByteAt(bytes, at + 7);
    read.record.start = StartPosition();
    PositionLine position = read.record.start;
    int ended = 0;  // the number of the 0 that ended the moves
    for (int number = 1; number <= kMoveBytes; ++number) {
        const int byte = ByteAt(bytes, at + kFirstMove + number - 1);
        const std::string named = GameName(index) + ", move " + std::to_string(number);
        if (byte == 0) {
            // Keeps the first 0; those after it are padding.
            ended = ended != 0 ? ended : number;
            continue;
        }
        if (ended != 0) {
            return Fail(named + ": byte " + std::to_string(byte) + " comes after the 0 of move " +
                            std::to_string(ended) + " that ended the moves",
                        error);
        }
        // The tens digit is the row and the units digit the column, both from 1: 56 is row 5,
        // column 6, so SquareAt(5, 4). A byte such as 50 or 91 fails the range test.
        const int row = byte / 10;
        const int column = byte % 10;
        if (row < 1 || row > 8 || column < 1 || column > 8) {
            return Fail(named + ": byte " + std::to_string(byte) + " is not a square", error);
        }
        RecordMove move;
        move.square = SquareAt(column - 1, row - 1);
        // With insertPass set, a move that fits only the other side gets the missing pass put in
        // before it.
        const PlyFault fault = AppendPly(move, true, &position, &read.record.moves);
        if (fault != PlyFault::kNone) {
            return Fail(
                GameName(index) + ", " + DescribePlyFault(fault, number, move.square, position),
                error);
        }
    }
    // The year comes from the header, which holds one for all its games.
    read.record.fields = {
        {"tournament", std::to_string(read.tournament)},
        {"black", std::to_string(read.black)},
        {"white", std::to_string(read.white)},
        {"black discs", std::to_string(read.blackDiscs)},
        {"theoretical black discs", std::to_string(read.theoreticalDiscs)},
        {"year", std::to_string(header.gamesYear)},
    };
    *game = std::move(read);
    return true;
}

std::string WriteWthor(const WthorHeader& header, const std::vector<WthorGame>& games) {
    std::string bytes;
    bytes.reserve(kHeaderBytes + kGameBytes * games.size());
    bytes.push_back(static_cast<char>(header.century));
    bytes.push_back(static_cast<char>(header.year));
    bytes.push_back(static_cast<char>(header.month));
    bytes.push_back(static_cast<char>(header.day));
    // The count written is that of the games passed in; header.games is not used.
    const uint32_t count = static_cast<uint32_t>(games.size());
    PutUint16(static_cast<int>(count & 0xffff), &bytes);
    PutUint16(static_cast<int>(count >> 16), &bytes);
    // Bytes 8 and 9, which ReadWthorHeader skips.
    PutUint16(0, &bytes);
    PutUint16(header.gamesYear, &bytes);
    bytes.push_back(static_cast<char>(header.boardSize));
    // Fills the 13 bytes written so far up to the header's 16.
    bytes.append(3, '\0');
    for (const WthorGame& game : games) {
        PutUint16(game.tournament, &bytes);
        PutUint16(game.black, &bytes);
        PutUint16(game.white, &bytes);
        bytes.push_back(static_cast<char>(game.blackDiscs));
        bytes.push_back(static_cast<char>(game.theoreticalDiscs));
        int written = 0;
        for (const RecordMove& move : game.record.moves) {
            // Passes are skipped, and no more than 60 squares are written, so that the padding
            // below cannot go negative.
            if (move.square >= 0 && move.square < 64 && written < kMoveBytes) {
                bytes.push_back(
                    static_cast<char>(10 * (RowOf(move.square) + 1) + ColumnOf(move.square) + 1));
                ++written;
            }
        }
        // Each game must fill its 68 bytes, since the reader finds game N by multiplication. The
        // first 0 also marks the end of the moves.
        bytes.append(static_cast<size_t>(kMoveBytes - written), '\0');
    }
    return bytes;
}

// WTHOR files: the bytes the writer lays out, the games read back with their
// passes put in, and each fault named by its game and move.
#include <gtest/gtest.h>

#include <string>

#include "records/record_formats.h"
#include "tests/records/record_games.h"

namespace {

// A file of n games is 16 + 68 * n bytes long. The 68 are 8 bytes of numbers and then 60 bytes of
// moves.
constexpr size_t kHeader = 16;
constexpr size_t kGame = 68;

// Gives each number its own value, so that two swapped on the way out or in would show. 60000
// needs the whole unsigned range of two bytes, being above 32767. The remainder by 65 keeps the
// disc counts within 0 to 64: number 64 gives 64 and 0.
WthorGame Numbered(const GameRecord& record, int number) {
    WthorGame game;
    game.tournament = number;
    game.black = 1000 + number;
    game.white = 60000 + number;
    game.blackDiscs = number % 65;
    game.theoreticalDiscs = (number + 1) % 65;
    game.record = record;
    return game;
}

// Uses EXPECT_TRUE because ASSERT_TRUE cannot stand in a function that returns a value. After a
// failed read the test goes on with the game as it was left.
GameRecord FromTranscript(const std::string& text) {
    GameRecord game;
    std::string error;
    EXPECT_TRUE(ReadTranscript(text, &game, &error)) << error;
    return game;
}

// The year of the file and the year of its games differ, 2024 and 2023, so that a mix-up of the
// two would show.
WthorHeader Header() {
    WthorHeader header;
    header.century = 20;
    header.year = 24;
    header.month = 5;
    header.day = 17;
    header.gamesYear = 2023;
    return header;
}

// The wipe-out, a random game and the passing game, in that order.
std::string ThreeGames() {
    // The numbers 1 to 3 match the games' places in the file, so the tournament read back tells
    // which game it was.
    return WriteWthor(Header(), {Numbered(FromTranscript(kWipeOut), 1), Numbered(RandomGame(7), 2),
                                 Numbered(FromTranscript(kPassingGame), 3)});
}

// Goes through unsigned char because plain char may be signed: 0xe7 would then come out as -25 and
// not 231.
int Byte(const std::string& bytes, size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

// Holds the bytes against values written out by hand, so a mistake shared by the writer and the
// reader cannot hide as it could in a round trip.
TEST(Wthor, WritesTheHeaderAndGamesByteByByte) {
    WthorGame game;
    game.tournament = 12;
    game.black = 345;
    game.white = 678;
    game.blackDiscs = 40;
    game.theoreticalDiscs = 38;
    game.record = FromTranscript(kPassingGame);
    const std::string bytes = WriteWthor(Header(), {game});
    ASSERT_EQ(bytes.size(), kHeader + kGame);
    // The date takes one byte each for century, year, month and day. The count of games follows in
    // four bytes, lowest first, here 1. Bytes 10 and 11 hold the games' year, lowest first: 0x07e7
    // is 2023. Byte 12 is the board size, 8.
    const int header[16] = {20, 24, 5, 17, 1, 0, 0, 0, 0, 0, 0xe7, 0x07, 8, 0, 0, 0};
    for (size_t i = 0; i < kHeader; ++i) {
        EXPECT_EQ(Byte(bytes, i), header[i]) << "header byte " << i;
    }
    // Three two-byte numbers, lowest byte first, then two of one byte. 345 is 1 * 256 + 89, so its
    // bytes are 89 and 1.
    const int numbers[8] = {12, 0, 345 & 0xff, 345 >> 8, 678 & 0xff, 678 >> 8, 40, 38};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(Byte(bytes, kHeader + i), numbers[i]) << "game byte " << i;
    }
    // d3 c5 c6 e3 first; a2, h2 and a8 later; no byte for the passes.
    const std::string text = kPassingGame;
    // A move's byte is ten times its row plus its column, both counted from 1: d3 is row 3, column
    // 4, so 34, and a8 is row 8, column 1, so 81.
    const struct {
        const char* square;
        int byte;
    } moves[] = {{"d3", 34}, {"c5", 53}, {"c6", 63}, {"e3", 35},
                 {"a2", 21}, {"h2", 28}, {"a8", 81}, {"g1", 17}};
    for (const auto& move : moves) {
        // find gives a character offset, and each square takes two characters, so half of it is
        // the move's number from 0. The text has no passes, and neither do the bytes.
        const size_t number = text.find(move.square) / 2;
        EXPECT_EQ(Byte(bytes, kHeader + 8 + number), move.byte) << move.square;
    }
    // The game's 57 squares fill move bytes 0 to 56; the bytes from there to 59 stay 0.
    EXPECT_NE(Byte(bytes, kHeader + 8 + 56), 0);
    EXPECT_EQ(Byte(bytes, kHeader + 8 + 57), 0);
    EXPECT_EQ(Byte(bytes, kHeader + 8 + 59), 0);
}

// A board size of 0 is accepted and comes back as 0, not as 8. The count of 2 comes from the list
// of games given to the writer.
TEST(Wthor, ReadsTheHeaderBack) {
    WthorHeader header = Header();
    header.boardSize = 0;
    WthorHeader read;
    std::string error;
    ASSERT_TRUE(ReadWthorHeader(WriteWthor(header, {WthorGame{}, WthorGame{}}), &read, &error))
        << error;
    EXPECT_EQ(read.century, 20);
    EXPECT_EQ(read.year, 24);
    EXPECT_EQ(read.month, 5);
    EXPECT_EQ(read.day, 17);
    EXPECT_EQ(read.games, 2u);
    EXPECT_EQ(read.gamesYear, 2023);
    EXPECT_EQ(read.boardSize, 0);
    // The count takes all four bytes.
    std::string bytes(kHeader, '\0');
    // Four different bytes show the order: the lowest comes first, which makes 0x04030201. The
    // header is read although no games follow it.
    bytes[4] = 1;
    bytes[5] = 2;
    bytes[6] = 3;
    bytes[7] = 4;
    ASSERT_TRUE(ReadWthorHeader(bytes, &read, &error)) << error;
    EXPECT_EQ(read.games, 0x04030201u);
}

// Each game's number is its place in the file, so what a game should hold follows from its index
// alone.
TEST(Wthor, GamesComeBackWithTheirPassesAndNumbers) {
    std::vector<WthorGame> games;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        // Every fifth game stops early.
        GameRecord record = RandomGame(seed, seed % 5 == 0 ? seed % 60 : 200);
        // Seeds 60, 120 and 180 are cut after 0 plies, so back() may be asked only once the moves
        // are known not to be empty. Those games check that a record with no moves comes back too.
        if (!record.moves.empty() && record.moves.back().square == kPass) {
            record.moves.pop_back();  // nothing in the file stands for it
        }
        games.push_back(Numbered(record, static_cast<int>(seed)));
    }
    games.push_back(Numbered(FromTranscript(kPassingGame), 201));
    const std::string bytes = WriteWthor(Header(), games);
    ASSERT_EQ(bytes.size(), kHeader + kGame * games.size());
    for (size_t i = 0; i < games.size(); ++i) {
        const int index = static_cast<int>(i + 1);
        WthorGame read;
        std::string error;
        ASSERT_TRUE(ReadWthorGame(bytes, index, &read, &error)) << "game " << index << error;
        GameRecord expected = games[i].record;
        // The reader also puts the game's numbers into the record's fields as text, with the
        // games' year from the header. The records written had none of these, so they are set here
        // before the comparison.
        expected.fields = {{"tournament", std::to_string(index)},
                           {"black", std::to_string(1000 + index)},
                           {"white", std::to_string(60000 + index)},
                           {"black discs", std::to_string(index % 65)},
                           {"theoretical black discs", std::to_string((index + 1) % 65)},
                           {"year", "2023"}};
        EXPECT_TRUE(SameGame(expected, read.record)) << "game " << index;
        EXPECT_EQ(read.tournament, index);
        EXPECT_EQ(read.black, 1000 + index);
        EXPECT_EQ(read.white, 60000 + index);
        EXPECT_EQ(read.blackDiscs, index % 65);
        EXPECT_EQ(read.theoreticalDiscs, (index + 1) % 65);
    }
}

// A header may claim more games than the bytes hold; those there are read.
TEST(Wthor, ReadsTheGamesThereWhenTheHeaderClaimsMore) {
    std::string bytes = ThreeGames();
    // Byte 4 is the lowest of the count, so the header now claims 10 games where the bytes hold 3.
    bytes[4] = 10;
    WthorGame read;
    std::string error;
    ASSERT_TRUE(ReadWthorGame(bytes, 3, &read, &error)) << error;
    EXPECT_EQ(FieldOf(read.record, "tournament"), "3");
    // The transcript's record has no fields, so those the reader added must go before the two can
    // match.
    read.record.fields.clear();
    EXPECT_TRUE(SameGame(FromTranscript(kPassingGame), read.record));
}

// Takes the bytes by value, so the caller's file stays whole for the next row of the table.
std::string WithByte(std::string bytes, size_t at, int value) {
    bytes[at] = static_cast<char>(value);
    return bytes;
}

// The byte of move `number` (from 1) of game `game` (from 1).
size_t MoveByte(int game, int number) {
    // Skips the header, the games before this one and its 8 bytes of numbers. Move 17 of game 3 is
    // at 16 + 68 * 2 + 8 + 16 = 176.
    return kHeader + kGame * (game - 1) + 8 + (number - 1);
}

// Rows and columns run from 1 to 8, so 99, 19, 10 and 91 are no squares, while 34 is d3, already
// taken in game 3. The wipe-out in game 1 has nine moves, so its move byte 10 is 0. An 11 put
// there reads as a1 after the end; a byte put at 11 or 60 comes after that 0.
TEST(Wthor, NamesTheGameAndMoveOfAFault) {
    const std::string three = ThreeGames();
    const struct {
        std::string bytes;
        int index;
        const char* error;
    } table[] = {
        {three.substr(0, 10), 1,
         "the file is 10 bytes long, too short for the 16 bytes of a WTHOR header"},
        {WithByte(three, 12, 10), 1, "the header's board size is 10, not 8"},
        {three, 0, "there is no game 0: the games count from 1"},
        {three, -5, "there is no game -5: the games count from 1"},
        {three, 4, "the file holds 3 games, so no game 4"},
        {WithByte(three, 4, 10), 5,
         "the header claims 10 games but the bytes hold 3, so no game 5"},
        {three.substr(0, kHeader + 2 * kGame + 40), 3, "game 3 is cut short: 40 of its 68 bytes"},
        {three.substr(0, kHeader + 2 * kGame), 3,
         "the header claims 3 games but the bytes hold 2, so no game 3"},
        {WithByte(three, MoveByte(3, 17), 99), 3, "game 3, move 17: byte 99 is not a square"},
        {WithByte(three, MoveByte(3, 17), 19), 3, "game 3, move 17: byte 19 is not a square"},
        {WithByte(three, MoveByte(3, 17), 10), 3, "game 3, move 17: byte 10 is not a square"},
        {WithByte(three, MoveByte(3, 17), 91), 3, "game 3, move 17: byte 91 is not a square"},
        {WithByte(three, MoveByte(3, 17), 255), 3, "game 3, move 17: byte 255 is not a square"},
        {WithByte(three, MoveByte(3, 17), 34), 3, "game 3, move 17 (d3) is not legal for black"},
        {WithByte(three, MoveByte(3, 18), 34), 3, "game 3, move 18 (d3) is not legal for white"},
        // Black must pass before move 55: it is white's.
        {WithByte(three, MoveByte(3, 55), 34), 3, "game 3, move 55 (d3) is not legal for white"},
        {WithByte(three, MoveByte(1, 10), 11), 1,
         "game 1, move 10 (a1) comes after the end of the game"},
        {WithByte(three, MoveByte(1, 11), 11), 1,
         "game 1, move 11: byte 11 comes after the 0 of move 10 that ended the moves"},
        {WithByte(three, MoveByte(1, 60), 1), 1,
         "game 1, move 60: byte 1 comes after the 0 of move 10 that ended the moves"},
    };
    for (const auto& row : table) {
        // The record and the tournament start with values the file does not hold, so a failed read
        // that wrote to either would show.
        WthorGame game;
        game.record = Untouched();
        game.tournament = 77;
        std::string error;
        EXPECT_FALSE(ReadWthorGame(row.bytes, row.index, &game, &error)) << row.error;
        EXPECT_EQ(error, row.error);
        EXPECT_TRUE(SameGame(Untouched(), game.record)) << row.error;
        EXPECT_EQ(game.tournament, 77) << row.error;
    }
    // The file's day is 17, so a day still 9 shows that the refused header was not copied out.
    WthorHeader header;
    header.day = 9;
    std::string error;
    EXPECT_FALSE(ReadWthorHeader(WithByte(three, 12, 4), &header, &error));
    EXPECT_EQ(error, "the header's board size is 4, not 8");
    EXPECT_EQ(header.day, 9);
}

}  // namespace

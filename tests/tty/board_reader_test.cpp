// The board pictures found in the game's text: every one the game draws,
// each with the discs its score line counts, and none that is broken.
#include "tty/board_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "tests/tty/front_end_fixture.h"
#include "tests/tty/game_pictures.h"

namespace {

// The number at `at` of the text, and past it.
int NumberAt(const std::string& text, size_t* at) {
    // Stays 0 if no digit stands at `at`, which then does not move. Otherwise `at` ends on the
    // first character after the number: "13" gives 1, then 10 * 1 + 3.
    int number = 0;
    for (; *at < text.size() && text[*at] >= '0' && text[*at] <= '9'; ++*at) {
        number = 10 * number + (text[*at] - '0');
    }
    return number;
}

// The discs of each colour that the score line after each picture counts:
// "● 4 / ○ 1" during the game, "● 13" and "○ 0" on two lines at its end.
std::vector<std::pair<int, int>> Scores(const std::string& text) {
    // The line feed ties the match to the start of a line, so a disc inside a picture's row is not
    // taken for the score. White's mark may follow on the same line and goes without one; its
    // search starts behind black's number, past the picture.
    const std::string black = "\n● ";
    const std::string white = "○ ";
    std::vector<std::pair<int, int>> scores;
    for (size_t at = text.find(kHeader); at != std::string::npos; at = text.find(kHeader, at + 1)) {
        size_t number = text.find(black, at) + black.size();
        const int blacks = NumberAt(text, &number);
        number = text.find(white, number) + white.size();
        scores.emplace_back(blacks, NumberAt(text, &number));
    }
    return scores;
}

TEST(BoardReader, FindsEveryPictureOfTheGamesDialoguesWithTheDiscsItCounts) {
    for (const char* name : {"full_game", "short_game", "forced_pass", "squares"}) {
        const std::string output = TranscriptOutput(name);
        const std::vector<Board> pictures = PicturesOf(output);
        const std::vector<std::pair<int, int>> scores = Scores(output);
        // Both sizes are asserted, as the loop below uses one index for the pictures and the
        // scores.
        ASSERT_EQ(pictures.size(), BoardsIn(output)) << name;
        ASSERT_EQ(scores.size(), pictures.size()) << name;
        for (size_t k = 0; k < pictures.size(); ++k) {
            const auto count = [&](Disc disc) {
                return std::count(pictures[k].begin(), pictures[k].end(), disc);
            };
            EXPECT_EQ(count(Disc::kBlack), scores[k].first) << name << " board " << k;
            EXPECT_EQ(count(Disc::kWhite), scores[k].second) << name << " board " << k;
        }
    }
}

// The picture's nine lines, each with its line feed.
std::vector<std::string> LinesOf(const std::string& picture) {
    // The picture must end with a line feed, since each step moves on to the place after the next
    // one.
    std::vector<std::string> lines;
    for (size_t at = 0; at < picture.size();) {
        const size_t end = picture.find('\n', at) + 1;
        lines.push_back(picture.substr(at, end - at));
        at = end;
    }
    return lines;
}

// The reverse of LinesOf: the lines carry their own line feeds, so nothing is put between them.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
    }
    return text;
}

struct BrokenCase {
    const char* name;
    std::string text;
    // How many pictures the reader must find in the text.
    size_t pictures;
};

// Takes the first picture of a real dialogue and damages a copy in one way per case, so that a
// miscount points to one rule of the reader.
TEST(BoardReader, CountsOnlyWholePicturesAndStartsAgainAtAHeader) {
    const std::string output = TranscriptOutput("short_game");
    const size_t from = output.find(kHeader);
    const std::vector<std::string> start =
        LinesOf(output.substr(from, output.find("プレイヤー", from) - from));
    // The header and eight rows; the indices below rely on it, with start[1] the first row.
    ASSERT_EQ(start.size(), 9u);
    const std::string whole = Joined(start);

    std::vector<std::string> foreign = start;
    // These characters take three bytes each in UTF-8, so byte 12 begins the fifth. The
    // replacement is also three bytes long, which leaves the row's length right and only the
    // square wrong.
    foreign[4].replace(3 * 4, 3, "◎");
    std::vector<std::string> rowMissing = start;
    rowMissing.erase(rowMissing.begin() + 5);
    std::vector<std::string> swapped = start;
    // Neither row holds a disc at the start of a game, so only their labels can give the swap
    // away.
    std::swap(swapped[2], swapped[3]);
    std::vector<std::string> longRow = start;
    // Goes in before the line feed, so the row is one character too long but still one line.
    longRow[3].insert(longRow[3].size() - 1, "　");
    std::vector<std::string> shortRow = start;
    // The last four bytes are a three-byte character and the line feed; only the character goes.
    shortRow[8].erase(shortRow[8].size() - 4, 3);
    // The header and three rows. Put before a whole picture, they must be dropped when the second
    // header comes, and the picture after it must still count.
    const std::vector<std::string> firstHalf(start.begin(), start.begin() + 4);

    const BrokenCase cases[] = {
        {"Whole", whole, 1},
        {"TwoInARow", whole + whole, 2},
        {"AmongTheDialogue", "対戦を開始します\n" + whole + "● 2 / ○ 2\n", 1},
        {"AForeignSquare", Joined(foreign), 0},
        {"ARowMissing", Joined(rowMissing), 0},
        {"RowsSwapped", Joined(swapped), 0},
        {"ARowTooLong", Joined(longRow), 0},
        {"ARowTooShort", Joined(shortRow), 0},
        {"TheLastLineFeedToCome", whole.substr(0, whole.size() - 1), 0},
        {"AHeaderIndented", " " + whole, 0},
        {"AHeaderInTheMiddleOfOne", Joined(firstHalf) + whole, 1},
        {"AfterABrokenOne", Joined(foreign) + whole, 1},
    };
    // The four discs of the opening position. Pictures found next to damaged text must equal it
    // too, so nothing of the broken part may leak into them.
    const Board expected =
        With(With(With(With(Board{}, "d4", Disc::kWhite), "e5", Disc::kWhite), "e4", Disc::kBlack),
             "d5", Disc::kBlack);
    for (const BrokenCase& c : cases) {
        const std::vector<Board> pictures = PicturesOf(c.text);
        ASSERT_EQ(pictures.size(), c.pictures) << c.name;
        for (const Board& picture : pictures) {
            EXPECT_EQ(picture, expected) << c.name;
        }
    }
}

}  // namespace

#ifndef SORVELT_TTY_BOARD_PICTURE_H
#define SORVELT_TTY_BOARD_PICTURE_H

#include <array>
#include <string_view>

// The game draws its board as nine lines of full-width characters: this
// header, then each row's label and its eight squares.
inline constexpr std::string_view kBoardHeader = "　ＡＢＣＤＥＦＧＨ";
inline constexpr std::string_view kRowLabels[8] = {"１", "２", "３", "４", "５", "６", "７", "８"};
inline constexpr std::string_view kBlackDisc = "●";
inline constexpr std::string_view kWhiteDisc = "○";
inline constexpr std::string_view kPlayable = "＋";  // empty, and a move for the side to play
inline constexpr std::string_view kVacant = "　";

enum class Disc : char { kNone, kBlack, kWhite };

// What a picture shows: a1 first, row by row (square 8 * row + column).
using Board = std::array<Disc, 64>;

#endif

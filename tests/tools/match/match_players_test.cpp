/*
 * Checks how a name given for a match is turned into a player. CreateMatchPlayer gives a player
 * for a name it knows and null otherwise, and for a refused name PlayerRange gives the text that
 * says which values would be accepted. PlayerVaries is true for the random player alone among the
 * three tried.
 */
#include "tools/match/match_players.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ai/random_ai.h"
#include "ai/search_ai.h"

namespace {

TEST(MatchPlayers, EveryNameOfTheUsageIsAPlayer) {
    const struct {
        const char* name;
        bool search;  // the search player, of whatever settings
    } table[] = {
        {"search", true},        {"classic", true},
        {"lv1", true},           {"lv6", true},
        {"depth1", true},        {"depth60", true},
        {"classic4", true},      {"depth3/0", true},
        {"depth3/100", true},    {"depth2-mobility", true},
        {"depth2+parity", true}, {"classic2-stable", true},
        {"random", false},       {"greedy", false},
        {"twoply", false},
    };
    for (const auto& row : table) {
        const std::unique_ptr<AIPlayer> player(CreateMatchPlayer(row.name, 1));
        ASSERT_NE(player, nullptr) << row.name;
        // The kind is asked of the object itself, since each player is held as a plain AIPlayer; a
        // null from the cast means it is not the search player.
        EXPECT_EQ(dynamic_cast<SearchAI*>(player.get()) != nullptr, row.search) << row.name;
    }
}

TEST(MatchPlayers, ANameOutOfRangeIsNoneAndSaysTheRange) {
    // The text concerns the part that is wrong: depth3/101 has a good D, so it gets the range of
    // P. A name of no known form, even depth without a number, gets an empty text, not null.
    const struct {
        const char* name;
        const char* range;
    } table[] = {
        {"lv0", " (lv1 to lv6)"},
        {"lv7", " (lv1 to lv6)"},
        {"lv12", " (lv1 to lv6)"},
        {"depth0", " (D is 1 to 60)"},
        {"depth61", " (D is 1 to 60)"},
        {"classic0", " (D is 1 to 60)"},
        {"depthx", " (D is 1 to 60)"},
        {"depth3/101", " (P is 0 to 100)"},
        {"depth3/-1", " (P is 0 to 100)"},
        {"depth3/", " (P is 0 to 100)"},
        {"depth3-foo", " (TERM is mobility, frontier, corner, xsquare, csquare, stable or parity)"},
        {"depth3+", " (TERM is mobility, frontier, corner, xsquare, csquare, stable or parity)"},
        {"depth", ""},
        {"bogus", ""},
        {"", ""},
    };
    for (const auto& row : table) {
        const std::unique_ptr<AIPlayer> player(CreateMatchPlayer(row.name, 1));
        EXPECT_EQ(player, nullptr) << row.name;
        EXPECT_STREQ(PlayerRange(row.name), row.range) << row.name;
    }
}

TEST(MatchPlayers, TheRandomPlayerVariesAndTheFixedOnesDoNot) {
    for (const char* name : {"random", "greedy", "twoply"}) {
        const std::unique_ptr<AIPlayer> player(CreateMatchPlayer(name, 1));
        ASSERT_NE(player, nullptr) << name;
        EXPECT_EQ(PlayerVaries(player.get()), std::string(name) == "random") << name;
    }
}

}  // namespace

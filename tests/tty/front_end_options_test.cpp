// The front end's own options among the game's arguments.
#include "tty/front_end_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds an argument vector from each row of a table, gives it to ReadFrontEndOptions and compares
// the outcome with the row. An accepted row is checked for the mark, the record file and the words
// left for the game. A refused row is checked for the error text alone, so its other columns are
// never compared.
struct OptionsCase {
    std::vector<std::string> args;  // after the program's name
    bool read;
    bool mark;
    std::string record;
    std::vector<std::string> forGame;
};

TEST(FrontEndOptions, TakesItsOwnInAnyOrderAndLeavesTheRestToTheGame) {
    const OptionsCase cases[] = {
        {{}, true, true, "", {}},
        {{"--no-mark"}, true, false, "", {}},
        {{"--record", "game.txt"}, true, true, "game.txt", {}},
        {{"--record=game.txt"}, true, true, "game.txt", {}},
        {{"--no-mark", "--record", "a"}, true, false, "a", {}},
        {{"--record", "a", "--no-mark"}, true, false, "a", {}},
        // The word after --record is its file, whatever it looks like.
        {{"--record", "--no-mark"}, true, true, "--no-mark", {}},
        {{"x", "--record", "a", "y"}, true, true, "a", {"x", "y"}},
        {{"--record", "a", "--record", "b"}, true, true, "b", {}},
        {{"--recording", "--no-marks"}, true, true, "", {"--recording", "--no-marks"}},
        {{"--record"}, false, true, "", {}},
        {{"--no-mark", "--record"}, false, false, "", {}},
        {{"--record="}, false, true, "", {}},
        {{"--record", ""}, false, true, "", {}},
    };
    for (const OptionsCase& c : cases) {
        std::vector<std::string> strings = {"sorvelt-tty"};
        strings.insert(strings.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        // The pointers lead into strings, which must not grow or lose elements while argv is in
        // use. An empty word still gives a valid pointer, to its terminating zero.
        for (std::string& s : strings) {
            argv.push_back(&s[0]);
        }
        // The closing null is not counted in the argc passed below: for x --record a y, argc is 5
        // and argv holds 6 pointers.
        argv.push_back(nullptr);
        FrontEndOptions options;
        std::string error;
        const bool read =
            ReadFrontEndOptions(static_cast<int>(strings.size()), argv.data(), &options, &error);
        const std::string name = testing::PrintToString(c.args);
        ASSERT_EQ(read, c.read) << name;
        if (!read) {
            EXPECT_EQ(error, "--record needs the name of a file") << name;
            continue;
        }
        EXPECT_EQ(options.mark, c.mark) << name;
        EXPECT_EQ(options.record, c.record) << name;
        // Copying into strings compares the words by their text, and in their order.
        EXPECT_EQ(std::vector<std::string>(options.forGame.begin(), options.forGame.end()),
                  c.forGame)
            << name;
    }
}

}  // namespace

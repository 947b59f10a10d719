/*
 * Sorts the command line into the front end's settings and the game's arguments; options it does
 * not know go to the game, and a repeated --record keeps the last file.
 */
#include "tty/front_end_options.h"

#include <cstring>

namespace {

constexpr char kNoMark[] = "--no-mark";
constexpr char kRecord[] = "--record";

}  // namespace

bool ReadFrontEndOptions(int argc, char** argv, FrontEndOptions* options, std::string* error) {
    const size_t recordLength = sizeof kRecord - 1;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, kNoMark) == 0) {
            options->mark = false;
            continue;
        }
        const bool separate = std::strcmp(argument, kRecord) == 0;
        // "--recorder" shares the prefix but has no '=' after it, so it goes to the game.
        const bool joined =
            std::strncmp(argument, kRecord, recordLength) == 0 && argument[recordLength] == '=';
        if (!separate && !joined) {
            options->forGame.push_back(argv[i]);
            continue;
        }
        // The next argument is taken whatever it looks like: "--record --no-mark" names a file
        // "--no-mark".
        const char* file = joined ? argument + recordLength + 1 : i + 1 < argc ? argv[++i] : "";
        if (file[0] == '\0') {
            *error = "--record needs the name of a file";
            return false;
        }
        options->record = file;
    }
    return true;
}

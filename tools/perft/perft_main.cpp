// Prints the number of leaves of the game tree from the starting position.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/perft/perft.h"

int main(int argc, char** argv) {
    char* end = nullptr;
    const long depth = argc == 2 ? std::strtol(argv[1], &end, 10) : -1;
    if (argc != 2 || *end != '\0' || depth < 0 || depth > 60) {
        std::fprintf(stderr, "usage: perft DEPTH   (0 to 60)\n");
        return 2;
    }
    Board board;
    uint64_t leaves = 0;
    if (!Perft(&board, BLACK, static_cast<int>(depth), &leaves)) {
        std::fprintf(stderr, "perft: out of memory\n");
        return 1;
    }
    std::printf("%llu\n", static_cast<unsigned long long>(leaves));
    return 0;
}

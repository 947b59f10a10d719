// Sorvelt: one game of Reversi on the console. Arguments are ignored.
#include <cstdio>

#include "console/game_flow.h"

int main() {
    return RunConsole(stdin, stdout);
}

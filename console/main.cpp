// Sorvelt: one game of Reversi on the console. Arguments are ignored.
#include <cstdio>

#include "console/dialogue.h"
#include "console/platform.h"

int main() {
    const bool padDiscs = BeginConsoleRun();
    const int status = RunDialogue(stdin, stdout, stderr, padDiscs);
    EndConsoleRun();
    return status;
}

// Sorvelt: one game of Reversi on the console. Arguments are ignored.
#include <cstdio>

#include "console/dialogue.h"
#include "console/platform.h"

int main() {
    BeginConsoleRun();
    const int status = RunDialogue(stdin, stdout);
    EndConsoleRun();
    return status;
}

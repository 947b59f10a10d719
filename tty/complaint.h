#ifndef SORVELT_TTY_COMPLAINT_H
#define SORVELT_TTY_COMPLAINT_H

// One line on standard error: "sorvelt-tty: what detail: reason".
void Complain(const char* what, const char* detail, int err);

// Says why the game cannot be started; the status that tells it.
int CannotStart(const char* game, int err);

#endif

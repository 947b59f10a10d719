#ifndef SORVELT_CONSOLE_PLATFORM_H
#define SORVELT_CONSOLE_PLATFORM_H

// What the operating system needs around one run of the dialogue. Each
// system has its own file; nothing else in the program tells them apart.

// Prepares the process and its standard streams before the first prompt;
// true when the console draws the discs one column wide, so that the
// dialogue must pad them.
bool BeginConsoleRun();

// Puts back what BeginConsoleRun changed outside the process; safe to call
// on every way out.
void EndConsoleRun();

#endif

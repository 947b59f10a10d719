#ifndef SORVELT_NBOARD_PLATFORM_H
#define SORVELT_NBOARD_PLATFORM_H

// Prepares the standard streams before the first command: the protocol's
// bytes pass unchanged, and a write to a GUI that left fails instead of
// ending the process. One file for each system.
void PrepareNboardStreams();

#endif

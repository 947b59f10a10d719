#ifndef SORVELT_GTP_PLATFORM_H
#define SORVELT_GTP_PLATFORM_H

// Prepares the process and its standard streams before the first command:
// the protocol's bytes pass unchanged, and a write to a reader that left,
// or past a file-size limit, fails instead of ending the process. One file
// for each system.
void PrepareGtpStreams();

#endif

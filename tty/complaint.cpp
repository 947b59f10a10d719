/*
 * Writes the front end's failure lines and turns a failed start into a shell status.
 */
#include "tty/complaint.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tty/exit_codes.h"

void Complain(const char* what, const char* detail, int err) {
    std::fprintf(stderr, "sorvelt-tty: %s%s%s: %s\n", what, detail[0] != '\0' ? " " : "", detail,
                 std::strerror(err));
}

int CannotStart(const char* game, int err) {
    Complain("cannot start", game, err);
    // EACCES gives 126, ENOENT 127.
    return err == ENOENT || err == ENOTDIR ? kGameNotFound : kGameNotExecutable;
}

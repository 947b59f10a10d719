/*
 * Finds the game's path by swapping the last part of this executable's own path.
 */
#include "tty/game_program.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace {

std::string ExecutablePath(const char* argv0) {
    char path[PATH_MAX];
    // readlink adds no terminating zero, so n sets the length.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n > 0) {
        return std::string(path, static_cast<size_t>(n));
    }
    // A bare name is refused: realpath would resolve it against the current folder, not PATH.
    if (argv0 != nullptr && std::string(argv0).find('/') != std::string::npos &&
        realpath(argv0, path) != nullptr) {
        return path;
    }
    return "";
}

}  // namespace

std::string GameBesideSelf(const char* argv0) {
    const std::string self = ExecutablePath(argv0);
    const size_t slash = self.rfind('/');
    if (slash == std::string::npos) {
        return "";
    }
    return self.substr(0, slash + 1) + "sorvelt";
}

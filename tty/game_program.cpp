#include "tty/game_program.h"

#include <sys/stat.h>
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

// The file itself, whatever name or link leads to it. /proc/self/exe finds
// it even when its path has changed since it started.
bool SameFileAsSelf(const std::string& path, const std::string& self) {
    struct stat own;
    if (stat("/proc/self/exe", &own) != 0 && stat(self.c_str(), &own) != 0) {
        return false;
    }
    struct stat other;
    return stat(path.c_str(), &other) == 0 && other.st_dev == own.st_dev &&
           other.st_ino == own.st_ino;
}

}  // namespace

std::string FindGame(const char* argv0) {
    const std::string self = ExecutablePath(argv0);
    const size_t slash = self.rfind('/');
    if (slash == std::string::npos) {
        return "";
    }
    // The path is absolute and resolved, so its folder's parent is plain
    // text: the root's parent is the root.
    const std::string folder = self.substr(0, slash);
    const size_t up = folder.rfind('/');
    const std::string parent = up == std::string::npos ? "" : folder.substr(0, up);
    std::string named;
    for (const std::string& candidate :
         {parent + "/lib/games/sorvelt/sorvelt", folder + "/sorvelt"}) {
        if (SameFileAsSelf(candidate, self)) {
            continue;
        }
        struct stat there;
        if (stat(candidate.c_str(), &there) == 0) {
            return candidate;
        }
        named = candidate;
    }
    return named;
}

// A stand-in for the game, for the front end's tests: each argument is one
// step, so that a test decides exactly how the bytes arrive.
//   hex digits  the bytes, written with one write
//   wait        reads one line from standard input first
//   exit:N      ends with status N
//   kill:N      ends by signal N
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string Bytes(const char* hex) {
    std::string bytes;
    for (size_t i = 0; hex[i] != '\0' && hex[i + 1] != '\0'; i += 2) {
        const char pair[3] = {hex[i], hex[i + 1], '\0'};
        bytes.push_back(static_cast<char>(std::strtoul(pair, nullptr, 16)));
    }
    return bytes;
}

void ReadLine() {
    char c = 0;
    while (read(STDIN_FILENO, &c, 1) == 1 && c != '\n') {
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* step = argv[i];
        if (std::strcmp(step, "wait") == 0) {
            ReadLine();
        } else if (std::strncmp(step, "exit:", 5) == 0) {
            return std::atoi(step + 5);
        } else if (std::strncmp(step, "kill:", 5) == 0) {
            const int sig = std::atoi(step + 5);
            signal(sig, SIG_DFL);
            raise(sig);
            return 100;
        } else {
            const std::string bytes = Bytes(step);
            if (write(STDOUT_FILENO, bytes.data(), bytes.size()) !=
                static_cast<ssize_t>(bytes.size())) {
                return 101;
            }
        }
    }
    return 0;
}

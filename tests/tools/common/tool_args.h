/*
 * Turns a list of words into an argc and argv for tests.
 */
#ifndef SORVELT_TESTS_TOOLS_COMMON_TOOL_ARGS_H
#define SORVELT_TESTS_TOOLS_COMMON_TOOL_ARGS_H

#include <string>
#include <utility>
#include <vector>

// The arguments as main receives them, the program's name first.
struct ToolArgs {
    explicit ToolArgs(std::vector<std::string> words) : strings(std::move(words)) {
        strings.insert(strings.begin(), "tool");
        // Pointers are taken only after the insertion, which moves the strings; changing strings
        // later could leave them dangling.
        for (std::string& s : strings) {
            pointers.push_back(&s[0]);
        }
    }
    int argc() const { return static_cast<int>(pointers.size()); }
    char** argv() { return pointers.data(); }

    std::vector<std::string> strings;
    std::vector<char*> pointers;
};

#endif

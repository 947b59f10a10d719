#include "tools/common/option_pairs.h"

#include <cstring>

bool OptionPairs::Next() {
    at_ += 2;
    return at_ + 1 < argc_;
}

bool OptionPairs::Text(const char* name, const char** value) const {
    if (!Is(name)) {
        return false;
    }
    *value = Value();
    return true;
}

bool OptionPairs::Text(const char* name, std::string* value) const {
    if (!Is(name)) {
        return false;
    }
    *value = Value();
    return true;
}

bool OptionPairs::Is(const char* name) const {
    return std::strcmp(argv_[at_], name) == 0;
}

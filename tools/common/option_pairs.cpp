/*
 * Walks the arguments in steps of two, with the readers testing the current name through Is.
 */
#include "tools/common/option_pairs.h"

#include <cstring>

bool OptionPairs::Next() {
    // Starts from -1, so the first name is argument 1, after the program's.
    at_ += 2;
    refused_.clear();
    return at_ < argc_;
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
    if (std::strcmp(argv_[at_], name) != 0) {
        return false;
    }
    // Also false for a matching name without a value; the recorded reason tells this from another
    // option's name.
    if (at_ + 1 >= argc_) {
        refused_ = std::string(name) + " lacks its value";
        return false;
    }
    return true;
}

std::string OptionPairs::Refusal() const {
    if (!refused_.empty()) {
        return refused_;
    }
    return at_ < argc_ ? std::string("unknown option ") + argv_[at_] : "";
}

#ifndef SORVELT_TOOLS_COMMON_OPTION_PAIRS_H
#define SORVELT_TOOLS_COMMON_OPTION_PAIRS_H

#include <cstdint>
#include <string>

#include "tools/common/option_numbers.h"

// Options that are each a name and its value (--games 60 --seed 2), in any
// order, read a pair at a time:
//
//     OptionPairs pairs(argc, argv);
//     while (pairs.Next()) {
//         if (!pairs.Number("--games", 1, 1000, &games) && !pairs.Text("--out", &out)) {
//             return false;  // unknown, or out of range
//         }
//     }
//     return pairs.Complete();
//
// Each reader takes the pair when it is its name's and the value is of its
// kind, and says whether it did; Refusal then says in words why a pair was
// not taken.
class OptionPairs {
  public:
    OptionPairs(int argc, char** argv) : argc_(argc), argv_(argv) {}

    // Moves to the next pair: false after the last. A name last of all,
    // without its value, is a pair that every reader refuses.
    bool Next();
    // After Next has said false: whether every pair was read.
    bool Complete() const { return at_ >= argc_; }
    // Why no reader took the pair: "--games takes a whole number from 1 to
    // 100, not 0", "--games lacks its value", "unknown option --bogus".
    std::string Refusal() const;

    bool Text(const char* name, const char** value) const;
    bool Text(const char* name, std::string* value) const;

    // A whole number of [low, high], digits alone (ParseWholeNumber).
    template <typename T>
    bool Number(const char* name, int64_t low, int64_t high, T* value) const {
        int64_t n = 0;
        if (!Is(name)) {
            return false;
        }
        if (!ParseWholeNumber(Value(), low, high, &n)) {
            refused_ = std::string(name) + " takes a whole number from " + std::to_string(low) +
                       " to " + std::to_string(high) + ", not " + Value();
            return false;
        }
        *value = static_cast<T>(n);
        return true;
    }

  private:
    // Whether the pair is the name's, with a value; a refusal when it lacks one.
    bool Is(const char* name) const;
    const char* Value() const { return argv_[at_ + 1]; }

    int argc_;
    char** argv_;
    int at_ = -1;  // the current pair's name
    // Set by a reader whose name the pair has but not a value it takes.
    mutable std::string refused_;
};

#endif

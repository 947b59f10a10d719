/*
 * Cuts a command line into words and turns single words into colours, squares, counts and times.
 * The words are pointers into the caller's line, so they last only as long as that buffer is
 * unchanged. The parsers return false for a malformed word.
 */
#include "gtp/gtp_words.h"

#include <cstddef>
#include <cstring>

namespace {

constexpr int64_t kMicrosPerSecond = 1000000;

}  // namespace

GtpWords SplitWords(char* line) {
    GtpWords words;
    char* p = line;
    for (;;) {
        while (*p == ' ') {
            ++p;
        }
        if (*p == '\0') {
            return words;
        }
        // Reached only when a ninth word begins; blanks after the eighth do not count as too many.
        if (words.count == GtpWords::kMaxWords) {
            words.tooMany = true;
            return words;
        }
        words.word[words.count++] = p;
        while (*p != ' ' && *p != '\0') {
            ++p;
        }
        if (*p == ' ') {
            *p++ = '\0';
        }
    }
}

GtpWords WordsFrom(const GtpWords& words, int first) {
    GtpWords rest;
    // Carried over so that a caller who sees only the rest still learns that words were left out.
    rest.tooMany = words.tooMany;
    for (int i = first; i < words.count; ++i) {
        rest.word[rest.count++] = words.word[i];
    }
    return rest;
}

bool EqualsIgnoringCase(const char* word, const char* lowerCase) {
    for (; *word != '\0' && *lowerCase != '\0'; ++word, ++lowerCase) {
        // Only the first argument is folded, so the second must already be lower case.
        const char c = *word >= 'A' && *word <= 'Z' ? static_cast<char>(*word - 'A' + 'a') : *word;
        if (c != *lowerCase) {
            return false;
        }
    }
    // At least one word has ended here; they are equal only if both have, so "b" does not match
    // "black".
    return *word == *lowerCase;
}

bool ParseColour(const char* word, Disc* colour) {
    if (EqualsIgnoringCase(word, "b") || EqualsIgnoringCase(word, "black")) {
        *colour = BLACK;
        return true;
    }
    if (EqualsIgnoringCase(word, "w") || EqualsIgnoringCase(word, "white")) {
        *colour = WHITE;
        return true;
    }
    return false;
}

bool ParseVertex(const char* word, Position* pos, bool* isPass) {
    *isPass = EqualsIgnoringCase(word, kPassVertex);
    if (*isPass) {
        return true;
    }
    if (std::strlen(word) != 2) {
        return false;
    }
    const char column = word[0] >= 'A' && word[0] <= 'Z' ? word[0] - 'A' + 'a' : word[0];
    // "D3" gives x 3 and y 2. The position is written before the range check, so it may be off the
    // board when the result is false.
    pos->x = column - kFirstColumn;
    pos->y = word[1] - kFirstRow;
    return IsOnBoard(pos->x, pos->y);
}

bool ParseCount(const char* word, int64_t limit, int64_t* value) {
    int64_t n = 0;
    if (*word == '\0') {
        return false;
    }
    for (; *word != '\0'; ++word) {
        if (*word < '0' || *word > '9') {
            return false;
        }
        n = n * 10 + (*word - '0');
        // Checking after each digit stops the loop before n can overflow, given the limits used
        // here.
        if (n > limit) {
            return false;
        }
    }
    *value = n;
    return true;
}

bool ParseSeconds(const char* word, int64_t* micros) {
    const char* point = std::strchr(word, '.');
    const size_t wholeLength =
        point != nullptr ? static_cast<size_t>(point - word) : std::strlen(word);
    char whole[16];
    // At most 15 characters before the point, leading zeros included; ".5" is refused for having
    // none.
    if (wholeLength == 0 || wholeLength >= sizeof whole) {
        return false;
    }
    std::memcpy(whole, word, wholeLength);
    whole[wholeLength] = '\0';
    int64_t seconds = 0;
    if (!ParseCount(whole, kMaxSeconds, &seconds)) {
        return false;
    }
    int64_t fraction = 0;
    if (point != nullptr) {
        int64_t scale = kMicrosPerSecond;
        const char* digit = point + 1;
        if (*digit == '\0') {
            return false;
        }
        for (; *digit != '\0'; ++digit) {
            if (*digit < '0' || *digit > '9') {
                return false;
            }
            // For "1.25" the digits add 200000 and 50000, making 1250000 in all. From the seventh
            // digit on scale is 0, so digits are checked but add nothing.
            scale /= 10;
            fraction += (*digit - '0') * scale;
        }
    }
    *micros = seconds * kMicrosPerSecond + fraction;
    return true;
}

bool IsDecimal(const char* word) {
    if (*word == '-' || *word == '+') {
        ++word;
    }
    bool digits = false;
    bool point = false;
    for (; *word != '\0'; ++word) {
        if (*word >= '0' && *word <= '9') {
            digits = true;
        } else if (*word == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // One digit on either side of the point is enough: "6." and ".5" pass, "-" and "." do not.
    return digits;
}

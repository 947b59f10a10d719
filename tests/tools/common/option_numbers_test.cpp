/*
 * Checks which texts two number parsers take: the whole text must be a number, within limits that
 * are themselves allowed.
 */
#include "tools/common/option_numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(WholeNumber, TakesOnlyDigitsInRange) {
    const struct {
        const char* text;
        bool ok;
        int64_t value;
    } table[] = {
        {"0", true, 0},    {"42", true, 42},
        {"-5", true, -5},  {"100", true, 100},
        {"101", false, 0}, {"-6", false, 0},
        {"", false, 0},    {"abc", false, 0},
        {"2x", false, 0},  {" 7", false, 0},
        {"+7", false, 0},  {"-", false, 0},
        {"1.5", false, 0}, {"99999999999999999999", false, 0},
    };
    for (const auto& row : table) {
        // -99 lies outside -5 to 100, so finding it afterwards shows that a refused text left the
        // output untouched.
        int64_t value = -99;
        EXPECT_EQ(ParseWholeNumber(row.text, -5, 100, &value), row.ok) << row.text;
        EXPECT_EQ(value, row.ok ? row.value : -99) << row.text;
    }
}

// Below a microsecond a budget in microseconds would be 0: no limit at all.
TEST(Seconds, TakesFromAMicrosecondUpToTheLimit) {
    // 1e-6 is the least taken, and 9.9e-7, 0.99 of a microsecond, is already refused. nan compares
    // false with both limits, so testing only for too small or too large would let it through.
    const struct {
        const char* text;
        bool ok;
    } table[] = {{"2", true},        {"0.5", true},     {".25", true},    {"10", true},
                 {"0.000001", true}, {"1e-6", true},    {"0", false},     {"-1", false},
                 {"11", false},      {"", false},       {"nan", false},   {"inf", false},
                 {"1s", false},      {" 1", false},     {"1e-9", false},  {"1e-10", false},
                 {"5e-10", false},   {"1e-300", false}, {"9.9e-7", false}};
    for (const auto& row : table) {
        double seconds = 0;
        EXPECT_EQ(ParseSeconds(row.text, 10, &seconds), row.ok) << row.text;
    }
}

}  // namespace

/*
 * Checks what the help and refusal helpers write to a given stream and which exit status they
 * return for it.
 */
#include "tools/common/tool_usage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/byte_stream.h"
#include "tools/common/tool_status.h"

namespace {

constexpr const char* kUsage = "usage: tool [--flag]\n  does things.\n";

TEST(ToolUsage, HelpIsTheUsageAloneAndSuccess) {
    int status = -1;
    EXPECT_EQ(Capture([&](FILE* out) { status = ShowUsage(out, kUsage); }), kUsage);
    EXPECT_EQ(status, kToolDone);
}

TEST(ToolUsage, HelpThatCannotBeWrittenIsAFailedWrite) {
    const std::string path = ::testing::TempDir() + "tool_usage_read_only.txt";
    // Opening for reading needs an existing file, so an empty one is made first; a stream opened
    // that way refuses writes whatever the file's permissions.
    FILE* made = std::fopen(path.c_str(), "wb");
    ASSERT_NE(made, nullptr) << path;
    std::fclose(made);
    FILE* readOnly = std::fopen(path.c_str(), "rb");
    ASSERT_NE(readOnly, nullptr) << path;
    EXPECT_EQ(ShowUsage(readOnly, kUsage), kToolWriteFailed);
    std::fclose(readOnly);
    std::remove(path.c_str());
}

TEST(ToolUsage, RefusedArgumentsGiveTheReasonThenTheUsage) {
    // An empty reason drops the whole first line, the "tool: " prefix included, and leaves the
    // usage alone; the status is kToolUsage both times.
    const struct {
        const char* reason;
        std::string written;
    } table[] = {
        {"GAMES is a whole number", std::string("tool: GAMES is a whole number\n") + kUsage},
        {"", kUsage},
    };
    for (const auto& row : table) {
        int status = -1;
        EXPECT_EQ(
            Capture([&](FILE* err) { status = RefuseArguments(err, "tool", row.reason, kUsage); }),
            row.written);
        EXPECT_EQ(status, kToolUsage);
    }
}

}  // namespace

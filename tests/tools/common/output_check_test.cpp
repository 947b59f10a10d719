/*
 * Checks that testing whether an output path can be written neither changes an existing file nor
 * leaves a new one behind.
 */
#include "tools/common/output_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tools/common/tool_status.h"

namespace {

std::string Contents(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        // Differs from the empty string, so a missing file is told apart from one that was
        // emptied.
        return "(none)";
    }
    std::string bytes;
    // An int, since EOF must stay distinct from the byte 255.
    for (int c; (c = std::fgetc(f)) != EOF;) {
        bytes += static_cast<char>(c);
    }
    std::fclose(f);
    return bytes;
}

// The check leaves the file as it found it: what it holds kept, none made.
TEST(OutputCheck, LeavesTheFileAsItWas) {
    const std::string held = ::testing::TempDir() + "output_check_held.txt";
    FILE* f = std::fopen(held.c_str(), "wb");
    ASSERT_NE(f, nullptr) << held;
    std::fputs("earlier weights", f);
    std::fclose(f);
    const std::string missing = ::testing::TempDir() + "output_check_missing.txt";
    // A file left by an earlier run would hide whether the check itself makes one.
    std::remove(missing.c_str());
    const struct {
        // A reference, so held and missing must outlive the table.
        const std::string& path;
        const char* after;
    } table[] = {{held, "earlier weights"}, {missing, "(none)"}};
    for (const auto& row : table) {
        EXPECT_EQ(CheckOutputPath("tool", row.path.c_str()), kToolDone) << row.path;
        EXPECT_EQ(Contents(row.path), row.after) << row.path;
    }
    std::remove(held.c_str());
}

TEST(OutputCheck, AFileInAMissingFolderCannotBeOpened) {
    const std::string path = ::testing::TempDir() + "output_check_no_such_folder/w.bin";
    EXPECT_EQ(CheckOutputPath("tool", path.c_str()), kToolUsage);
    EXPECT_EQ(Contents(path), "(none)");
}

}  // namespace

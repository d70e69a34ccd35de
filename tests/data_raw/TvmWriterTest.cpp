// The .tvm file's text and its atomic write.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestFiles.h"
#include "core/GlobalBAS.h"
#include "data/TvmWriter.h"

TEST(TvmWriter, OneValuePerLineInPlainNumberText) {
    GlobalBAS g;
    g.M = 3;
    g.C = {3, 1, 3, 5};  // C(0) (the median) is not written
    EXPECT_EQ(TvmFileText(g), fixture("series_5_1_3.tvm"));
    g.M = 4;
    g.C = {0, 0.00005, 0.5, 1234.5, 2.5e15};
    EXPECT_EQ(TvmFileText(g), "5E-05\r\n0.5\r\n1234.5\r\n2.5E+15\r\n");
    g.M = 2;
    g.C = {0, 0, -1};
    EXPECT_EQ(TvmFileText(g), "0\r\n-1\r\n");
}

TEST(TvmWriter, ReplacesAnExistingFileWhole) {
    TempFolder dir("tvm");
    const std::string path = dir.str("weld.tvm");
    ASSERT_TRUE(WriteFileAtomically(path, "1\r\n2\r\n3\r\n4\r\n"));
    ASSERT_TRUE(WriteFileAtomically(path, "7\r\n"));
    EXPECT_EQ(readBytes(path), "7\r\n");
    // No temporary file is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST(TvmWriter, FailureLeavesTheOldFileAndReportsIt) {
    TempFolder dir("tvmfail");
    std::string why;
    EXPECT_FALSE(WriteFileAtomically(dir.str("missing/weld.tvm"), "1\r\n", &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(WriteFileAtomically(dir.str(), "1\r\n", &why));  // a folder

    const std::string path = dir.str("ro.tvm");
    ASSERT_TRUE(WriteFileAtomically(path, "1\r\n2\r\n"));
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    if (::geteuid() != 0) {  // root may write any file
        EXPECT_FALSE(WriteFileAtomically(path, "9\r\n", &why));
        EXPECT_EQ(readBytes(path), "1\r\n2\r\n");
    }
}

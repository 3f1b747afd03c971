// tessel.dat on a real disk: read, replaced whole, never left cut off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "records/BestWinsDiskFile.h"
#include "records/BestWinsRules.h"
#include "records/BestWinsTable.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for each test, removed afterwards.
struct BestWinsDiskFixture : ::testing::Test {
    BestWinsDiskFixture() {
        std::string pattern = (fs::temp_directory_path() / "tessel-bestwins-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    ~BestWinsDiskFixture() override {
        std::error_code error;
        fs::remove_all(folder, error);
    }
    static void Put_File(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string File_Bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder;
    fs::path path() const { return folder / "tessel.dat"; }
};

// Rule: what is written is read back byte for byte, and no temporary file stays behind.
TEST_F(BestWinsDiskFixture, WriteThenReadGivesTheSameBytes) {
    BestWinsDiskFile file(path());
    const std::string bytes = "\"Zo\xeb, Ann\"\r\n\"\"\r\n\"NOBODY\"\r\n100\r\n0\r\n7\r\n";
    ASSERT_TRUE(file.Write(bytes));
    EXPECT_EQ(File_Bytes(path()), bytes);
    EXPECT_EQ(file.Read(), bytes);

    ASSERT_TRUE(file.Write("short"));
    EXPECT_EQ(File_Bytes(path()), "short") << "a shorter file must replace the longer one whole";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// Rule: without a file the table starts cleared and no file is created; a folder in its place reads as no file.
TEST_F(BestWinsDiskFixture, MissingOrUnreadableFileGivesTheClearedTable) {
    for (bool directoryInItsPlace : {false, true}) {
        SCOPED_TRACE(directoryInItsPlace ? "a folder named tessel.dat" : "no file");
        if (directoryInItsPlace) fs::create_directory(path());
        BestWinsDiskFile file(path());
        BestWinsTable table;
        table.BestName[2] = "old";
        table.BestScore[2] = 99;
        Load_Best_Wins(table, file);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(table.BestName[i], "NOBODY");
            EXPECT_EQ(table.BestScore[i], 0);
        }
        EXPECT_EQ(fs::exists(path()), directoryInItsPlace);
    }
}

// Rule: a write that may not be made leaves the old file exactly as it was, leaves nothing else, and reports it.
TEST_F(BestWinsDiskFixture, FailedWriteLeavesTheOldFile) {
    const std::string old = "\"Ann\"\r\n\"Bob\"\r\n\"Cy\"\r\n10\r\n20\r\n30\r\n";
    Put_File(path(), old);
    // The user made the file read-only.
    fs::permissions(path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    BestWinsDiskFile file(path());
    EXPECT_FALSE(file.Write("\"NOBODY\"\r\n"));
    EXPECT_EQ(File_Bytes(path()), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// Rule: a folder that is gone makes the write fail quietly, with nothing thrown and nothing made.
TEST_F(BestWinsDiskFixture, WriteIntoAMissingFolderFailsQuietly) {
    BestWinsDiskFile file(folder / "gone" / "tessel.dat");
    EXPECT_FALSE(file.Write("x"));
    EXPECT_FALSE(fs::exists(folder / "gone"));
}

}  // namespace

// tessel.dat on a real disk: read, replaced whole, never left cut off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "disk/FolderLock.h"
#include "records/BestWinsBook.h"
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

// Rule: a record that cannot be saved because another game holds the lock all through the patience is neither
// written nor lost: the file stays as it was, the game keeps the record unsaved, and its next save (another
// game's end, the program's end) writes it into the file as it is then, beside what other games wrote meanwhile.
TEST_F(BestWinsDiskFixture, ARecordKeptOutByTheLockIsWrittenLater) {
    BestWinsDiskFile file(path(), std::chrono::milliseconds(100));
    BestWinsBook book;
    Look_Up(book, file);
    {
        const FolderLock otherGame(folder);
        ASSERT_TRUE(otherGame.Held());
        Make_Change(book, BestWinsChange{1, "Bea", 80});
        EXPECT_FALSE(Save_Changes(book, file)) << "nothing may be written while another game holds the lock";
        EXPECT_FALSE(fs::exists(path()));
        ASSERT_EQ(book.unsaved.size(), 1u) << "the record is kept for the next save";
        EXPECT_EQ(book.table.BestName[1], "Bea") << "and this game goes on showing it";
    }
    // Another game saves its own record once the lock is free.
    BestWinsDiskFile otherFile(path());
    BestWinsBook other;
    Make_Change(other, BestWinsChange{2, "Cy", 70});
    ASSERT_TRUE(Save_Changes(other, otherFile));

    EXPECT_TRUE(Save_Changes(book, file));
    EXPECT_TRUE(book.unsaved.empty());
    BestWinsTable onDisk;
    Load_Best_Wins(onDisk, file);
    EXPECT_EQ(onDisk.BestName[1], "Bea");
    EXPECT_EQ(onDisk.BestScore[1], 80);
    EXPECT_EQ(onDisk.BestName[2], "Cy") << "the other game's record stays";
    EXPECT_EQ(onDisk.BestScore[2], 70);
}

}  // namespace

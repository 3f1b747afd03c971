// The bytes of tessel.dat: what a table writes, what a file reads as, and Windows-1252 text.
#include <gtest/gtest.h>

#include <string>

#include "records/BestWinsCp1252.h"
#include "records/BestWinsFile.h"
#include "records/BestWinsTable.h"
#include "testkit/BestWinsDamagedFiles.h"

namespace {

BestWinsTable Table(const std::array<std::string, 3>& names, const std::array<int, 3>& scores) {
    BestWinsTable table;
    for (int i = 1; i <= 3; ++i) {
        table.BestName[i] = names[i - 1];
        table.BestScore[i] = static_cast<std::uint8_t>(scores[i - 1]);
    }
    return table;
}

// A table full of leftovers, so that a parse that forgets an item shows.
BestWinsTable Leftovers() { return Table({"old1", "old2", "old3"}, {99, 98, 97}); }

}  // namespace

void PrintTo(const DamagedBestWinsFile& c, std::ostream* os) { *os << c.name; }

// Rule: the file of a cleared table is three "NOBODY" records and three 0 records, 39 bytes in all.
TEST(BestWinsFile, ClearedTableIsThe39ByteFile) {
    BestWinsTable table;
    Clear_Best_Wins(table);
    const std::string bytes = Format_Best_Wins(table);
    EXPECT_EQ(bytes, "\"NOBODY\"\r\n\"NOBODY\"\r\n\"NOBODY\"\r\n0\r\n0\r\n0\r\n");
    EXPECT_EQ(bytes.size(), 39u);
}

// Rule: scores are written as bare decimal digits, names between quotes, one item per CR LF record.
TEST(BestWinsFile, WritesEachItemAsItsOwnRecord) {
    const BestWinsTable table = Table({"Ann", "Bob", "Cy"}, {7, 100, 255});
    EXPECT_EQ(Format_Best_Wins(table), "\"Ann\"\r\n\"Bob\"\r\n\"Cy\"\r\n7\r\n100\r\n255\r\n");
}

struct NameCase {
    const char* name;
    std::string utf8;     // as the program holds it
    std::string record;   // as the file holds it
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class BestWinsNameRoundTrip : public ::testing::TestWithParam<NameCase> {};

// Rule: a name is written as its Windows-1252 bytes between quotes and reads back whole,
// without disturbing the items around it.
TEST_P(BestWinsNameRoundTrip, NameIsWrittenBetweenQuotesAndReadBackWhole) {
    const NameCase& c = GetParam();
    const BestWinsTable written = Table({"Ann", c.utf8, "Cy"}, {10, 20, 30});
    const std::string bytes = Format_Best_Wins(written);
    EXPECT_EQ(bytes, "\"Ann\"\r\n" + c.record + "\r\n\"Cy\"\r\n10\r\n20\r\n30\r\n");

    BestWinsTable read = Leftovers();
    Parse_Best_Wins(bytes, read);
    EXPECT_EQ(read.BestName, written.BestName);
    EXPECT_EQ(read.BestScore, written.BestScore);
}

INSTANTIATE_TEST_SUITE_P(
    Names, BestWinsNameRoundTrip,
    ::testing::Values(NameCase{"Comma", "Smith, John", "\"Smith, John\""},
                      NameCase{"Empty", "", "\"\""},
                      NameCase{"Accented", "Zo\xc3\xab \xc3\x85ngstr\xc3\xb6m", "\"Zo\xeb \xc5ngstr\xf6m\""},
                      NameCase{"BeyondLatin1", "\xe2\x82\xac \xc5\x92uvre \xe2\x80\x9c" "A\xe2\x80\x9d",
                               "\"\x80 \x8cuvre \x93" "A\x94\""},
                      NameCase{"LeadingAndTrailingBlanks", "  Ann  ", "\"  Ann  \""},
                      NameCase{"FullLengthName", std::string(25, 'W'), std::string(1, '"').append(25, 'W').append(1, '"')}),
    [](const auto& info) { return std::string(info.param.name); });

// Rule: a file written on a Western Windows system (Windows-1252) reads as the same letters.
TEST(BestWinsFile, ReadsWindows1252Names) {
    BestWinsTable table = Leftovers();
    Parse_Best_Wins("\"Jos\xe9\"\r\n\"M\xfcller\"\r\n\"\x80uro\"\r\n1\r\n2\r\n3\r\n", table);
    EXPECT_EQ(table.BestName[1], "Jos\xc3\xa9");
    EXPECT_EQ(table.BestName[2], "M\xc3\xbcller");
    EXPECT_EQ(table.BestName[3], "\xe2\x82\xac" "uro");
}

class BestWinsDamagedFile : public ::testing::TestWithParam<DamagedBestWinsFile> {};

// Rule: a damaged file keeps every item that reads and gives every missing or bad item its
// cleared value ("NOBODY" or 0); no item can disturb another.
TEST_P(BestWinsDamagedFile, KeepsTheGoodItemsAndClearsTheRest) {
    const DamagedBestWinsFile& c = GetParam();
    BestWinsTable table = Leftovers();
    Parse_Best_Wins(c.bytes, table);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(table.BestName[i], c.names[i - 1]) << "name " << i;
        EXPECT_EQ(table.BestScore[i], c.scores[i - 1]) << "score " << i;
    }
    // Whatever it read, the table writes back and reads again as itself.
    BestWinsTable again = Leftovers();
    Parse_Best_Wins(Format_Best_Wins(table), again);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(again.BestName[i], table.BestName[i]) << "name " << i << " written back";
        EXPECT_EQ(again.BestScore[i], table.BestScore[i]) << "score " << i << " written back";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BestWinsDamagedFile, ::testing::ValuesIn(Damaged_Best_Wins_Files()),
                         [](const auto& info) { return std::string(info.param.name); });

// Rule: every byte of a file reads as a character that writes back as the same byte.
TEST(BestWinsCodePage, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8_To_Cp1252(Cp1252_To_Utf8(all)), all);
}

// Rule: a character the code page cannot hold, or broken UTF-8, is written as '?', one per character.
TEST(BestWinsCodePage, WritesWhatItCannotHoldAsQuestionMarks) {
    EXPECT_EQ(Utf8_To_Cp1252("\xce\xa9mega \xf0\x9f\x83\x8f!"), "?mega ?!");  // Greek Omega, a playing card
    EXPECT_EQ(Utf8_To_Cp1252("a\xc3"), "a?");                                  // cut-off sequence
    EXPECT_EQ(Utf8_To_Cp1252("\xc0\xaf"), "??");                               // overlong '/'
    EXPECT_TRUE(Cp1252_Holds(U'\u20AC'));
    EXPECT_TRUE(Cp1252_Holds(U'\u00FF'));
    EXPECT_FALSE(Cp1252_Holds(U'\u03A9'));
    EXPECT_FALSE(Cp1252_Holds(U'\u0100'));
}

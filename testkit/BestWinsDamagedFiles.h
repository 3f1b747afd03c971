// Damaged tessel.dat files and the table each must read as: every good item kept, every bad one cleared.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One case: a damaged file's bytes and the three names and three scores it must read as.
struct DamagedBestWinsFile {
    const char* name;  // a test name: letters and digits only
    std::string bytes;
    std::array<std::string, 3> names;  // UTF-8
    // 0 where the score item is cleared.
    std::array<int, 3> scores;
};

namespace best_wins_damaged {

// The whole literal, NUL bytes included.
template <std::size_t N>
std::string Bytes(const char (&s)[N]) {
    // The length N - 1 leaves out only the literal's ending NUL, so NUL bytes inside it stay,
    // where a constructor from a bare pointer would stop at the first one.
    return std::string(s, N - 1);
}

// Six records, each ended by CR LF: three quoted names, then three scores.
inline const std::string kWhole = "\"Ann\"\r\n\"Bob\"\r\n\"Cy\"\r\n10\r\n20\r\n30\r\n";

// kWhole cut after its n-th record.
inline std::string Cut_After(int n) {
    // Each pass moves past the next CR LF; for n = 2 the ends fall at 7 and then 14, keeping only
    // the records of Ann and Bob.
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) at = kWhole.find("\r\n", at) + 2;
    return kWhole.substr(0, at);
}

}  // namespace best_wins_damaged

// A record cut off or unreadable clears only its own item, so each later good record still reads.
inline std::vector<DamagedBestWinsFile> Damaged_Best_Wins_Files() {
    using best_wins_damaged::Bytes;
    using best_wins_damaged::Cut_After;
    // The name that a cleared name item reads as.
    const std::string nobody = "NOBODY";
    // Per the table, records end at CR LF, a lone CR or a lone LF, and records past the sixth are
    // ignored. A score counts when it is 0..255 and made of leading digits, with blanks allowed
    // before it and other text allowed after a blank or comma. 256, "-5", "+5", "12abc" and a
    // 5001-digit number all read as 0.
    return {
        {"Empty", "", {nobody, nobody, nobody}, {0, 0, 0}},
        {"CutAfterRecord1", Cut_After(1), {"Ann", nobody, nobody}, {0, 0, 0}},
        {"CutAfterRecord2", Cut_After(2), {"Ann", "Bob", nobody}, {0, 0, 0}},
        {"CutAfterRecord3", Cut_After(3), {"Ann", "Bob", "Cy"}, {0, 0, 0}},
        {"CutAfterRecord4", Cut_After(4), {"Ann", "Bob", "Cy"}, {10, 0, 0}},
        {"CutAfterRecord5", Cut_After(5), {"Ann", "Bob", "Cy"}, {10, 20, 0}},
        {"LastRecordWithoutLineEnd", "\"Ann\"\r\n\"Bob\"\r\n\"Cy\"\r\n10\r\n20\r\n30", {"Ann", "Bob", "Cy"}, {10, 20, 30}},
        {"CutInsideAQuotedName", "\"Ann\"\r\n\"Bo", {"Ann", nobody, nobody}, {0, 0, 0}},
        {"NameNeverClosed", "\"Ann\r\n\"Bob\"\r\n\"Cy\"\r\n10\r\n20\r\n30\r\n", {nobody, "Bob", "Cy"}, {10, 20, 30}},
        {"ScoreOf300", "\"Ann\"\r\n\"Bob\"\r\n\"Cy\"\r\n10\r\n300\r\n30\r\n", {"Ann", "Bob", "Cy"}, {10, 0, 30}},
        {"ScoresAtTheByteEdge", "\"Ann\"\r\n\"Bob\"\r\n\"Cy\"\r\n255\r\n256\r\n007\r\n", {"Ann", "Bob", "Cy"}, {255, 0, 7}},
        {"WordForANumber", "\"Ann\"\r\n\"Bob\"\r\n\"Cy\"\r\nten\r\n20\r\n30\r\n", {"Ann", "Bob", "Cy"}, {0, 20, 30}},
        {"SignedAndMixedNumbers", "\"Ann\"\r\n\"Bob\"\r\n\"Cy\"\r\n-5\r\n+5\r\n12abc\r\n", {"Ann", "Bob", "Cy"}, {0, 0, 0}},
        {"NumberFollowedByMore", "\"Ann\"\r\n\"Bob\"\r\n\"Cy\"\r\n12 points\r\n13,14\r\n  15\r\n", {"Ann", "Bob", "Cy"}, {12, 13, 15}},
        {"QuoteAndCommaInsideAName",
         "\"Smith, \"Jo\", Ann\"\r\n\"Bob\"\r\n\"Cy\"\r\n10\r\n20\r\n30\r\n",
         {"Smith, ", "Bob", "Cy"},
         {10, 20, 30}},
        {"UnquotedNames", "  Ann\r\nLee, Bob\r\n\"Cy\", 99\r\n10\r\n20\r\n30\r\n", {"Ann", "Lee", "Cy"}, {10, 20, 30}},
        {"UnquotedNameWithAQuote", "Jo\"e\r\nAnn, \"Lee\"\r\n\"Cy\"\r\n10\r\n20\r\n30\r\n", {nobody, "Ann", "Cy"}, {10, 20, 30}},
        {"NoLineEnds", "\"Ann\",\"Bob\",\"Cy\",10,20,30", {"Ann", nobody, nobody}, {0, 0, 0}},
        {"CarriageReturnsOnly", "\"Ann\"\r\"Bob\"\r\"Cy\"\r10\r20\r30\r", {"Ann", "Bob", "Cy"}, {10, 20, 30}},
        {"LineFeedsOnly", "\"Ann\"\n\"Bob\"\n\"Cy\"\n10\n20\n30\n", {"Ann", "Bob", "Cy"}, {10, 20, 30}},
        {"EmptyRecords", "\r\n\r\n\r\n\r\n\r\n\r\n", {"", "", ""}, {0, 0, 0}},
        {"MoreThanSixRecords", best_wins_damaged::kWhole + "\"Eve\"\r\n99\r\n", {"Ann", "Bob", "Cy"}, {10, 20, 30}},
        {"VeryLongName",
         "\"Ann\"\r\n\"" + std::string(100000, 'x') + "\"\r\n\"Cy\"\r\n10\r\n20\r\n30\r\n",
         {"Ann", std::string(100000, 'x'), "Cy"},
         {10, 20, 30}},
        {"VeryLongNumber",
         "\"Ann\"\r\n\"Bob\"\r\n\"Cy\"\r\n1" + std::string(5000, '0') + "\r\n20\r\n00000000000000000000030\r\n",
         {"Ann", "Bob", "Cy"},
         {0, 20, 30}},
        {"BinaryGarbage",
         Bytes("\x00\xff\x81\x9d\"\x01\r\n\xfe\xfe\r\n\x00\r\n\x80\x80\r\n\xff\r\n\x00"),
         {nobody, "\xc3\xbe\xc3\xbe", Bytes("\x00")},
         {0, 0, 0}},
    };
}

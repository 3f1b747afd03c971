// The bytes of tessel.dat: six CR LF records, three quoted names then three percentages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct BestWinsTable;

// The file for the table: names in Windows-1252 between double quotes, nothing escaped;
// scores as bare decimal digits. A cleared table gives exactly 39 bytes.
std::string Format_Best_Wins(const BestWinsTable& table);

// Fills BestName(1..3) and BestScore(1..3) from the file's bytes. Each item is read from its own
// record, so a damaged record cannot shift the ones after it. An item that is missing or does not
// read (a name without its closing quote, an unquoted name with a quote inside, a score that is
// not 0..255) takes its cleared value, "NOBODY" or 0; every other item is kept.
void Parse_Best_Wins(std::string_view bytes, BestWinsTable& table);

// A score as the file and the percentage boxes write it: decimal digits worth 0..255,
// blanks ahead skipped, ending at a blank, a comma or the end. Anything else gives nothing.
std::optional<std::uint8_t> Parse_Score(std::string_view item);

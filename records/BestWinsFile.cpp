#include "records/BestWinsFile.h"

#include <vector>

#include "records/BestWinsCp1252.h"
#include "records/BestWinsTable.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kRecords = 6;

// The first six records. A record ends at CR LF, or at a lone CR or LF, as a file edited
// elsewhere may have them; what stands after the last line end is a record of its own.
std::vector<std::string_view> Records(std::string_view bytes) {
    std::vector<std::string_view> out;
    std::size_t pos = 0;
    while (pos < bytes.size() && out.size() < kRecords) {
        const std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            out.push_back(bytes.substr(pos));
            break;
        }
        out.push_back(bytes.substr(pos, end - pos));
        pos = end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
    }
    return out;
}

std::string_view Skip_Blanks(std::string_view item) {
    const std::size_t first = item.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view{} : item.substr(first);
}

// A name in the file's bytes: between double quotes up to the next quote (commas included),
// or, unquoted, up to the first comma. An opening quote that is never closed reads nothing, and
// so does an unquoted name with a quote inside: written back between quotes, it would read cut.
std::optional<std::string_view> Parse_Name(std::string_view record) {
    const std::string_view item = Skip_Blanks(record);
    if (!item.empty() && item.front() == '"') {
        const std::size_t close = item.find('"', 1);
        if (close == std::string_view::npos) return std::nullopt;
        return item.substr(1, close - 1);
    }
    const std::string_view name = item.substr(0, item.find(','));
    if (name.find('"') != std::string_view::npos) return std::nullopt;
    return name;
}

}  // namespace

std::optional<std::uint8_t> Parse_Score(std::string_view item) {
    item = Skip_Blanks(item);
    item = item.substr(0, item.find_first_of(" \t,"));
    if (item.empty()) return std::nullopt;
    unsigned value = 0;
    for (char c : item) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (value > 255) return std::nullopt;
    }
    return static_cast<std::uint8_t>(value);
}

std::string Format_Best_Wins(const BestWinsTable& table) {
    std::string out;
    for (int i = 1; i <= 3; ++i) {
        out += '"';
        out += Utf8_To_Cp1252(table.BestName[i]);
        out += '"';
        out += kLineEnd;
    }
    for (int i = 1; i <= 3; ++i) {
        out += std::to_string(table.BestScore[i]);
        out += kLineEnd;
    }
    return out;
}

void Parse_Best_Wins(std::string_view bytes, BestWinsTable& table) {
    Clear_Best_Wins(table);
    const std::vector<std::string_view> records = Records(bytes);
    for (std::size_t r = 0; r < records.size(); ++r) {
        if (r < 3) {
            if (const auto name = Parse_Name(records[r])) table.BestName[r + 1] = Cp1252_To_Utf8(*name);
        } else if (const auto score = Parse_Score(records[r])) {
            table.BestScore[r - 2] = *score;
        }
    }
}

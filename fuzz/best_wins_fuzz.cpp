// libFuzzer target: any bytes as tessel.dat read to a valid table, and that table's file reads back to it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "records/BestWinsCp1252.h"
#include "records/BestWinsRules.h"
#include "records/BestWinsStore.h"
#include "records/BestWinsTable.h"

namespace {

// The file as the table's routines see it, kept in memory.
class MemoryFile final : public BestWinsStore {
public:
    explicit MemoryFile(std::string bytes) : bytes_(std::move(bytes)) {}
    std::optional<std::string> Read() override { return bytes_; }
    bool Update(const std::function<std::string(const std::optional<std::string>& now)>& change) override {
        bytes_ = change(bytes_);
        return true;
    }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// libFuzzer keeps the input that aborts and prints the stack; the message says which rule broke.
void Require(bool holds, const char* rule) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", rule);
    std::abort();
}

// A table full of leftovers, including the unused entry 0, so that a read that forgets an item shows.
BestWinsTable Leftovers() {
    BestWinsTable table;
    for (int i = 0; i <= 3; ++i) {
        table.BestName[i] = "left over " + std::to_string(i);
        table.BestScore[i] = static_cast<std::uint8_t>(200 + i);
    }
    return table;
}

// Entries 1..3; entry 0 is never used.
bool Same_Table(const BestWinsTable& a, const BestWinsTable& b) {
    for (int i = 1; i <= 3; ++i) {
        if (a.BestName[i] != b.BestName[i] || a.BestScore[i] != b.BestScore[i]) return false;
    }
    return true;
}

// A name the program can hold and write whole: UTF-8 whose every character is one Windows-1252
// byte, with no double quote and no line end, which would end its record early.
bool Writable_Name(const std::string& name) {
    if (name.find_first_of("\"\r\n") != std::string::npos) return false;
    // A broken sequence or a character beyond the code page would come back as '?'.
    return Cp1252_To_Utf8(Utf8_To_Cp1252(name)) == name;
}

// The writing rules: three names between quotes, then three scores as digits without a leading
// zero, each record ending with CR LF, nothing after the sixth.
bool Well_Formed_File(std::string_view bytes) {
    for (int record = 1; record <= 6; ++record) {
        const std::size_t end = bytes.find("\r\n");
        if (end == std::string_view::npos) return false;
        const std::string_view item = bytes.substr(0, end);
        if (record <= 3) {
            if (item.size() < 2 || item.front() != '"' || item.back() != '"') return false;
            if (item.substr(1, item.size() - 2).find_first_of("\"\r\n") != std::string_view::npos) return false;
        } else {
            if (item.empty() || item.size() > 3 || (item.size() > 1 && item.front() == '0')) return false;
            for (char c : item) {
                if (c < '0' || c > '9') return false;
            }
        }
        bytes.remove_prefix(end + 2);
    }
    return bytes.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryFile file(std::string(reinterpret_cast<const char*>(data), size));

    BestWinsTable table = Leftovers();
    Load_Best_Wins(table, file);
    Require(table.BestName[0] == Leftovers().BestName[0] && table.BestScore[0] == Leftovers().BestScore[0],
            "reading touches only entries 1..3");
    for (int i = 1; i <= 3; ++i) Require(Writable_Name(table.BestName[i]), "every name read can be written whole");

    BestWinsTable fresh;
    Load_Best_Wins(fresh, file);
    Require(Same_Table(table, fresh), "what the table held before does not show through the file");

    Require(Save_Best_Wins(table, file), "a file in memory is always written");
    const std::string written = file.Bytes();
    Require(Well_Formed_File(written), "the file written follows the writing rules");

    BestWinsTable reread = Leftovers();
    Load_Best_Wins(reread, file);
    Require(Same_Table(reread, table), "the file written reads back to the same table");

    Require(Save_Best_Wins(reread, file), "a file in memory is always written");
    Require(file.Bytes() == written, "the table read back writes the same bytes");
    return 0;
}

/*
 * Reads tessel.dat whole as raw bytes. It replaces the file by writing, flushing, syncing and
 * closing a .tmp file beside it, and only then renaming that file over the old one.
 */
#include "dialogs/BestWinsDiskFile.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include <unistd.h>

namespace {

// Puts the bytes on the disk before the rename makes them the file.
bool Sync(std::FILE* f) { return ::fsync(::fileno(f)) == 0; }

}  // namespace

BestWinsDiskFile::BestWinsDiskFile(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<std::string> BestWinsDiskFile::Read() {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file_, error)) return std::nullopt;
    std::ifstream in(file_, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An empty regular file yields an empty string, not nothing.
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool BestWinsDiskFile::Write(const std::string& bytes) {
    std::filesystem::path temp = file_;
    temp += ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Each step runs even after an earlier one has failed, so the file is still closed. ok stays
    // true only if all of them succeeded.
    ok = std::fflush(f) == 0 && ok;
    ok = Sync(f) && ok;
    ok = std::fclose(f) == 0 && ok;
    std::error_code error;
    if (ok) {
        std::filesystem::rename(temp, file_, error);
        ok = !error;
    }
    // On any failure the temporary file is removed and the old tessel.dat is left untouched.
    if (!ok) std::filesystem::remove(temp, error);
    return ok;
}

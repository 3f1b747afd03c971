/*
 * Names the temporary files a file is written through, and clears away those a dead game left.
 * Temp_Name builds each name from the file's name, a process id and a number. Temp_Owner reads an
 * entry's id back only when the entry matches that shape exactly. Remove_Stale_Temps takes its
 * candidates from Temp_Owner and deletes one only after checking its type, owner, link count, age
 * and that its process is gone.
 */
#include "disk/TempFiles.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A game writes, syncs and renames its temporary file in well under a second.
constexpr std::time_t kStaleAfterSeconds = 60;
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kNumberDigits = 8;

bool Lower_Hex(std::string_view text) {
    if (text.size() != kNumberDigits) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// ESRCH alone says that no process has the id; EPERM says one runs, someone else's.
bool Process_Gone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

std::string Temp_Name(const std::string& name, pid_t pid, unsigned number) {
    char suffix[48];
    // For name "tessel.dat", pid 4321 and number 31 this gives "tessel.dat.4321.0000001f.tmp".
    std::snprintf(suffix, sizeof suffix, ".%ld.%08x.tmp", static_cast<long>(pid), number);
    return name + suffix;
}

std::optional<pid_t> Temp_Owner(const std::string& entry, const std::string& name) {
    std::string_view rest(entry);
    if (rest.size() <= name.size() + 1 || rest.substr(0, name.size()) != name || rest[name.size()] != '.') {
        return std::nullopt;
    }
    rest.remove_prefix(name.size() + 1);
    if (rest.size() < kSuffix.size() || rest.substr(rest.size() - kSuffix.size()) != kSuffix) return std::nullopt;
    rest.remove_suffix(kSuffix.size());
    const std::size_t dot = rest.find('.');
    // From "tessel.dat.4321.0000001f.tmp" the steps above leave "4321.0000001f": the part before
    // the first dot is the id, and the part after it must be exactly eight lowercase hex digits.
    if (dot == std::string_view::npos || !Lower_Hex(rest.substr(dot + 1))) return std::nullopt;
    const std::string_view digits = rest.substr(0, dot);
    long pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // Exactly the digits Temp_Name writes: no sign, no leading zero, nothing after.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.front() == '0' || pid <= 1 ||
        static_cast<long>(static_cast<pid_t>(pid)) != pid) {
        return std::nullopt;
    }
    return static_cast<pid_t>(pid);
}

int Remove_Stale_Temps(const std::filesystem::path& folder, const std::string& name) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return 0;
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    for (const auto& entry : entries) {
        const std::string entryName = entry.path().filename().string();
        const std::optional<pid_t> pid = Temp_Owner(entryName, name);
        if (!pid || *pid == ::getpid()) continue;
        struct stat st {};
        // lstat rather than stat, so a link is judged as itself and never followed; only a regular
        // file of ours with one name goes on.
        if (::lstat(entry.path().c_str(), &st) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1) continue;
        // A file written within the last minute stays, whatever its id says.
        if (now - st.st_mtime < kStaleAfterSeconds || !Process_Gone(*pid)) continue;
        if (::unlink(entry.path().c_str()) == 0) ++removed;
    }
    return removed;
}

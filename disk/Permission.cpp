/*
 * Judges access in two steps. Bits_Permit reads the mode bits of the class the effective user
 * falls in, and May_Access also asks the system through faccessat on effective ids; both must
 * agree.
 */
#include "disk/Permission.h"

#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool In_Group(gid_t gid) {
    if (gid == ::getegid()) return true;
    // A first call with size 0 gives the count, a second fills the list; got may be smaller if the
    // groups changed in between.
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    for (int i = 0; i < got; ++i) {
        if (groups[static_cast<std::size_t>(i)] == gid) return true;
    }
    return false;
}

int Access_Mode(unsigned wanted) {
    return ((wanted & kRead) ? R_OK : 0) | ((wanted & kWrite) ? W_OK : 0) | ((wanted & kSearch) ? X_OK : 0);
}

}  // namespace

bool Bits_Permit(const struct stat& st, unsigned wanted) {
    int shift = 0;  // others
    if (st.st_uid == ::geteuid()) {
        shift = 6;
    } else if (In_Group(st.st_gid)) {
        shift = 3;
    }
    // Example: mode 0754 seen by a group member shifts by 3 and grants 5, read and search, so
    // kRead|kSearch passes and kWrite fails.
    const unsigned granted = (static_cast<unsigned>(st.st_mode) >> shift) & 7u;
    return (granted & wanted) == wanted;
}

bool May_Access(const std::filesystem::path& p, unsigned wanted) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return false;
    return Bits_Permit(st, wanted) && ::faccessat(AT_FDCWD, p.c_str(), Access_Mode(wanted), AT_EACCESS) == 0;
}

bool Folder_Takes_Files(const std::filesystem::path& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return May_Access(folder, kWrite | kSearch);
}

// Whether a file of ours or its folder may be read or written by us, judged by the permission bits the user set.
#pragma once

#include <filesystem>

#include <sys/stat.h>

// The classic permission bits, as an octal digit: 4 read, 2 write, 1 search (folders).
enum Permission : unsigned { kRead = 4, kWrite = 2, kSearch = 1 };

// Whether the bits of st grant every permission in wanted to this process's user, by the class it
// falls in (owner, group, others). Root is judged like anyone: a file its user made read-only stays
// read-only, though the system would let root write it.
bool Bits_Permit(const struct stat& st, unsigned wanted);

// Bits_Permit for what p names (links followed), and the system agrees as well (access lists,
// read-only mounts). False when p cannot be looked at.
bool May_Access(const std::filesystem::path& p, unsigned wanted);

// A folder in which we may make and rename files.
bool Folder_Takes_Files(const std::filesystem::path& folder);

// The temporary files a file of ours is written to before it replaces the file: their names, and the ones a game
// that died between making and renaming one left behind.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <sys/types.h>

// "<name>.<pid>.<8 lowercase hex digits>.tmp": the process id of the game that made it, and a number of its own.
std::string Temp_Name(const std::string& name, pid_t pid, unsigned number);

// The process id in a temporary name of name's; nothing for any other name.
std::optional<pid_t> Temp_Owner(const std::string& entry, const std::string& name);

// Removes from folder every temporary file of name's that a dead game left: a regular file of this user, with no
// other name, whose process no longer exists and that nothing has written for a minute (a game in another process
// id namespace, whose process we cannot see, has long renamed its file by then). Nothing else, ever: when in doubt
// (the id belongs to a running process again, the entry is a link, a FIFO, a folder or someone else's) it stays.
// Returns how many were removed.
int Remove_Stale_Temps(const std::filesystem::path& folder, const std::string& name);

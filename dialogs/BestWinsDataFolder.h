// The user's own data folder for tessel.dat, used when the program's folder is closed to writing.
#pragma once

#include <filesystem>
#include <optional>

// The application data location, when it lies in the user's home folder (or under XDG_DATA_HOME,
// where the user has moved it). Nothing without a usable home: HOME unset, empty, relative, missing
// or the root folder would put the file at the top of the file system, e.g. /.local/share/tessel.
std::optional<std::filesystem::path> Best_Wins_Data_Folder();

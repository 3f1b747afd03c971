// The user's own folders for the game's files, by the XDG rules: $XDG_DATA_HOME/tessel and $XDG_CONFIG_HOME/tessel,
// else ~/.local/share/tessel and ~/.config/tessel. Read from the environment at each call.
#pragma once

#include <filesystem>
#include <optional>

// Nothing without a usable home: HOME unset, empty, relative, missing or the root folder would put the files at
// the top of the file system (/.local/share/tessel). An XDG variable that is unset, empty or relative counts as
// unset, as the XDG rules say, and so does one naming the root folder. Links in the path are resolved as far as
// it exists.
std::optional<std::filesystem::path> User_Data_Folder();
std::optional<std::filesystem::path> User_Config_Folder();

// Makes the folder, and the folders above it that are missing, readable by the user alone (0700), as the XDG
// rules ask. True when it is a folder afterwards.
bool Make_User_Folder(const std::filesystem::path& folder);

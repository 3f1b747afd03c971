// The settings kept on disk, in tessel.conf in the user's configuration folder ($XDG_CONFIG_HOME/tessel, else
// ~/.config/tessel): read once at the start, and written, as the file is then, whenever a command changes a setting.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "core/SettingsKeeper.h"
#include "disk/FolderLock.h"
#include "settings/Settings.h"
#include "settings/SettingsText.h"

class SettingsFile final : public SettingsKeeper {
public:
    static constexpr const char* kFileName = "tessel.conf";

    // Reads nothing and keeps nothing until Open. patience: how long a save waits for another game to finish its own.
    explicit SettingsFile(std::chrono::milliseconds patience = FolderLock::kPatience) : patience_(patience) {}

    // The file in this folder; nothing when there is no usable folder (no home): then nothing is read or written.
    // Gives the settings the file holds: the first-run values for a setting it lacks, and for all of them when
    // there is no file, or what stands at its path is a link, a FIFO, a folder or anything but a file we may read.
    // Reads at most 64 KiB and never blocks.
    Settings Open(const std::optional<std::filesystem::path>& folder);

    // Each writes the file when the setting it keeps changes it: the file as it is then (another game may have
    // changed another setting meanwhile), with the lines of this setting set. The folder is made when missing.
    // Nothing is written where the file could not be read now, nor over a link, nor into a file or a folder whose
    // permissions refuse it, nor while another game holds the folder's lock; the game goes on without a word,
    // keeping the lines unwritten to write them with the next setting that changes, and at the end (Save_Unsaved).
    // A file longer than the 64 KiB read keeps the rest as it stands, after the lines written: only what was read is
    // rewritten, and a key it did not show goes at the top, where the next start reads it.
    void Level_Chosen(const GameState& g) override;
    void Flip_Time_Chosen(int item) override;
    void Match_Me_Played(const MatchMeStanding& s) override;
    // The window's cell size or shape changed (a zoom, a resize that settled, maximize, full screen).
    void Window_Changed(int cellPixels, WindowShape shape);

    // Writes the lines that no save could write yet. True when none is left unwritten.
    bool Save_Unsaved();

    // The file; nothing before Open or without a folder.
    std::optional<std::filesystem::path> Path() const;

private:
    template <class Change>
    void Keep(Change&& change);

    std::chrono::milliseconds patience_;
    std::optional<std::filesystem::path> folder_;
    SettingsText unsaved_;  // the lines this game set that no save has written yet
};

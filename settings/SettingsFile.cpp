#include "settings/SettingsFile.h"

#include <string>

#include "disk/SmallFile.h"
#include "disk/UserFolders.h"
#include "settings/SettingsText.h"

namespace {

// The settings file is never followed through a link: nothing of it is written outside its folder.
SmallFile File_In(const std::filesystem::path& folder) {
    return SmallFile(folder / SettingsFile::kFileName, LinkRule::Refuse);
}

}  // namespace

Settings SettingsFile::Open(const std::optional<std::filesystem::path>& folder) {
    folder_ = folder;
    if (!folder_) return {};
    const FileHead head = File_In(*folder_).Read();
    if (head.found != FileHead::Found::Bytes) return {};
    return Read_Settings(SettingsText::Parse(head.bytes, head.cut));
}

template <class Change>
void SettingsFile::Keep(Change&& change) {
    if (!folder_ || !Make_User_Folder(*folder_)) return;
    File_In(*folder_).Update([&change](const FileHead& now) -> std::optional<std::string> {
        SettingsText text = SettingsText::Parse(now.bytes, now.cut);
        if (!change(text)) return std::nullopt;
        return text.Format();
    });
}

void SettingsFile::Level_Chosen(const GameState& g) {
    Keep([&g](SettingsText& text) { return Keep_Level(text, g); });
}

void SettingsFile::Flip_Time_Chosen(int item) {
    Keep([item](SettingsText& text) { return Keep_Flip_Time(text, item); });
}

void SettingsFile::Match_Me_Played(const MatchMeStanding& s) {
    Keep([&s](SettingsText& text) { return Keep_Match_Me(text, s); });
}

void SettingsFile::Window_Changed(int cellPixels, WindowShape shape) {
    Keep([cellPixels, shape](SettingsText& text) { return Keep_Window(text, cellPixels, shape); });
}

#include "settings/SettingsFile.h"

#include <string>

#include "disk/SmallFile.h"
#include "disk/UserFolders.h"
#include "settings/SettingsText.h"

namespace {

// The settings file is never followed through a link: nothing of it is written outside its folder.
SmallFile File_In(const std::filesystem::path& folder,
                  std::chrono::milliseconds patience = FolderLock::kPatience) {
    return SmallFile(folder / SettingsFile::kFileName, LinkRule::Refuse, patience);
}

// The file as it is now with these lines set; nothing when it holds them all already. A file longer than its head
// is rewritten up to the head's last whole line, the rest kept as it stands; a key the head did not show goes
// first, so that it stands within the head the next start reads.
std::optional<Replacement> With_Lines(const FileHead& now, const SettingsText& lines) {
    SettingsText text = SettingsText::Parse(now.bytes, now.cut);
    SettingsText changed = text;
    if (!changed.Set_All(lines)) return std::nullopt;
    if (!now.cut) return Replacement(changed.Format());
    SettingsText ahead;
    for (const auto& [key, value] : lines.Lines()) {
        if (!text.Value(key)) ahead.Set(key, value);
    }
    ahead.Set_All(changed);
    const std::size_t wholeLines = now.bytes.rfind('\n') + 1;  // npos + 1 is 0: no whole line at all
    return Replacement(ahead.Format(), wholeLines);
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
    // Without a folder nothing is kept, now or later.
    if (!folder_) return;
    change(unsaved_);
    Save_Unsaved();
}

bool SettingsFile::Save_Unsaved() {
    if (unsaved_.Empty()) return true;
    if (!folder_ || !Make_User_Folder(*folder_)) return false;
    const SmallFile::Outcome outcome = File_In(*folder_, patience_).Update(
        [this](const FileHead& now) { return With_Lines(now, unsaved_); });
    if (outcome != SmallFile::Outcome::Written && outcome != SmallFile::Outcome::Unchanged) return false;
    unsaved_ = SettingsText();
    return true;
}

std::optional<std::filesystem::path> SettingsFile::Path() const {
    if (!folder_) return std::nullopt;
    return *folder_ / kFileName;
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

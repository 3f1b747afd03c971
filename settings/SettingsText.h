// The text of the settings file: one setting a line, "key=value". What this version of the game reads from it, and
// what it writes back, keeping every setting it does not know (a later version's, say) as it was.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class SettingsText {
public:
    // Each line "key=value", blanks around either ignored, ended by LF (a CR before it is dropped). A key is
    // lowercase letters, digits, '-', '_' and '.'; a value any text without control characters. Blank lines,
    // comments (#) and lines of any other form are skipped. A key given twice counts as given last, in the place it
    // was given first. cut: the text is the head of a longer file, whose last line may be cut off; it is skipped.
    static SettingsText Parse(std::string_view text, bool cut = false);

    // The value given for the key, as written.
    std::optional<std::string> Value(std::string_view key) const;
    // Gives the key this value, in its place, or after the others for a new key. False when it had this value.
    bool Set(const std::string& key, const std::string& value);
    // Gives each key of lines its value there, as Set does, in lines' order. False when none changed.
    bool Set_All(const SettingsText& lines);
    // Each key with its value, in the file's order.
    const std::vector<std::pair<std::string, std::string>>& Lines() const { return settings_; }
    // Whether it holds no setting.
    bool Empty() const { return settings_.empty(); }
    // The file: a comment that says what it is, then "key=value" for each setting in its place, each line LF-ended.
    std::string Format() const;

    // Whether a key or a value can stand in the file as it is.
    static bool Is_Key(std::string_view key);
    static bool Is_Value(std::string_view value);

private:
    std::vector<std::pair<std::string, std::string>> settings_;  // in the file's order
    // Where each key stands in settings_: a hostile file of 64 KiB holds some ten thousand keys.
    std::map<std::string, std::size_t, std::less<>> places_;
};

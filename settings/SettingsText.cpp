/*
 * Holds the settings file as key/value pairs in file order, with places_ giving each key's index
 * so that a lookup or update needs no scan. Parse feeds each valid line through Set, so a repeated
 * key keeps its first place and its last value. Set_All applies another text's pairs the same way,
 * and Format writes them back after a comment line that Parse skips because it has no '='.
 */
#include "settings/SettingsText.h"

namespace {

// Only spaces and tabs count as blanks; for " ab\t", first is 1 and the last non-blank is at 2,
// giving "ab".
std::string_view Trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool SettingsText::Is_Key(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.')) return false;
    }
    return true;
}

// Bytes from 0x80 up pass, so UTF-8 text stands; an empty value passes too.
bool SettingsText::Is_Value(std::string_view value) {
    for (char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return false;
    }
    // A value with outer blanks is refused, since Parse would trim them and the file could not
    // give it back as it was set.
    return Trim(value).size() == value.size();
}

SettingsText SettingsText::Parse(std::string_view text, bool cut) {
    SettingsText out;
    // Dropping the cut-off tail keeps a value that lost its end from being read.
    if (cut) text = text.substr(0, text.rfind('\n') + 1);  // npos + 1 is 0: no whole line at all
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view value = Trim(line.substr(equals + 1));
        if (!Is_Key(key) || !Is_Value(value)) continue;
        out.Set(std::string(key), std::string(value));
    }
    return out;
}

std::optional<std::string> SettingsText::Value(std::string_view key) const {
    const auto place = places_.find(key);
    if (place == places_.end()) return std::nullopt;
    return settings_[place->second].second;
}

bool SettingsText::Set(const std::string& key, const std::string& value) {
    const auto [place, added] = places_.try_emplace(key, settings_.size());
    if (added) {
        settings_.emplace_back(key, value);
        return true;
    }
    std::string& held = settings_[place->second].second;
    if (held == value) return false;
    held = value;
    return true;
}

bool SettingsText::Set_All(const SettingsText& lines) {
    bool changed = false;
    // Set comes first so that || never skips it once a change has been seen.
    for (const auto& [key, value] : lines.settings_) changed = Set(key, value) || changed;
    return changed;
}

std::string SettingsText::Format() const {
    std::string out = "# Tessel's settings, written by the game whenever one changes (see tessel(6)).\n";
    for (const auto& [key, value] : settings_) out += key + "=" + value + "\n";
    return out;
}

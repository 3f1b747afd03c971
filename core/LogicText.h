// Marks a text the game's logic hands to the window (the end-of-game question and its title) as one to translate.
#pragma once

#include <string_view>

// The logic keeps its English words and hands them on as they are; the window shows their translation, looked up
// in this one context with the English words as the key. Why not an identifier per text: the rules and their
// tests keep speaking the game's own words, the logic stays free of Qt, and a new text needs no new entry in the
// window surface.
inline constexpr std::string_view kLogicTextContext = "GameText";

// Gives text back unchanged; lupdate reads the mark as QT_TRANSLATE_NOOP (translations/CMakeLists.txt), so the text
// reaches the translators under the context written first. A context other than GameText does not compile.
consteval const char* Logic_Text_In(std::string_view context, const char* text) {
    if (context != kLogicTextContext) throw "Logic_Text: the context of a logic text is GameText";
    return text;
}
#define Logic_Text(context, text) Logic_Text_In(context, text)
// The same for a text with a count (%n), whose translation has a plural form for each count; the window picks the
// form by the count it is handed with the text. lupdate reads it as QT_TRANSLATE_N_NOOP.
#define Logic_Text_N(context, text) Logic_Text_In(context, text)

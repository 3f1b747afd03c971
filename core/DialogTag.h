// What a game dialog leaves in its Tag when a showing ends: which button ended it, as the game's rules read it.
#pragma once

#include <ostream>
#include <string_view>

// The Custom dialogs leave None, OK or Cancel; the Best Wins dialog None, OK, Clear, ClearThenOK or NotInList.
enum class DialogTag {
    None,         // a dialog just made: never shown, or made anew after its close box closed the last one
    OK,           // its OK button
    Cancel,       // the Cancel button of a Custom dialog
    Clear,        // Clear Scores: the Best Wins dialog stays open, and only its OK makes this a clearing
    ClearThenOK,  // OK after Clear Scores: the Best Wins table is to be cleared
    NotInList,    // "I Don't Want To Be In The List" (DnCare): the result is not entered
};

// The game's word for each result, the text its dialogs kept in their Tag ("", "OK", "Cancel", "Clear", "ClOK",
// "DnCare"); the only place the words are written, for messages and test output.
constexpr std::string_view Tag_Word(DialogTag tag) {
    switch (tag) {
        case DialogTag::None: return "";
        case DialogTag::OK: return "OK";
        case DialogTag::Cancel: return "Cancel";
        case DialogTag::Clear: return "Clear";
        case DialogTag::ClearThenOK: return "ClOK";
        case DialogTag::NotInList: return "DnCare";
    }
    return "?";
}

// Test frameworks print a tag by its word.
inline std::ostream& operator<<(std::ostream& out, DialogTag tag) { return out << '"' << Tag_Word(tag) << '"'; }

/*
 * Implements the recording surface: each window call updates the public fields that mirror what
 * the window would show, then logs its text stamped with the virtual clock through Record, which
 * builds the text only while recording is on. Sleep alone advances nowMs. Pump_Events, Sleep and
 * Show_Piece run the test's hooks after logging, so a hook finds its call already in calls.
 * Ask_Yes_No throws ProgramEnded when no answer is available, and Quit_Game always does. The
 * lookup helpers search calls, so they see only what was recorded.
 */
#include "testkit/FakeSurface.h"

#include <gtest/gtest.h>

const char* Name(Player who) { return who == Player::Human ? "Human" : "Computer"; }

namespace {
const char* ColourName(LabelColour c) { return c == LabelColour::Red ? "Red" : "Black"; }
// Joins the parts with commas and no spaces, so Args({"Human","3"}) gives "Human,3", the form the
// tests compare against.
std::string Args(std::initializer_list<std::string> parts) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += ',';
        out += p;
    }
    return out;
}
}  // namespace

bool FakeSurface::Face_Up(int cell) const {
    for (const Slot& slot : faceSlots) {
        // Cell 0 is never reported as face up, even from a visible slot.
        if (slot.visible && slot.cell == cell && cell != 0) return true;
    }
    return false;
}

void FakeSurface::Set_Counter(Player who, int sets) {
    (who == Player::Human ? humCounter : pcCounter) = sets;
    Record([&] { return std::string("Set_Counter(" + Args({Name(who), std::to_string(sets)}) + ")"); });
}

// Setting a new range also empties that player's bar.
void FakeSurface::Set_Bar_Range(Player who, int maximum) {
    (who == Player::Human ? humBarMax : pcBarMax) = maximum;
    (who == Player::Human ? humBar : pcBar) = 0;
    Record([&] { return std::string("Set_Bar_Range(" + Args({Name(who), std::to_string(maximum)}) + ")"); });
}

void FakeSurface::Set_Bar(Player who, int value) {
    (who == Player::Human ? humBar : pcBar) = value;
    Record([&] { return std::string("Set_Bar(" + Args({Name(who), std::to_string(value)}) + ")"); });
}

void FakeSurface::Set_Label_Colour(Player who, LabelColour colour) {
    (who == Player::Human ? humLabel : pcLabel) = colour;
    Record([&] { return std::string("Set_Label_Colour(" + Args({Name(who), ColourName(colour)}) + ")"); });
}

void FakeSurface::Set_Time_Check(int item, bool checked) {
    // EXPECT only records a failure and goes on; at() then throws for an item beyond the array's
    // kFlipTimes.size()+1 entries.
    EXPECT_GE(item, 1);
    EXPECT_LE(item, static_cast<int>(kFlipTimes.size()));
    timeChecks.at(static_cast<std::size_t>(item)) = checked;
    Record([&] { return "Set_Time_Check(" + Args({std::to_string(item), checked ? "1" : "0"}) + ")"; });
}

void FakeSurface::Show_Piece(int col, int row, int cell, int slot) {
    // Shown cards go to slots 1 to 10, while Hide_Piece accepts 0 to 11.
    EXPECT_GE(slot, 1);
    EXPECT_LE(slot, 10);
    faceSlots[slot] = {true, col, row, cell};
    Record([&] {
        const std::string args =
            Args({std::to_string(col), std::to_string(row), std::to_string(cell), std::to_string(slot)});
        return "Show_Piece(" + args + ")";
    });
    // The hook runs after the slot is marked visible, so Face_Up(cell) already holds inside it.
    if (onShow) onShow(cell);
}

void FakeSurface::Hide_Piece(int slot) {
    EXPECT_GE(slot, 0);
    EXPECT_LE(slot, 11);
    faceSlots[slot].visible = false;
    Record([&] { return std::string("Hide_Piece(" + std::to_string(slot) + ")"); });
}

void FakeSurface::Hide_All_Slots() {
    // Covers slots 0 to 10 only; slot 11 keeps its visibility.
    for (int i = 0; i <= 10; ++i) faceSlots[i].visible = false;
    Record([&] { return std::string("Hide_All_Slots()"); });
}

void FakeSurface::Refresh_Board() { Record([&] { return std::string("Refresh_Board()"); }); }

void FakeSurface::Place_Field(int rows, int cols) {
    Record([&] { return std::string("Place_Field(" + Args({std::to_string(rows), std::to_string(cols)}) + ")"); });
}

void FakeSurface::Resize() { Record([&] { return std::string("Resize()"); }); }

void FakeSurface::Set_Pointer(int shape) {
    pointer = shape;
    Record([&] { return std::string("Set_Pointer(" + std::to_string(shape) + ")"); });
}

std::string Told_Text(const Announcement& news) {
    auto part = [&news](std::size_t i) -> std::string {
        if (i >= news.parts.size()) return "?";
        const Announcement::Part& p = news.parts[i];
        switch (p.kind) {
            case Announcement::Part::Kind::Face:
                return "face " + std::to_string(p.value);
            case Announcement::Part::Kind::Cell:
                return "cell " + std::to_string(p.value);
            case Announcement::Part::Kind::Place:
                return "place " + std::to_string(p.value);
            case Announcement::Part::Kind::Number:
                // A plain number falls through to the bare digits below.
                break;
        }
        return std::to_string(p.value);
    };
    if (news.text == nullptr) return part(0);
    std::string out;
    for (const char* c = news.text; *c != '\0'; ++c) {
        // A % just before the terminator is copied as is, since c[1] then reads the terminator and
        // matches neither form; ++c skips a placeholder's second character.
        if (c[0] == '%' && c[1] == 'n') {
            out += std::to_string(news.count);
            ++c;
        } else if (c[0] == '%' && c[1] >= '1' && c[1] <= '9') {
            out += part(static_cast<std::size_t>(c[1] - '1'));
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

void FakeSurface::Announce(const Announcement& news) {
    // told and calls are skipped together when not recording, so told.back() below is always the
    // text just added.
    if (!recording) return;
    told.push_back(Told_Text(news));
    calls.push_back({nowMs, "Announce(" + told.back() + ")"});
}

void FakeSurface::Pump_Events() {
    Record([&] { return std::string("Pump_Events()"); });
    if (onPump) onPump();
}

void FakeSurface::Sleep(int milliseconds) {
    Record([&] { return std::string("Sleep(" + std::to_string(milliseconds) + ")"); });
    // The call is stamped with the time before the sleep; the hook then sees the advanced clock.
    nowMs += milliseconds;
    if (onSleep) onSleep(milliseconds);
}

bool FakeSurface::Ask_Yes_No(const std::string& text, const std::string& title) {
    Record([&] { return std::string("Ask_Yes_No(" + text + "|" + title + ")"); });
    // Captured before answering, so a test can check the pointer the user saw during the question.
    pointerWhenAsked = pointer;
    // Scripted answers come first; everyAnswer is used only once the queue is empty.
    if (answers.empty() && everyAnswer) return *everyAnswer;
    if (answers.empty()) {
        ADD_FAILURE() << "the game asked \"" << text << "\" but the test scripted no answer";
        // After logging the failure, the throw unwinds whatever runs the game.
        throw ProgramEnded{};
    }
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
}

void FakeSurface::Quit_Game() {
    Record([&] { return std::string("Quit_Game()"); });
    // Never returns: the throw unwinds whoever runs the game.
    throw ProgramEnded{};
}

void FakeSurface::Show_Match_Me_Memory(int cards) {
    Record([&] { return "Show_Match_Me_Memory(" + std::to_string(cards) + ")"; });
    matchMeCards = cards;
}

// Starting from fromIndex lets a test find a later occurrence by passing the previous index plus
// one.
int FakeSurface::IndexOf(const std::string& text, std::size_t fromIndex) const {
    for (std::size_t i = fromIndex; i < calls.size(); ++i) {
        if (calls[i].text == text) return static_cast<int>(i);
    }
    return -1;
}

// Same search as IndexOf; nullopt when nothing matches.
std::optional<long long> FakeSurface::TimeOf(const std::string& text, std::size_t fromIndex) const {
    const int i = IndexOf(text, fromIndex);
    if (i < 0) return std::nullopt;
    return calls[static_cast<std::size_t>(i)].atMs;
}

int FakeSurface::Count(const std::string& text) const {
    int n = 0;
    for (const auto& c : calls) n += c.text == text ? 1 : 0;
    return n;
}

std::vector<std::string> FakeSurface::Texts() const {
    std::vector<std::string> out;
    out.reserve(calls.size());
    for (const auto& c : calls) out.push_back(c.text);
    return out;
}

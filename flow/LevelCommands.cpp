#include "flow/LevelCommands.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/CommandGate.h"
#include "core/FlipTimes.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "core/Levels.h"
#include "core/MatchMe.h"
#include "core/SettingsKeeper.h"
#include "flow/CustomFieldDialogs.h"
#include "flow/GameFlow.h"

namespace {

// The decimal number at the start of a box text ("32" followed by a line
// break reads 32), to the nearest integer with halves to even; 0 when the
// text starts with no number.
int Read_Number(const std::string& text) {
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (result.ec != std::errc{}) return 0;
    return static_cast<int>(std::nearbyint(value));
}

bool In_Range(int value, int low, int high) { return value >= low && value <= high; }

// Asks for the Custom numbers and plays them. Stops, leaving the running game,
// when either dialog is not confirmed.
void Choose_Custom(Game& game, CustomFieldDialogs& dialogs) {
    GameState& g = game.state;
    const bool wasMatchMe = g.Level == kMatchMeLevel;
    g.Level = kCustomLevel;
    // The game on the table goes on at Level 4 if the dialogs are cancelled: it is no Match Me game any more.
    if (wasMatchMe) Show_Match_Me_Memory(g, game.surface);

    dialogs.Show_Custom_Board();
    if (dialogs.Custom_Board_Tag() != DialogTag::OK) return;
    const int equals = Read_Number(dialogs.Custom_Board_Number(1));
    int couples = Read_Number(dialogs.Custom_Board_Number(0));
    // The dialog's spinners keep these in range. A number outside would not fit
    // the face-up slots or the face images, so it is not played.
    if (!In_Range(equals, kMinEquals, kMaxEquals) || !In_Range(couples, kMinCouples, kMaxCouples)) return;
    couples = Raise_Couples(couples);

    // Offers depths 1..couples; the dialog opens on 2.
    dialogs.Set_Think_Depth_Max(couples);
    dialogs.Set_Think_Depth_Min(1);
    dialogs.Set_Think_Depth_Value(couples - 1);
    dialogs.Show_Think_Depth();
    if (dialogs.Think_Depth_Tag() != DialogTag::OK) return;
    const int depth = Read_Number(dialogs.Think_Depth_Number());
    // A depth above couples would make the recall longer than the board, whose
    // cell count sizes the recall table: such a choice is not played.
    if (!In_Range(depth, 1, couples)) return;

    Set_Custom_Level(g, equals, couples, depth);
    game.settings.Level_Chosen(g);
    Play_New_Game(game);
}

}  // namespace

void mnuPlyLevel_Click(Game& game, CustomFieldDialogs& dialogs, int index) {
    if (!May_Command(game.state, game.surface)) return;
    GameState& g = game.state;
    const bool wasMatchMe = g.Level == kMatchMeLevel;
    if (In_Range(index, 1, static_cast<int>(kFixedLevels.size()))) {
        Set_Fixed_Level(g, index);
    } else if (index == kMatchMeLevel) {
        Set_Match_Me_Level(g);
    } else {
        if (index == kCustomLevel) Choose_Custom(game, dialogs);
        return;
    }
    if (wasMatchMe || index == kMatchMeLevel) Show_Match_Me_Memory(g, game.surface);
    // Kept before the deal: the game that follows may hold the handler for long, and the close box ends the
    // program wherever it is.
    game.settings.Level_Chosen(g);
    Play_New_Game(game);
}

void mnutime_Click(Game& game, int index) {
    if (!May_Command(game.state, game.surface)) return;
    if (!In_Range(index, 1, static_cast<int>(kFlipTimes.size()))) return;
    Set_Flip_Time(game.state, game.surface, index);
    game.settings.Flip_Time_Chosen(index);
}

#include "core/GameNews.h"

#include "core/FaceImages.h"
#include "core/GameState.h"
#include "core/LogicText.h"
#include "core/MatchMe.h"

namespace {

using Kind = Announcement::Part::Kind;

void Tell(WindowSurface& surface, const char* text, int count = -1, std::vector<Announcement::Part> parts = {}) {
    surface.Announce({text, count, std::move(parts)});
}

}  // namespace

void Announce_Turn(WindowSurface& surface, Player who) {
    if (who == Player::Human) {
        //: Told to a screen reader when the turn passes to the player.
        Tell(surface, Logic_Text("GameText", "Your turn."));
    } else {
        //: Told to a screen reader when the turn passes to the computer, which speaks of itself.
        Tell(surface, Logic_Text("GameText", "My turn."));
    }
}

void Announce_Card(WindowSurface& surface, int cell) { surface.Announce({nullptr, -1, {{Kind::Cell, cell}}}); }

void Announce_Computers_Set_Card(WindowSurface& surface, int cell) {
    //: Told to a screen reader as the computer turns the card that makes its set: %1 is the card's row and column
    //: ("3 5"), its face having been told with the cards before it. Keep it short: it is spoken while the
    //: computer's turn goes on.
    Tell(surface, Logic_Text("GameText", "%1, my set."), -1, {{Kind::Place, cell}});
}

void Announce_Set_Taken(WindowSurface& surface, const GameState& g, Player who, std::int16_t face) {
    const std::vector<Announcement::Part> named{{Kind::Face, Face_Image(face)}};
    if (who == Player::Human) {
        //: Told to a screen reader when the player takes a set; %1 is the face's name, such as "green heart",
        //: %n the sets the player has now.
        Tell(surface, Logic_Text_N("GameText", "You take a set: %1. You have %n set(s)."), g.HumSets, named);
    }
    if (g.HumSets + g.PCSets != g.TotalSets) return;
    if (g.HumSets > g.PCSets) {
        //: Told to a screen reader at the end of a game the player won: %n the player's sets, %1 the computer's.
        Tell(surface, Logic_Text_N("GameText", "Game over: you win, %n set(s) to %1."), g.HumSets,
             {{Kind::Number, g.PCSets}});
    } else if (g.PCSets > g.HumSets) {
        //: Told to a screen reader at the end of a game the computer won: %n its sets, %1 the player's.
        Tell(surface, Logic_Text_N("GameText", "Game over: I win, %n set(s) to %1."), g.PCSets,
             {{Kind::Number, g.HumSets}});
    } else {
        //: Told to a screen reader at the end of a drawn game: %n the sets each player took.
        Tell(surface, Logic_Text_N("GameText", "Game over: a draw, %n set(s) each."), g.HumSets);
    }
    if (g.Level == kMatchMeLevel) {
        // The memory the game's end will give the next game, told now for the same reason as the result.
        const MatchMeStanding next = Match_Me_After_Game(g.MatchMe, g.HumSets, g.PCSets, g.TotalSets);
        //: Told to a screen reader at the end of a Match Me game, after the result: %n the cards the computer
        //: keeps in mind in the next game.
        Tell(surface, Logic_Text_N("GameText", "Match Me: in the next game I keep %n card(s) in mind."), next.cards);
    }
}

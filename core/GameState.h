// The game's variables: its settings, the deal and the running turn, owned by the main window for the whole run.
// The computer's recall is its own (PCPlayer); the board view and the window keep their own sizes and flags.
// docs/glossary.md gives every name of the game with its meaning and its file.
#pragma once

#include <cstdint>
#include <vector>

#include "core/MatchMe.h"
#include "core/Piece.h"

struct GameState {
    // The level, set by the level commands (core/Levels.h) for the game they are about to deal.
    std::int16_t Rows = 0;   // cell rows of the board (at Custom never more than Cols)
    std::int16_t Cols = 0;   // cell columns of the board
    // How many cards the computer keeps in mind: its think depth (a number of turns' worth of cards) x Equals.
    // Up to 10 x 55 = 550 at Custom, so wider than a byte.
    std::uint16_t RecallSize = 0;
    std::uint8_t Level = 0;    // 1 Beginner, 2 Intermediate, 3 Expert, 4 Custom, 5 Match Me (kMatchMeLevel)
    std::uint8_t Couples = 0;  // different faces dealt, one set of each: 32, 45, 50, or 10..55 at Custom
    std::uint8_t Equals = 0;   // cards of one face, the cards of a set and of a turn: 2, 5, 8, or 2..10 at Custom

    // Where the user stands at Match Me: the memory its next game gives the computer, kept with the settings and
    // moved by each finished Match Me game (core/MatchMe.h).
    MatchMeStanding MatchMe;

    // Set by the Flip Time menu; the running game goes on with it.
    float FlipTime = 0.0f;  // seconds each face-up card stays before it is covered: one of kFlipTimes

    // Copies fixed by the deal (Init_Piece_Pos), unchanged until the next deal. A level command changes the
    // level's fields above at once, for the game it is about to deal; these still describe the board on the
    // table until that deal replaces it.
    std::int16_t DealSets = 0;   // Equals at the deal: how many cards of each face were dealt
    std::int16_t CellCount = 0;  // Rows x Cols at the deal: the last cell, and the last index of Board
    std::int16_t DealFaces = 0;  // Couples at the deal: the faces dealt, images 1..DealFaces
    std::int16_t TotalSets = 0;  // Couples at the deal: the sets to take; the game ends when HumSets + PCSets reach it

    // The running game, counted afresh by each new game.
    // The turn being played, 1 at the start of a game, one more after each turn of either player; the computer
    // stamps what it remembers with it. 32 bits: long Custom games pass 32 767 turns.
    std::int32_t TurnNo = 0;
    // The face-up slot (1..Equals) the user's next card goes to. After the turn's last card it is Equals + 1
    // until the turn and whatever follows it are over (the judging and covering, the computer's turns, the end of
    // the game) and Open_Human_Turn or a new game sets it back to 1: presses and menu commands are refused
    // meanwhile (core/CommandGate.h).
    std::uint8_t PickNo = 0;
    std::int16_t PCSets = 0;   // sets the computer has taken in this game
    std::int16_t HumSets = 0;  // sets the user has taken in this game

    // Tables indexed from 1, as the game counts cells and picks: entry i is cell i or pick i. Entry 0 is there
    // only to make that so; the game never uses it. Both tables are made anew by each deal.
    std::vector<Piece> Picks;  // 0..Equals: the cards turned in the running turn, emptied at its end (core/Picks.h)
    std::vector<Piece> Board;  // 0..CellCount: every card dealt, on the board or taken (core/Board.h)
};

// What runs after a turn: the user's next pick, the computer's turn, the end of the game, a new game.
// Each runs to its end inside the handler that called it, nested as docs/architecture.md shows.
#pragma once

struct Game;

// Deals a new game; when the computer begins, its whole play runs before this returns.
void Play_New_Game(Game& game);

// A press on the board at column col, row row: the user's pick, and whatever the turn it ends leads to.
void Play_Human_Pick(Game& game, int col, int row);

// The computer's turn and, nested in it, each further turn a set earns it; then the turn goes back to the user.
void Play_PC_Turn(Game& game);

// At Match Me first moves the computer's memory by the result, keeps it and shows it. Offers the user's share of
// the sets to Best Wins and asks whether to play again: Yes deals a new game, No ends the program.
void End_Of_Game(Game& game);

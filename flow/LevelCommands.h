// The Game menu's level and flip-time commands; each does nothing while the game is busy.
#pragma once

class CustomFieldDialogs;
struct Game;

// Level item 1..kLevels.size() (Beginner, Intermediate, Expert, Custom, Match Me): sets the level, has it kept for
// the next start and starts a new game with it; the window shows the computer's memory from Match Me on, and no more after it. Custom asks for its numbers through the two dialogs first; cancelling either leaves
// the running game as it is, but under Level 4, and keeps nothing: the kept level stays that of the game on the
// table, whose board the next start deals. Any other index does nothing.
void mnuPlyLevel_Click(Game& game, CustomFieldDialogs& dialogs, int index);

// Flip-time item 1..kFlipTimes.size(): sets FlipTime, moves the check mark to the item and has it kept for
// the next start. The running game goes on. Any other index does nothing.
void mnutime_Click(Game& game, int index);

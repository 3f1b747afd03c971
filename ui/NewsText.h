// The words of a piece of news for a screen reader (core/Announcement.h), in the player's language.
#pragma once

#include <QString>

#include "core/Announcement.h"

class BoardReading;

// The text translated in the logic's context GameText, in the plural form of its count, with its places filled: a
// face by its name, a cell by the name the board's table gives it now (board), a number in digits.
QString News_Text(const Announcement& news, const BoardReading& board);

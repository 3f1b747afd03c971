// One piece of news a screen reader is told as the game goes (WindowSurface::Announce): its words and what fills
// their places. For example, a count with its plural forms, told from the logic:
//     surface.Announce({Logic_Text_N("GameText", "I now keep %n card(s) in mind."), cards, {}});
#pragma once

#include <vector>

struct Announcement {
    // What fills a place (%1, %2, ... in the order of the parts): a number in digits, a face by its name, the
    // card just turned in a cell, by its row, column and face ("3 5 green heart", BoardReading::Card_News), or a
    // cell by its row and column alone ("3 5", BoardReading::Place_News).
    struct Part {
        enum class Kind { Number, Face, Cell, Place };
        Kind kind = Kind::Number;
        int value = 0;  // the number; the face image 1..55; the cell 1..CellCount (Cell and Place)
    };

    // The English words, marked Logic_Text (or Logic_Text_N when they show a count), the key of their translation
    // (core/LogicText.h). Null: the news is the first part alone, as a card turned is.
    const char* text = nullptr;
    // Fills %n and picks the plural form of a Logic_Text_N text; -1 for a text without a count.
    int count = -1;
    std::vector<Part> parts;
};

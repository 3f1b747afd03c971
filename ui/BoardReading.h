// The board as a screen reader hears it: what each cell shows, its name, and the changes it is told of.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class FaceSlot;
class QAccessibleEvent;
class QWidget;
struct GameState;

// What one cell shows now.
struct CellShown {
    enum class Look { Covered, Taken, FaceUp };
    Look look = Look::Covered;
    int image = 0;  // the face image 1..55 while face up, else 0

    bool operator==(const CellShown&) const = default;
};

// "row 3, column 5: covered", "row 3, column 5: taken", "row 3, column 5: face up: green heart", in the player's
// language; row and column count from 1, the column as the reader meets it (Reading_Col).
QString Cell_Name(int row, int col, const CellShown& shown);

// Lives as a child of the board picture, where the board's accessible interface finds it. The board's cells are
// read from the game's state and from the face-up slots themselves, so it holds no copy of either beyond the
// names last told.
class BoardReading final : public QObject {
public:
    BoardReading(const GameState& state, const std::array<FaceSlot*, 12>& faceSlots, QWidget* board);

    // The reading of this board picture; null for any other object.
    static BoardReading* Of(const QObject* board);

    // The board of the current deal; 0 x 0 between a level change and its deal.
    int Rows() const;
    int Cols() const;
    // The board is drawn as it is in every language; a reader of a right-to-left language meets its columns
    // from the right. The column 1..Cols a reader calls col (and the other way round: the mapping is its own
    // inverse). The table's columns, the cells' names and their places follow it.
    int Reading_Col(int col) const;
    // The table's index (row x Cols + reading column, from 0) of cell 1..Rows x Cols, and the cell at a reading
    // place (row and reading column from 1).
    int Reading_Index(int cell) const;
    int Cell_At(int row, int readingCol) const;
    // cell 1..Rows x Cols. A taken card reads as taken even while its slot still shows it: the set is gone
    // from the game as soon as it is taken.
    CellShown Shown(int cell) const;
    QString Name(int cell) const;
    // The news of the card just turned in cell, short enough to keep up with the game: its row and column as
    // the reader counts them and its face, "3 5 green heart". The news of a computer's turn must be spoken
    // within the turn, and each word of it costs time.
    QString Card_News(int cell) const;
    // The cell alone, "3 5", as Card_News counts it: the card that makes the computer's set, whose face was told.
    QString Place_News(int cell) const;

    // Tells the screen reader of every cell whose name changed since it was last told: a card turned up or
    // covered again, the cards of a set taken.
    void Announce_Changes();
    // A new deal: the table is another, every cell covered; the reader's focus, while the board has the keys, is on
    // the new table's cell.
    void Announce_New_Board();
    // The keyboard's cell 1..Rows x Cols has moved there, or the board has taken the keys: the reader follows it,
    // and speaks the names that change on it.
    void Announce_Focus(int cell) const;

    // Takes the events instead of the accessibility bridge, which listens only while a reader is on the bus
    // (QAccessible::isActive()); with a teller every change is told.
    using Teller = std::function<void(QAccessibleEvent& event)>;
    void Set_Teller(Teller teller) { teller_ = std::move(teller); }

private:
    void Remember_Board();
    bool Listened_To() const;
    void Tell(QAccessibleEvent& event) const;

    const GameState& state_;
    const std::array<FaceSlot*, 12>& faceSlots_;
    std::vector<CellShown> told_;  // 1..Rows x Cols, as the reader was last told
    int toldCols_ = 0;
    Teller teller_;
};

#include "ui/BoardReading.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>

#include "assets/Assets.h"
#include "core/Board.h"
#include "core/FaceImages.h"
#include "core/GameState.h"
#include "ui/FaceSlot.h"

QString Cell_Name(int row, int col, const CellShown& shown) {
    // Whole sentences, so that a language may put the place and the card's state in its own order.
    switch (shown.look) {
        case CellShown::Look::Taken:
            //: A screen reader's name of a cell whose set has been taken.
            return QCoreApplication::translate("BoardReading", "row %1, column %2: taken").arg(row).arg(col);
        case CellShown::Look::FaceUp:
            //: A screen reader's name of a card turned face up; %3 is the face's name, such as "green heart".
            return QCoreApplication::translate("BoardReading", "row %1, column %2: face up: %3")
                .arg(row)
                .arg(col)
                .arg(Face_Name(shown.image));
        case CellShown::Look::Covered:
            break;
    }
    //: A screen reader's name of a card face down on the board.
    return QCoreApplication::translate("BoardReading", "row %1, column %2: covered").arg(row).arg(col);
}

BoardReading::BoardReading(const GameState& state, const std::array<FaceSlot*, 12>& faceSlots, QWidget* board)
    : QObject(board), state_(state), faceSlots_(faceSlots) {
    setObjectName(QStringLiteral("BoardReading"));
}

BoardReading* BoardReading::Of(const QObject* board) {
    if (board == nullptr) return nullptr;
    for (QObject* child : board->children()) {
        if (auto* reading = dynamic_cast<BoardReading*>(child)) return reading;
    }
    return nullptr;
}

// The Board may be older than the rows and columns only between a level change and its deal.
int BoardReading::Rows() const {
    return state_.Rows * state_.Cols < static_cast<int>(state_.Board.size()) ? state_.Rows : 0;
}

int BoardReading::Cols() const { return Rows() > 0 ? state_.Cols : 0; }

int BoardReading::Reading_Col(int col) const {
    const auto* board = qobject_cast<const QWidget*>(parent());
    return board != nullptr && board->isRightToLeft() ? Cols() + 1 - col : col;
}

int BoardReading::Reading_Index(int cell) const {
    return (Row_Of(state_, cell) - 1) * Cols() + Reading_Col(Col_Of(state_, cell)) - 1;
}

int BoardReading::Cell_At(int row, int readingCol) const { return Cell_Of(state_, Reading_Col(readingCol), row); }

CellShown BoardReading::Shown(int cell) const {
    if (cell < 1 || cell > Rows() * Cols()) return {};
    const Piece& piece = state_.Board[static_cast<std::size_t>(cell)];
    if (Is_Taken(piece)) return {CellShown::Look::Taken, 0};
    for (const FaceSlot* slot : faceSlots_) {
        if (slot != nullptr && !slot->isHidden() && slot->Cell() == cell) {
            return {CellShown::Look::FaceUp, Face_Image(piece.Face)};
        }
    }
    return {};
}

QString BoardReading::Name(int cell) const {
    if (cell < 1 || cell > Rows() * Cols()) return {};
    return Cell_Name(Row_Of(state_, cell), Reading_Col(Col_Of(state_, cell)), Shown(cell));
}

QString BoardReading::Card_News(int cell) const {
    if (cell < 1 || cell > Rows() * Cols()) return {};
    const Piece& piece = state_.Board[static_cast<std::size_t>(cell)];
    //: The news of a card just turned, by either player, spoken while the game goes on: %1 its row, %2 its column
    //: (the numbers alone, as the board's cells count them), %3 its face, such as "green heart". Keep it as short
    //: as this: no words for row or column, and no punctuation, which a speech synthesizer turns into pauses.
    return QCoreApplication::translate("BoardReading", "%1 %2 %3")
        .arg(Row_Of(state_, cell))
        .arg(Reading_Col(Col_Of(state_, cell)))
        .arg(Face_Name(Face_Image(piece.Face)));
}

QString BoardReading::Place_News(int cell) const {
    if (cell < 1 || cell > Rows() * Cols()) return {};
    // The card's news without its face: the same words in every language.
    return QStringLiteral("%1 %2").arg(Row_Of(state_, cell)).arg(Reading_Col(Col_Of(state_, cell)));
}

void BoardReading::Announce_Changes() {
    const int cells = Rows() * Cols();
    // A level changed and its deal is on the way; the deal tells of the new board.
    if (Cols() != toldCols_ || static_cast<int>(told_.size()) != cells + 1) return;
    // Only a reader that listens gets the board's interface made for it.
    QAccessibleInterface* board = nullptr;
    for (int cell = 1; cell <= cells; ++cell) {
        const CellShown now = Shown(cell);
        CellShown& told = told_[static_cast<std::size_t>(cell)];
        if (now == told) continue;
        const bool takenChanged = (now.look == CellShown::Look::Taken) != (told.look == CellShown::Look::Taken);
        told = now;
        if (!Listened_To()) continue;
        if (board == nullptr) board = QAccessible::queryAccessibleInterface(parent());
        QAccessibleInterface* shown = board ? board->child(Reading_Index(cell)) : nullptr;
        if (shown == nullptr) continue;
        // The cell's name is what it shows; a taken cell can no longer be picked.
        QAccessibleEvent named(shown, QAccessible::NameChanged);
        Tell(named);
        if (takenChanged) {
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent state(shown, changed);
            Tell(state);
        }
    }
}

void BoardReading::Announce_New_Board() {
    Remember_Board();
    if (!Listened_To()) return;
    QAccessibleTableModelChangeEvent reset(parent(), QAccessibleTableModelChangeEvent::ModelReset);
    Tell(reset);
    // The reset gave up the old board's cells, the keyboard's among them: a reader told of it, even just before the
    // deal, would be left on a cell that is gone. While the board has the keys, the reader moves to the keyboard's
    // cell of the new board.
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(parent());
    if (QAccessibleInterface* focused = board ? board->focusChild() : nullptr) {
        QAccessibleEvent moved(focused, QAccessible::Focus);
        Tell(moved);
    }
}

void BoardReading::Announce_Focus(int cell) const {
    if (!Listened_To() || cell < 1 || cell > Rows() * Cols()) return;
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(parent());
    QAccessibleInterface* focused = board ? board->child(Reading_Index(cell)) : nullptr;
    if (focused == nullptr) return;
    QAccessibleEvent moved(focused, QAccessible::Focus);
    Tell(moved);
}

bool BoardReading::Listened_To() const { return teller_ || QAccessible::isActive(); }

void BoardReading::Tell(QAccessibleEvent& event) const {
    if (teller_) {
        teller_(event);
    } else {
        QAccessible::updateAccessibility(&event);
    }
}

void BoardReading::Remember_Board() {
    const int cells = Rows() * Cols();
    toldCols_ = Cols();
    told_.assign(static_cast<std::size_t>(cells) + 1, CellShown{});
    for (int cell = 1; cell <= cells; ++cell) told_[static_cast<std::size_t>(cell)] = Shown(cell);
}

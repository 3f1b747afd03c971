/*
 * Shows the board widget to screen readers as a table of cells that are made on demand.
 * Board_Accessible_Factory makes the table for any widget that carries a BoardReading child. The
 * table answers rows, columns, focus and hit tests by asking that BoardReading and the BoardView
 * at each call. It maps the reader's columns to drawn columns through Reading_Col, so a
 * right-to-left board is read from its visual start. Cells are registered in Qt's accessibility
 * cache, and their ids are kept so that an index always gives the same interface. They are dropped
 * on a model change, a change of width or the table's destruction.
 */
#include "ui/BoardAccessible.h"

#include <QCoreApplication>
#include <QWidget>

#include "ui/BoardReading.h"
#include "ui/BoardView.h"
#include "ui/FieldLayout.h"

namespace {

// One card of the board: its name says where it lies and what it shows.
class BoardCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // row and column from 0.
    BoardCellAccessible(QWidget* board, int row, int column) : board_(board), row_(row), column_(column) {}

    // After a smaller deal, an old cell beyond the new edge reports invalid instead of naming
    // another card.
    bool isValid() const override {
        const BoardAccessible* table = Table();
        return table != nullptr && row_ < table->rowCount() && column_ < table->columnCount();
    }
    // The cell has no QObject of its own; it exists only as an interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Table() ? Table()->window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return Table(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        const BoardAccessible* table = Table();
        // Only the name has text, and it is empty once the board, its reading or the cell's place
        // is gone.
        if (t != QAccessible::Name || table == nullptr || table->Reading() == nullptr || !isValid()) return {};
        return table->Reading()->Name(Cell());
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return Table() ? Table()->Cell_Rect(row_, column_) : QRect(); }
    // A list item, not a table cell, though it answers as a cell of the table: a screen reader that meets a
    // table cell on another row than the last one reads that whole row (Orca's default for tables outside a
    // document), where a player moving through the board wants the one card. Orca reads a list item by its name
    // alone, and still asks the table for its row and column.
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        const BoardAccessible* table = Table();
        if (table == nullptr || !isValid()) {
            state.invalid = true;
            return state;
        }
        state.invisible = table->state().invisible;
        state.focusable = true;
        state.focused = table->Has_Focus_At(row_, column_);
        // A taken card can no longer be picked.
        state.disabled = table->Reading() != nullptr &&
                         table->Reading()->Shown(Cell()).look == CellShown::Look::Taken;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only the table cell interface is given out, which is how indexOfChild recovers a cell's
        // row and column.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return Table(); }

private:
    BoardAccessible* Table() const {
        // Looked up again at every call; the QPointer turns null once the board widget is deleted.
        return board_ ? dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(board_)) : nullptr;
    }
    // Cell_At counts from 1, so 1 is added to both. Callers check the table and its reading before
    // this is called.
    int Cell() const { return Table()->Reading()->Cell_At(row_ + 1, column_ + 1); }

    QPointer<QWidget> board_;
    int row_;
    int column_;
};

}  // namespace

QAccessibleInterface* Board_Accessible_Factory(const QString&, QObject* object) {
    // Only widgets that carry a BoardReading get the table; anything else is left to other
    // factories.
    if (object == nullptr || !object->isWidgetType() || BoardReading::Of(object) == nullptr) return nullptr;
    return new BoardAccessible(static_cast<QWidget*>(object));
}

BoardAccessible::BoardAccessible(QWidget* board) : QAccessibleWidget(board, QAccessible::Table) {}

BoardAccessible::~BoardAccessible() { Drop_Cells(); }

const BoardReading* BoardAccessible::Reading() const { return BoardReading::Of(object()); }

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString BoardAccessible::text(QAccessible::Text t) const {
    // "Board" is used only when the widget has no accessible name of its own.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        //: The screen reader's name of the board, a table of cards.
        return QCoreApplication::translate("BoardReading", "Board");
    }
    return QAccessibleWidget::text(t);
}

int BoardAccessible::rowCount() const { return Reading() ? Reading()->Rows() : 0; }

int BoardAccessible::columnCount() const { return Reading() ? Reading()->Cols() : 0; }

// For example, a 4 by 6 board has 24 children.
int BoardAccessible::childCount() const { return rowCount() * columnCount(); }

bool BoardAccessible::Has_Focus_At(int row, int column) const {
    const auto* board = dynamic_cast<const BoardView*>(widget());
    // BoardView counts from 1 in drawn columns. Reading_Col converts a drawn column to the
    // reader's column (Cols + 1 - col on a right-to-left board, which is its own inverse).
    return board != nullptr && board->hasFocus() && Reading() != nullptr && board->Focus_Row() == row + 1 &&
           Reading()->Reading_Col(board->Focus_Col()) == column + 1;
}

QAccessibleInterface* BoardAccessible::focusChild() const {
    const auto* board = dynamic_cast<const BoardView*>(widget());
    // A column count of 0 also covers a missing reading, so Reading() is not null on the next
    // line.
    if (board == nullptr || !board->hasFocus() || columnCount() == 0) return nullptr;
    return cellAt(board->Focus_Row() - 1, Reading()->Reading_Col(board->Focus_Col()) - 1);
}

QAccessibleInterface* BoardAccessible::child(int index) const {
    const int cols = columnCount();
    if (index < 0 || index >= childCount()) return nullptr;
    // Cells of a board of another width are not these cells.
    if (cols != cellsCols_) {
        Drop_Cells();
        cellsCols_ = cols;
    }
    // A cached id gives back the interface handed out before, so the reader keeps the same object.
    if (const auto known = cells_.find(index); known != cells_.end()) {
        return QAccessible::accessibleInterface(known->second);
    }
    auto* cell = new BoardCellAccessible(widget(), index / cols, index % cols);
    // The cache owns the cell; its id is kept so that Drop_Cells can delete it.
    cells_.emplace(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const QAccessibleTableCellInterface* cell =
        child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    // Only cells of this table answer; any other child gives -1.
    if (cell == nullptr || cell->table() != this) return -1;
    // This is the inverse of child(): row times columns plus column.
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
    return child(row * columnCount() + column);
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
    // Converts from global pixels to pixels inside the board's contents.
    const QPoint inner = widget()->mapFromGlobal(QPoint(x, y)) - widget()->contentsRect().topLeft();
    if (inner.x() < 0 || inner.y() < 0 || Reading() == nullptr) return nullptr;
    const int cell = Cell_Pixels();
    // With 40-pixel cells, x = 130 is drawn column 4 counted from 1. On a 6-column right-to-left
    // board that is reading column 3, and so index 2. cellAt rejects anything past the edge.
    return cellAt(inner.y() / cell, Reading()->Reading_Col(inner.x() / cell + 1) - 1);
}

QString BoardAccessible::columnDescription(int column) const {
    return QCoreApplication::translate("BoardReading", "column %1").arg(column + 1);
}

QString BoardAccessible::rowDescription(int row) const {
    return QCoreApplication::translate("BoardReading", "row %1").arg(row + 1);
}

// A reset or a new deal gives up all cells; a reader asks for new ones.
void BoardAccessible::modelChange(QAccessibleTableModelChangeEvent*) { Drop_Cells(); }

QRect BoardAccessible::Cell_Rect(int row, int column) const {
    // Converts the reader's column back to the drawn column; without a reading the two are taken
    // as the same.
    const int drawnColumn = Reading() ? Reading()->Reading_Col(column + 1) - 1 : column;
    const int cell = Cell_Pixels();
    const QPoint corner = widget()->contentsRect().topLeft() + QPoint(drawnColumn * cell, row * cell);
    return QRect(widget()->mapToGlobal(corner), QSize(cell, cell));
}

int BoardAccessible::Cell_Pixels() const {
    // The board is the only widget this interface is made for (Board_Accessible_Factory).
    const auto* board = dynamic_cast<const BoardView*>(widget());
    // Falls back to kCellPixels when the widget is not a BoardView.
    return board ? board->Cell_Pixels() : kCellPixels;
}

void BoardAccessible::Drop_Cells() const {
    for (const auto& [index, id] : cells_) QAccessible::deleteAccessibleInterface(id);
    // The map is cleared so that no deleted id is handed out again.
    cells_.clear();
}

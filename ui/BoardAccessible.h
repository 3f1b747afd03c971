// The board picture as screen readers see it: a table of Rows x Cols cells, each named by what it shows.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <unordered_map>

class BoardReading;

// For QAccessible::installFactory: the table for a widget that carries a BoardReading, null for anything else.
QAccessibleInterface* Board_Accessible_Factory(const QString& key, QObject* object);

class BoardAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardAccessible(QWidget* board);
    // The cells it handed out are the accessibility cache's, registered by this table; they go with it.
    ~BoardAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // The keyboard's cell while the board has the keys.
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface: no caption, headers or selection; a card is turned, not selected.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // A new deal: the cells of the old board are given up.
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // Row and column from 0, the column as the reader counts it (BoardReading::Reading_Col).
    // Whether the keyboard's cell is this one and the board has the keys.
    bool Has_Focus_At(int row, int column) const;
    // The cell's place on the screen, in global pixels.
    QRect Cell_Rect(int row, int column) const;
    // One cell's side on the board as it is drawn now.
    int Cell_Pixels() const;
    // Looked up at every use: the board picture deletes it before the cache deletes this table.
    const BoardReading* Reading() const;

private:
    void Drop_Cells() const;

    // Cell index (row x Cols + column) to the id of its registered interface, for the board of cellsCols_ columns.
    mutable std::unordered_map<int, QAccessible::Id> cells_;
    mutable int cellsCols_ = 0;
};

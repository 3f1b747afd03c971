// The board picture: draws the cells, and turns a press on a cell into the user's pick.
#pragma once

#include <QFrame>
#include <QImage>
#include <cstdint>
#include <functional>
#include <utility>

class FocusRing;
class QKeyEvent;
class QPainter;
class WindowSurface;
struct GameState;

// v - Int(v), Int(v) the largest whole number not above v: in [0, 1) also for negative v.
double Frac_Part(double v);

class BoardView final : public QFrame {
public:
    using PickHandler = std::function<void(int col, int row)>;

    // Reads the board; presses pass the same gate as every menu command.
    BoardView(const GameState& state, const WindowSurface& surface, QWidget* parent);

    // Called with the column and row (1-based) of a press that counts.
    void Set_Pick_Handler(PickHandler handler) { onPick_ = std::move(handler); }

    // One cell's side in pixels: the inner area holds whole cells, 28 pixels at the actual size.
    int Cell_Pixels() const;
    // Where the face-up slot over a cell lies, in the coordinates of the board's parent (the client area).
    QRect Slot_Geometry(int col, int row) const;

    // The keyboard's cell (1-based), kept on the board when the board shrinks.
    int Focus_Col() const;
    int Focus_Row() const;
    // The mark drawn over the focused cell, shown once the keyboard moves the cell and hidden by the next press
    // of the mouse. It lies in the board's parent (the client area, whose coordinates the slots use), in front
    // of the face-up slots: a sibling of theirs rather than the board's child.
    void Set_Focus_Ring(FocusRing* ring);
    // A press on a face-up slot is a press on the board too: it hides the ring.
    void Mouse_Used();
    // Draws the ring grey while the gate refuses a pick, as the pointer shows the mouse. The window calls this
    // wherever the gate may have changed: the pointer set, a pump, a wait, a handler's return.
    void Show_Gate();

    // Whether the key only moves the focused cell (an arrow, Home/End, PageUp/PageDown, with no modifier that
    // could make it a shortcut): it reads the game and changes nothing in it.
    static bool Moves_Only_The_Ring(const QKeyEvent& key);
    // Whether the key, handed to the board now, would change nothing at all: the release of one of its keys, an
    // arrow at the edge it points to, Space or Enter while the gate refuses and the ring is shown.
    bool Would_Change_Nothing(const QKeyEvent& key) const;

    // Flag: 0 paints the plain grid of a fresh deal, -1 the cells' states. Set by the game.
    std::int16_t BoardDrawn = 0;
    // One cell in twips, rewritten by every paint; the hit test divides by them.
    std::int16_t CellHeight = 0;
    std::int16_t CellWidth = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Every button: the left, right and middle ones pick alike.
    void mousePressEvent(QMouseEvent* event) override;
    // Arrows, Home/End and PageUp/PageDown move the focused cell; Space and
    // Enter pick it as a press on it would.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The window centres the board in its room: the ring moves with it.
    void moveEvent(QMoveEvent* event) override;

private:
    // The two looks of a cell, every box drawn, black box included, for one
    // cell size and pixel ratio: a full repaint of the largest board then draws 550 images
    // instead of 3 850 boxes.
    struct CellLooks {
        QImage covered;
        QImage taken;
        qreal ratio = 0;
        int cell = 0;
    };

    void Paint_Grid(QPainter& painter) const;
    void Paint_Cells(QPainter& painter);
    // Null where a prepared look would not land on the very pixels of its boxes.
    const CellLooks* Looks_For(const QPainter& painter);
    // The one way into a pick, for presses and keys alike.
    void Pick(int col, int row);
    void Place_Focus_Ring();
    // The cell a moving key leads to from the focused one; the focused one for any other key.
    std::pair<int, int> Cell_After(int key) const;
    // Screen readers follow the keyboard's cell.
    void Announce_Focus() const;

    const GameState& state_;
    const WindowSurface& surface_;
    PickHandler onPick_;
    CellLooks looks_;
    int focusCol_ = 1;
    int focusRow_ = 1;
    bool keyboardUsed_ = false;
    FocusRing* ring_ = nullptr;
};

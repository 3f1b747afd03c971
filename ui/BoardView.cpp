#include "ui/BoardView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>

#include "core/Board.h"
#include "core/CommandGate.h"
#include "core/Flags.h"
#include "core/GameState.h"
#include "core/RandomSource.h"
#include "look/Geometry.h"
#include "ui/BoardReading.h"
#include "ui/FieldLayout.h"
#include "ui/FocusRing.h"

double Frac_Part(double v) { return v - std::floor(v); }

namespace {

// One cell is drawn every 420 twips.
constexpr int kPitch = 420;

// The board's one drawing primitive: the outline of the rectangle from (x, y)
// to (x + w, y + h) in twips, solid, one pixel wide, never filled; a box
// without width or height is a line. On a cell of another size than the actual 28 pixels, every pixel of the actual
// size's picture becomes a square of the cell's scale, in whole device pixels: the lines grow with the cell, keep
// their places in it, and the black edge stays shared with the neighbour's.
void Draw_Box(QPainter& painter, int x, int y, int w, int h, int grey, int cell) {
    if (cell == kCellPixels) {
        painter.setPen(QPen(QColor(grey, grey, grey), 0));
        const QPoint from(Twips(x), Twips(y));
        const QPoint to(Twips(x + w), Twips(y + h));
        if (w == 0 || h == 0) {
            painter.drawLine(from, to);
        } else {
            // A stroked rectangle covers its width plus the pen: x to x + w inclusive.
            painter.drawRect(from.x(), from.y(), to.x() - from.x(), to.y() - from.y());
        }
        return;
    }
    const qreal ratio = painter.deviceTransform().m11() > 0 ? painter.deviceTransform().m11() : 1.0;
    const double devicePerPixel = cell * ratio / kCellPixels;
    const qreal thick = std::max(1.0, std::ceil(devicePerPixel - 1e-9)) / ratio;
    // A pixel of the actual size's picture, on the device pixel where its square begins, in the painter's points.
    const auto at = [&](int twips) { return std::round(Twips(twips) * devicePerPixel) / ratio; };
    const QColor colour(grey, grey, grey);
    const qreal left = at(x), top = at(y), right = at(x + w), bottom = at(y + h);
    if (w == 0 || h == 0) {
        painter.fillRect(QRectF(left, top, right - left + thick, bottom - top + thick), colour);
        return;
    }
    painter.fillRect(QRectF(left, top, right - left + thick, thick), colour);
    painter.fillRect(QRectF(left, bottom, right - left + thick, thick), colour);
    painter.fillRect(QRectF(left, top, thick, bottom - top + thick), colour);
    painter.fillRect(QRectF(right, top, thick, bottom - top + thick), colour);
}

struct CellBox {
    int offset;
    int size;
    int grey;  // every colour of the board is a grey
};

// Light edges top and left, dark right and bottom; the last box, black and
// 427 twips, reaches 7 twips into the neighbours to the right and below.
constexpr std::array<CellBox, 7> kCoveredCell{{
    {20, 390, 80},
    {20, 370, 255},
    {30, 365, 135},
    {30, 350, 235},
    {50, 330, 205},
    {65, 310, 190},
    {0, 427, 0},
}};

// Three flat grey frames inside the black one.
constexpr std::array<CellBox, 4> kTakenCell{{
    {50, 330, 190},
    {30, 360, 190},
    {20, 390, 190},
    {0, 427, 0},
}};

struct GridFamily {
    int offset;
    int grey;
};

template <std::size_t N>
void Draw_Cell(QPainter& painter, int g, int l, const std::array<CellBox, N>& boxes, int cell) {
    for (const CellBox& b : boxes) Draw_Box(painter, g + b.offset, l + b.offset, b.size, b.size, b.grey, cell);
}

// How far past a cell's corner its far black edge reaches, in device pixels: one pixel at the actual size.
int Far_Edge(int cellPixels, qreal ratio) {
    if (cellPixels == kCellPixels) return 1;
    return std::max(1, static_cast<int>(std::ceil(cellPixels * ratio / kCellPixels - 1e-9)));
}

// One look, its boxes on a clear ground, one pixel wider and higher than the
// cell so that it holds the black box's far edges too. Those lie on the black
// edges of the neighbours, so looks drawn side by side in any order give the
// picture of drawing every box; the clear ground leaves what the toolkit
// painted beneath the board as it was.
QImage Prepared_Look(int cellPixels, qreal ratio, const auto& boxes) {
    const int side = static_cast<int>(std::lround(cellPixels * ratio)) + Far_Edge(cellPixels, ratio);
    QImage look(side, side, QImage::Format_ARGB32_Premultiplied);
    look.setDevicePixelRatio(ratio);
    look.fill(Qt::transparent);
    QPainter painter(&look);
    Draw_Cell(painter, 0, 0, boxes, cellPixels);
    return look;
}

// 1..count, and 1 on a board not dealt yet.
int Clamped(int v, int count) { return std::clamp(v, 1, std::max(count, 1)); }

bool Whole(qreal v) { return std::abs(v - std::round(v)) < 1e-6; }

// Drawn after the 205 family at 42 and before the black lines at 0.
constexpr std::array<GridFamily, 4> kGridFamilies{{{25, 235}, {390, 135}, {20, 255}, {400, 80}}};

}  // namespace

BoardView::BoardView(const GameState& state, const WindowSurface& surface, QWidget* parent)
    : QFrame(parent), state_(state), surface_(surface) {
    // A sunken border two pixels wide; the board's coordinates start inside it.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setAutoFillBackground(true);
    // The board is the window's one stop for Tab, and takes the keyboard at start.
    setFocusPolicy(Qt::StrongFocus);
    // The keyboard starts on the first cell as the reader meets it: top right in a right-to-left language (the
    // clamp brings it to the last column of any board).
    if (isRightToLeft()) focusCol_ = std::numeric_limits<int>::max();
}

void BoardView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);

    // The hit test divides by these, so they follow every paint whatever is drawn.
    const QRect inner = contentsRect();
    if (state_.Rows > 0 && state_.Cols > 0) {
        // Twips of the actual size: a cell of any size measures 420 of them, as the game's hit test expects.
        const int cell = Cell_Pixels();
        CellHeight = static_cast<std::int16_t>(
            Round_Half_Even(static_cast<float>(inner.height() * kPitch) / cell / state_.Rows));
        CellWidth = static_cast<std::int16_t>(
            Round_Half_Even(static_cast<float>(inner.width() * kPitch) / cell / state_.Cols));
    }

    QPainter painter(this);
    // The sunken border is two points wide: at a ratio such as 1.25 the inner area starts between device pixels,
    // where the clip would cut away the board's first black lines. The board starts on the next whole pixel.
    const QTransform device = painter.deviceTransform();
    const qreal ratio = device.m11();
    QPointF origin(inner.topLeft());
    if (device.type() <= QTransform::TxScale && ratio > 0) {
        const QPointF at = device.map(origin);
        origin += QPointF(std::ceil(at.x() - 1e-6) - at.x(), std::ceil(at.y() - 1e-6) - at.y()) / ratio;
    }
    painter.setClipRect(QRectF(origin, QSizeF(inner.size())));
    painter.translate(origin);
    if (BoardDrawn == kFlagTrue) {
        Paint_Cells(painter);
    } else {
        Paint_Grid(painter);
    }
}

void BoardView::Paint_Cells(QPainter& painter) {
    const CellLooks* looks = Looks_For(painter);
    const int cell = Cell_Pixels();
    // Column by column, each from the top; the Board may be older than the
    // rows and columns only between a level change and its deal.
    const int cells = static_cast<int>(state_.Board.size()) - 1;
    for (int i = 0; i < state_.Cols; ++i) {
        for (int j = 0; j < state_.Rows; ++j) {
            const int c = j * state_.Cols + i + 1;
            if (c > cells) continue;
            const int g = i * kPitch;
            const int l = j * kPitch;
            const bool covered = Is_On_Board(state_, c);
            if (looks) {
                painter.drawImage(QPoint(i * cell, j * cell), covered ? looks->covered : looks->taken);
            } else if (covered) {
                Draw_Cell(painter, g, l, kCoveredCell, cell);
            } else {
                Draw_Cell(painter, g, l, kTakenCell, cell);
            }
        }
    }
}

const BoardView::CellLooks* BoardView::Looks_For(const QPainter& painter) {
    // A look lands on the pixels its boxes would cover only where every cell
    // starts on a whole device pixel: the board's origin and the cell's pitch
    // in device pixels must be whole numbers. Elsewhere the boxes are drawn.
    const QTransform device = painter.deviceTransform();
    const qreal ratio = device.m11();
    const int cellPixels = Cell_Pixels();
    if (device.type() > QTransform::TxScale || ratio != device.m22() || ratio <= 0 || !Whole(cellPixels * ratio) ||
        !Whole(device.dx()) || !Whole(device.dy())) {
        return nullptr;
    }
    if (looks_.ratio != ratio || looks_.cell != cellPixels) {
        looks_.covered = Prepared_Look(cellPixels, ratio, kCoveredCell);
        looks_.taken = Prepared_Look(cellPixels, ratio, kTakenCell);
        looks_.ratio = ratio;
        looks_.cell = cellPixels;
    }
    return &looks_;
}

void BoardView::Paint_Grid(QPainter& painter) const {
    const int cols = state_.Cols;
    const int rows = state_.Rows;
    const int width = cols * kPitch;
    const int height = rows * kPitch;
    const int cell = Cell_Pixels();
    // Only this first family runs 10 twips past the board.
    for (int i = 0; i <= cols; ++i) Draw_Box(painter, i * kPitch + 42, 0, 0, height + 10, 205, cell);
    for (int i = 0; i <= rows; ++i) Draw_Box(painter, 0, i * kPitch + 42, width, 0, 205, cell);
    for (const GridFamily& f : kGridFamilies) {
        for (int i = 0; i <= cols; ++i) Draw_Box(painter, i * kPitch + f.offset, 0, 0, height, f.grey, cell);
        for (int i = 0; i <= rows; ++i) Draw_Box(painter, 0, i * kPitch + f.offset, width, 0, f.grey, cell);
    }
    for (int i = 0; i <= cols; ++i) Draw_Box(painter, i * kPitch, 0, 0, height, 0, cell);
    for (int i = 0; i <= rows; ++i) Draw_Box(painter, 0, i * kPitch, width, 0, 0, cell);
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    Mouse_Used();
    if (!May_Command(state_, surface_)) return;
    if (CellWidth == 0 || CellHeight == 0) return;  // not painted yet

    // Twips of the inner area at the actual size (420 a cell, whatever its pixels), in single precision as the
    // game computes: the middle band scales with the cell.
    const QPointF inner = event->position() - QPointF(contentsRect().topLeft());
    const int cell = Cell_Pixels();
    const float x = static_cast<float>(inner.x()) * kPitch / cell;
    const float y = static_cast<float>(inner.y()) * kPitch / cell;
    const float across = x / CellWidth;
    const float down = y / CellHeight;

    const int col = static_cast<std::int16_t>(std::floor(across) + 1);
    const int row = static_cast<std::int16_t>(std::floor(down) + 1);
    if (col < 1 || col > state_.Cols || row < 1 || row > state_.Rows) return;

    // Only the middle band of a cell counts: presses near the lines are ignored, and both ends of the band count.
    // The share is taken of the press's place within its cell: taken of the whole quotient in single precision, a
    // press on exactly 10 % or 90 % of a grown cell (6 pixels of 60) counted in some rows and not in others.
    const double fx = Frac_Part((static_cast<double>(x) - (col - 1) * static_cast<double>(CellWidth)) / CellWidth);
    const double fy = Frac_Part((static_cast<double>(y) - (row - 1) * static_cast<double>(CellHeight)) / CellHeight);
    if (fx < 0.1 || fx > 0.9 || fy < 0.1 || fy > 0.9) return;

    Pick(col, row);
}

void BoardView::Pick(int col, int row) {
    if (!May_Command(state_, surface_) || !onPick_) return;
    onPick_(col, row);
    // The turn, and what followed it, is over: the board may take picks again.
    Show_Gate();
}

void BoardView::Show_Gate() {
    if (ring_) ring_->Set_Refusing(!May_Command(state_, surface_));
}

int BoardView::Cell_Pixels() const {
    if (state_.Cols <= 0) return kCellPixels;
    return std::max(1, contentsRect().width() / state_.Cols);
}

QRect BoardView::Slot_Geometry(int col, int row) const {
    return Slot_Rect(col, row, geometry().topLeft() + contentsRect().topLeft(), Cell_Pixels());
}

int BoardView::Focus_Col() const { return Clamped(focusCol_, state_.Cols); }

int BoardView::Focus_Row() const { return Clamped(focusRow_, state_.Rows); }

void BoardView::Set_Focus_Ring(FocusRing* ring) {
    ring_ = ring;
    Place_Focus_Ring();
}

void BoardView::Mouse_Used() {
    keyboardUsed_ = false;
    Place_Focus_Ring();
}

namespace {

bool Is_Moving_Key(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

bool Is_Pick_Key(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

// The arrows of the number pad are arrows still; any other modifier may make the key a shortcut.
bool No_Modifier(const QKeyEvent& key) { return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }

}  // namespace

bool BoardView::Moves_Only_The_Ring(const QKeyEvent& key) { return Is_Moving_Key(key.key()) && No_Modifier(key); }

std::pair<int, int> BoardView::Cell_After(int key) const {
    // The cell moves from where it is shown, so a smaller board's clamp holds.
    int col = Focus_Col();
    int row = Focus_Row();
    switch (key) {
    case Qt::Key_Left: --col; break;
    case Qt::Key_Right: ++col; break;
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    // The row's first cell is where a reader of the language begins it: at the right when it is written right to
    // left. The board itself is drawn alike in every language, so the arrows keep their sides.
    case Qt::Key_Home: col = isRightToLeft() ? state_.Cols : 1; break;
    case Qt::Key_End: col = isRightToLeft() ? 1 : state_.Cols; break;
    case Qt::Key_PageUp: row = 1; break;
    case Qt::Key_PageDown: row = state_.Rows; break;
    default: break;
    }
    // The edges stop the cell, as it is read within the board: it does not wrap to the other side.
    return {Clamped(col, state_.Cols), Clamped(row, state_.Rows)};
}

bool BoardView::Would_Change_Nothing(const QKeyEvent& key) const {
    if (!No_Modifier(key) || !hasFocus()) return false;
    const bool boardKey = Is_Moving_Key(key.key()) || Is_Pick_Key(key.key());
    // The board acts on no release, and the window on none but a modifier's.
    if (key.type() == QEvent::KeyRelease) return boardKey;
    if (key.type() != QEvent::KeyPress || !keyboardUsed_) return false;
    if (Is_Pick_Key(key.key())) return !May_Command(state_, surface_);
    return Is_Moving_Key(key.key()) && Cell_After(key.key()) == std::pair(Focus_Col(), Focus_Row());
}

void BoardView::keyPressEvent(QKeyEvent* event) {
    if (Is_Pick_Key(event->key())) {
        // The ring shows which card the key turned.
        keyboardUsed_ = true;
        Place_Focus_Ring();
        Pick(Focus_Col(), Focus_Row());
        return;
    }
    if (!Is_Moving_Key(event->key())) {
        QFrame::keyPressEvent(event);
        return;
    }
    std::tie(focusCol_, focusRow_) = Cell_After(event->key());
    keyboardUsed_ = true;
    Place_Focus_Ring();
    Announce_Focus();
}

void BoardView::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    Place_Focus_Ring();
    // The toolkit tells a reader of the board's own focus after this handler returns; the cell is told after
    // that, so that the reader ends on the cell and says it.
    QMetaObject::invokeMethod(
        this, [this] { if (hasFocus()) Announce_Focus(); }, Qt::QueuedConnection);
}

void BoardView::Announce_Focus() const {
    if (BoardReading* reading = BoardReading::Of(this)) reading->Announce_Focus(Cell_Of(state_, Focus_Col(), Focus_Row()));
}

void BoardView::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    Place_Focus_Ring();
}

void BoardView::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // A new level resizes the board: the cell may have left it.
    Place_Focus_Ring();
}

void BoardView::moveEvent(QMoveEvent* event) {
    QFrame::moveEvent(event);
    Place_Focus_Ring();
}

void BoardView::Place_Focus_Ring() {
    if (!ring_) return;
    // Only while the keys are in use and the board has them: a ring on a board
    // that does not take the keys would promise what a key will not do.
    if (!keyboardUsed_ || !hasFocus()) {
        ring_->hide();
        return;
    }
    ring_->setGeometry(Slot_Geometry(Focus_Col(), Focus_Row()));
    ring_->raise();
    ring_->show();
}

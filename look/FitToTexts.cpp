#include "look/FitToTexts.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr int kUnbounded = 1 << 20;

struct Item {
    QWidget* widget = nullptr;
    QRect was;     // the English geometry
    QRect across;  // fitted across, at the English height: what lies below what is told by this
    QRect now;     // fitted
    bool hasText = false;
    int pushRight = 0;  // how far it pushes the controls right of it
    int pushDown = 0;   // how far it pushes the controls below it
};

bool Is_Container(const QWidget& w) {
    const QMetaObject* type = w.metaObject();
    return (type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject) &&
           !w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
}

// c lies left of d in a shared band: it begins and ends further left, and they overlap from top to bottom. A label
// whose box reaches a little under its neighbour (the status row's captions) still lies left of it.
bool Left_Of(const QRect& c, const QRect& d) {
    return c.left() < d.left() && c.right() < d.right() && c.top() <= d.bottom() && d.top() <= c.bottom();
}

bool Above(const QRect& c, const QRect& d) {
    return c.top() < d.top() && c.bottom() < d.bottom() && c.left() <= d.right() && d.left() <= c.right();
}

// The text's box in the label's font, its lines as the label breaks them within contentWidth.
QRect Text_Bounds(const QLabel& label, int contentWidth, bool wrap) {
    const int flags = static_cast<int>(label.alignment()) | (wrap ? Qt::TextWordWrap : 0);
    return QFontMetrics(label.font()).boundingRect(QRect(0, 0, contentWidth, kUnbounded), flags, label.text());
}

// A push button's caption's lack of width in the button's content area.
int Caption_Lack(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect content = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QRect needed =
        QFontMetrics(button.font()).boundingRect(content, Qt::AlignCenter | Qt::TextShowMnemonic, button.text());
    return std::max(0, needed.width() - content.width());
}

// The room right of item up to the next control beside it, or up to the content's right end.
int Room_Right(const Item& item, const std::vector<Item>& items, int contentRight) {
    int end = std::max(contentRight, item.was.right() + 1);
    for (const Item& other : items) {
        if (&other != &item && Left_Of(item.was, other.was)) end = std::min(end, other.was.left());
    }
    return end - item.was.left();
}

// Widths: what each control needs and how far it pushes the ones right of it.
void Widen(std::vector<Item>& items, int contentRight) {
    for (Item& item : items) {
        if (auto* label = qobject_cast<QLabel*>(item.widget); label != nullptr && item.hasText) {
            const int frame = label->width() - label->contentsRect().width();
            const int frameHigh = label->height() - label->contentsRect().height();
            const int room = Room_Right(item, items, contentRight);
            int wanted = item.was.width();
            if (label->wordWrap()) {
                // Wider only when its lines no longer fit its box (a word longer than the box stands out at its
                // side): as wide as one line would be, within the room, and never narrower than its longest word.
                const QRect lines = Text_Bounds(*label, item.was.width() - frame, true);
                if (lines.width() + frame > item.was.width() || lines.height() + frameHigh > item.was.height()) {
                    const int oneLine = Text_Bounds(*label, kUnbounded, false).width() + frame;
                    const int longestWord = Text_Bounds(*label, 1, true).width() + frame;
                    wanted = std::max({item.was.width(), std::min(oneLine, room), longestWord});
                }
            } else {
                wanted = std::max(wanted, Text_Bounds(*label, kUnbounded, false).width() + frame);
            }
            item.now.setWidth(wanted);
            item.pushRight = wanted > item.was.width() ? std::max(0, wanted + kLabelGap - room) : 0;
        } else if (auto* button = qobject_cast<QPushButton*>(item.widget)) {
            const int lack = Caption_Lack(*button);
            item.now.setWidth(item.was.width() + lack);
            item.pushRight = lack;
        }
    }
}

// Heights, at the fitted widths: a label's lines, and how far it pushes the controls below it.
void Heighten(std::vector<Item>& items) {
    for (Item& item : items) {
        auto* label = qobject_cast<QLabel*>(item.widget);
        if (label == nullptr || !item.hasText) continue;
        const int frame = label->width() - label->contentsRect().width();
        const int frameHigh = label->height() - label->contentsRect().height();
        const int wanted = Text_Bounds(*label, item.now.width() - frame, label->wordWrap()).height() + frameHigh;
        if (wanted <= item.was.height()) continue;
        // Taller by as much as it pushes what lies below: the gap under its box stays, so paragraphs keep apart.
        item.now.setHeight(wanted);
        item.pushDown = wanted - item.was.height();
    }
}

// Moves every control by the pushes of those before it; controls that shared an edge move alike.
template <class EdgeOf, class Before, class Push, class Move>
void Shift(std::vector<Item>& items, EdgeOf edgeOf, Before before, Push push, Move move) {
    std::map<int, std::vector<Item*>> byEdge;
    for (Item& item : items) byEdge[edgeOf(item)].push_back(&item);
    std::map<const Item*, int> shift;
    for (auto& [edge, group] : byEdge) {
        int by = 0;
        for (const Item* d : group) {
            for (const Item& c : items) {
                if (before(c, *d)) by = std::max(by, shift[&c] + push(c));
            }
        }
        for (Item* d : group) shift[d] = by;
    }
    for (Item& item : items) move(item, shift[&item]);
}

}  // namespace

void Fit_To_Texts(QWidget& container, const QList<QWidget*>& controls, FitWidth width) {
    std::vector<Item> items;
    items.reserve(static_cast<std::size_t>(controls.size()));
    int contentRight = 0;
    int contentBottom = 0;
    for (QWidget* control : controls) {
        Item item;
        item.widget = control;
        if (Is_Container(*control)) {
            // Its own controls first; what it grew by pushes its neighbours.
            const QRect before = control->geometry();
            Fit_To_Texts(*control);
            item.was = before;
            item.now = QRect(before.topLeft(), control->size());
            item.pushRight = item.now.width() - before.width();
            item.pushDown = item.now.height() - before.height();
        } else {
            item.was = control->geometry();
            item.now = item.was;
            if (auto* label = qobject_cast<QLabel*>(control)) {
                item.hasText = !label->text().isEmpty();
            } else if (auto* button = qobject_cast<QPushButton*>(control)) {
                item.hasText = !button->text().isEmpty();
            }
        }
        contentRight = std::max(contentRight, item.was.right() + 1);
        contentBottom = std::max(contentBottom, item.was.bottom() + 1);
        items.push_back(item);
    }

    Widen(items, contentRight);
    const auto leftEdge = [](const Item& i) { return i.was.left(); };
    const auto leftOf = [](const Item& c, const Item& d) { return Left_Of(c.was, d.was); };
    const auto pushRight = [](const Item& c) { return c.pushRight; };
    Shift(items, leftEdge, leftOf, pushRight, [&](Item& i, int by) {
        i.now.moveLeft(i.was.left() + by);
        // A fixed width: a control without text that ends where the content ends keeps its right edge and gives
        // up width.
        const bool givesWay = width == FitWidth::Fixed && !i.hasText && i.was.right() + 1 == contentRight;
        if (givesWay && i.now.right() > i.was.right()) i.now.setRight(std::max(i.now.left() - 1, i.was.right()));
        i.across = i.now;
    });

    Heighten(items);
    const auto topEdge = [](const Item& i) { return i.was.top(); };
    const auto above = [](const Item& c, const Item& d) { return Above(c.across, d.across); };
    const auto pushDown = [](const Item& c) { return c.pushDown; };
    Shift(items, topEdge, above, pushDown, [](Item& i, int by) { i.now.moveTop(i.was.top() + by); });

    // The container holds everything with its old margins, and a window its whole title.
    QSize size = container.size();
    if (width == FitWidth::Grow) {
        int right = 0;
        int bottom = 0;
        for (const Item& item : items) {
            right = std::max(right, item.now.right() + 1);
            bottom = std::max(bottom, item.now.bottom() + 1);
        }
        size = size.expandedTo(QSize(right + size.width() - contentRight, bottom + size.height() - contentBottom));
        if (container.isWindow()) {
            QFont titleFont = QGuiApplication::font();
            titleFont.setBold(true);
            size.setWidth(std::max(size.width(),
                                   QFontMetrics(titleFont).horizontalAdvance(container.windowTitle()) + kTitleBarRoom));
        }
        if (size != container.size()) {
            if (container.isWindow()) {
                container.setFixedSize(size);
            } else {
                container.resize(size);
            }
        }
    }

    // Right to left, the hand-placed controls take their mirrored places, as a layout would give them.
    for (Item& item : items) {
        if (container.isRightToLeft()) item.now.moveLeft(size.width() - item.now.left() - item.now.width());
        if (item.widget->geometry() != item.now) item.widget->setGeometry(item.now);
    }
}

void Fit_To_Texts(QWidget& window) {
    QList<QWidget*> controls;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) controls.append(child);
    }
    Fit_To_Texts(window, controls, FitWidth::Grow);
}

// A bar of the status row (SpielerBar, PCBar): the sets a player has taken, drawn as a share of all the sets. A
// screen reader meets it as a label that says what its counter says ("You: 3 sets"), never as a share: a progress
// bar is read as a percentage, and its changes are spoken as they come, away from the reader's focus.
#pragma once

#include <QPixmap>
#include <QProgressBar>
#include <QSize>
#include <algorithm>

#include "core/WindowSurface.h"

class QAccessibleInterface;

class SetsBar final : public QProgressBar {
public:
    SetsBar(Player who, QWidget* parent);

    // The sets shown, 0 before the first range is set.
    int Sets() const { return std::max(0, value()); }
    Player Who() const { return who_; }

    // For QAccessible::installFactory: the label of a bar, null for any other object.
    static QAccessibleInterface* Accessible_Factory(const QString& key, QObject* object);

protected:
    // The style's picture of the bar, drawn once for each value and size: stretched across a full-screen window,
    // the style's gradients cost as much as the whole board, and a window repaints far more often than a set is
    // taken.
    void paintEvent(QPaintEvent* event) override;

private:
    struct Drawn {
        QSize size;
        int value = -1, minimum = 0, maximum = 0;
        qreal ratio = 0;
        qint64 palette = 0;
        bool enabled = true;
        bool operator==(const Drawn&) const = default;
    };

    Player who_;
    QPixmap picture_;
    Drawn drawn_;
};

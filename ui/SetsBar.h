// A bar of the status row (SpielerBar, PCBar): the sets a player has taken, drawn as a share of all the sets. A
// screen reader meets it as a label that says what its counter says ("You: 3 sets"), never as a share: a progress
// bar is read as a percentage, and its changes are spoken as they come, away from the reader's focus.
#pragma once

#include <QProgressBar>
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

private:
    Player who_;
};

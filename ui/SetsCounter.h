// A counter of the status row (HumPerC, PCPerC): the sets a player has taken, in plain digits. A screen reader
// meets it as a read-only label that says its caption with the count ("You: 3 sets"); it takes neither the
// keyboard's focus nor typing.
#pragma once

#include <QCoreApplication>
#include <QLineEdit>

#include "core/WindowSurface.h"

class QAccessibleInterface;

// What a reader hears of a player's sets: "You: 3 sets", "Me: 1 set", in the player's language.
QString Sets_Reading(Player who, int sets);

// Drawn as the text box it was, for the window's look.
class SetsCounter final : public QLineEdit {
    Q_DECLARE_TR_FUNCTIONS(SetsCounter)

public:
    SetsCounter(Player who, QWidget* parent);

    // Shows the count, and tells a listening reader when its reading changed.
    void Show_Sets(int sets);
    // What a reader hears: "You: 3 sets", "Me: 1 set", in the player's language.
    QString Reading() const;
    int Sets() const { return sets_; }

    // For QAccessible::installFactory: the read-only label of a counter, null for any other object.
    static QAccessibleInterface* Accessible_Factory(const QString& key, QObject* object);

private:
    Player who_;
    int sets_ = 0;
};

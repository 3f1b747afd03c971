// A one-line text box that a screen reader reads whole. Qt 6.4 tells a reader a QLineEdit's text attributes as an
// empty run at each character; Orca 43 joins the runs into one that ends a character short and reads the line
// through it, so a name box holding "YOU" is heard as "YO" ("D" for "DU"). This box tells one run of its whole
// text, and otherwise what Qt tells of a text box: its name, text, selection and cursor, for reading and editing.
#pragma once

#include <QLineEdit>

class QAccessibleInterface;

class WholeLineEdit final : public QLineEdit {
public:
    explicit WholeLineEdit(QWidget* parent = nullptr);

    // For QAccessible::installFactory: the text box of a WholeLineEdit, null for any other object.
    static QAccessibleInterface* Accessible_Factory(const QString& key, QObject* object);
};

/*
 * Gives every WholeLineEdit an accessible interface of its own, through a factory that the
 * constructor registers and that answers only for this class. The interface reports the text as a
 * single run with no attributes. It passes on the line edit's selection, cursor and character
 * boxes for reading. Edits from an assistive tool all go through Set_Checked, which applies the
 * box's read-only state and its validator before setting the text.
 */
#include "dialogs/WholeLineEdit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QValidator>

namespace {

// Derives from both text interfaces so that interface_cast can hand out itself for each; all state
// lives in the wrapped QLineEdit.
class WholeLineEditAccessible final : public QAccessibleWidget,
                                      public QAccessibleTextInterface,
                                      public QAccessibleEditableTextInterface {
public:
    explicit WholeLineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Edit()->text();
        return QAccessibleWidget::text(t);
    }
    // Only the Value text can be set; setting the name, description or any other text is ignored.
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value) Set_Checked(text);
    }
    // Read-only and editable are set opposite each other from the edit, so a read-only box is
    // never reported as editable, while its text stays selectable either way.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // A line edit has one selection, at index 0; any other index, or no selection, leaves
        // 0..0. The end is the start plus the selected length: start 1 with "OU" selected ends at
        // 3.
        if (selectionIndex != 0 || !Edit()->hasSelectedText()) return;
        *startOffset = Edit()->selectionStart();
        *endOffset = *startOffset + static_cast<int>(Edit()->selectedText().size());
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    // Adding a selection replaces the current one, since index 0 is the only one there is.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) Edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        // A negative start or reversed range gives an empty string; an end past the text is cut
        // short by mid, so 1..99 on "YOU" gives "OU".
        if (startOffset < 0 || endOffset < startOffset) return {};
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QRect characterRect(int offset) const override {
        const QString text = Edit()->text();
        if (offset < 0 || offset >= text.size()) return {};
        const QFontMetrics metrics(Edit()->font());
        const QMargins margins = Edit()->textMargins();
        const QPoint left = Edit()->contentsRect().topLeft() + QPoint(margins.left(), margins.top());
        // Measured in the edit's font from the contents' top-left plus the text margins. Example:
        // offset 1 in "YOU" starts one "Y" wide in and is as wide as "O", one line high. The
        // result is mapped to screen coordinates.
        const QRect local(left.x() + metrics.horizontalAdvance(text.left(offset)), left.y(),
                          metrics.horizontalAdvance(text.at(offset)), metrics.height());
        return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    // One run of the whole text, without attributes.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        // An offset outside 0..characterCount leaves an empty run at the offset; any other offset
        // gets the run 0..count, such as 0..3 for "YOU".
        if (offset < 0 || offset > characterCount()) return {};
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // QAccessibleEditableTextInterface: the box's own validator has the last word, as it has on typing.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        QString edited = Edit()->text();
        // A range outside the text changes nothing; a valid one is spliced into a copy, so
        // deleteText(1, 2) on "YOU" checks "YU".
        if (startOffset < 0 || endOffset < startOffset || endOffset > edited.size()) return;
        edited.replace(startOffset, endOffset - startOffset, text);
        Set_Checked(edited);
    }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
    void Set_Checked(QString text) {
        int position = 0;
        // A read-only box refuses every change. Only an Invalid verdict is refused, so
        // Intermediate input passes, as it does while typing. validate may adjust the text copy it
        // is given, and that copy is what gets set.
        if (Edit()->isReadOnly()) return;
        if (Edit()->validator() && Edit()->validator()->validate(text, position) == QValidator::Invalid) return;
        Edit()->setText(text);
        // setText clears the modified flag, so it is set again to mark the change as the user's,
        // as typing would.
        Edit()->setModified(true);
    }
};

}  // namespace

WholeLineEdit::WholeLineEdit(QWidget* parent) : QLineEdit(parent) {
    // Qt keeps one entry per factory, however often it is installed.
    QAccessible::installFactory(Accessible_Factory);
}

QAccessibleInterface* WholeLineEdit::Accessible_Factory(const QString& /*key*/, QObject* object) {
    // Null for anything but a WholeLineEdit leaves every other object to other factories and to
    // Qt's own interfaces.
    auto* edit = dynamic_cast<WholeLineEdit*>(object);
    return edit != nullptr ? new WholeLineEditAccessible(edit) : nullptr;
}

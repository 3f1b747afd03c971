// Every box, button, spinner and picture of every dialog has a name a screen reader can say.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <vector>

#include "dialogs/AboutBox.h"
#include "dialogs/BestWins.h"
#include "dialogs/CustomBoardDialog.h"
#include "dialogs/Help.h"
#include "dialogs/ThinkDepthDialog.h"

namespace {

struct Control {
    QAccessible::Role role;
    QString name;

    bool operator==(const Control&) const = default;
};

void PrintTo(const Control& c, std::ostream* os) {
    *os << "{role 0x" << std::hex << c.role << std::dec << ", \"" << c.name.toStdString() << "\"}";
}

bool Is_Control(const QWidget* w) {
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
        qobject_cast<const QTextEdit*>(w) || qobject_cast<const QScrollBar*>(w)) {
        return true;
    }
    const auto* label = qobject_cast<const QLabel*>(w);
    return label != nullptr && !label->pixmap().isNull();
}

// The controls in the order they were made; the parts inside a control (a text box's own scroll bars) are its own.
void Collect(const QWidget& parent, std::vector<Control>& controls) {
    for (QObject* child : parent.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w == nullptr || w->isWindow()) continue;
        if (Is_Control(w)) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            controls.push_back({iface->role(), iface->text(QAccessible::Name)});
        } else {
            Collect(*w, controls);
        }
    }
}

struct DialogCase {
    const char* dialog;
    std::function<std::unique_ptr<QWidget>()> make;
    std::vector<Control> controls;
};

constexpr auto Button = QAccessible::PushButton;
constexpr auto Box = QAccessible::EditableText;
constexpr auto Spinner = QAccessible::SpinBox;

// Rule: a box or spinner is named by the caption beside it; a button by its text; a picture by what it shows.
TEST(DialogAccessibility, EveryControlOfEveryDialogIsNamed) {
    const std::vector<DialogCase> cases = {
        {"About Tessel",
         [] { return std::make_unique<AboutBox>(nullptr); },
         {{QAccessible::Graphic, "Tessel icon"}, {Button, "OK"}}},
        {"Help for Tessel", [] { return std::make_unique<Help>(nullptr); }, {{Button, "OK"}}},
        {"Best Wins",
         [] { return std::make_unique<BestWins>(nullptr); },
         {{Box, "Beginners:"},
          {Box, "Beginners: percent"},
          {Box, "Intermediate:"},
          {Box, "Intermediate: percent"},
          {Box, "Expert:"},
          {Box, "Expert: percent"},
          {Button, "OK"},
          {Button, "I Don't Want To Be In The List"},
          {Button, "Clear Scores"}}},
        {"Custom Player Field",
         [] { return std::make_unique<CustomBoardDialog>(nullptr); },
         {{Box, "Number of Equals:"},
          {Spinner, "Number of Equals:"},
          {Box, "Number of Couples:"},
          {Spinner, "Number of Couples:"},
          {Button, "OK"},
          {Button, "Cancel"}}},
        {"Dial PC Level",
         [] { return std::make_unique<ThinkDepthDialog>(nullptr); },
         {{Box, "PC Think Depth:"}, {Spinner, "PC Think Depth:"}, {Button, "OK"}, {Button, "Cancel"}}},
    };
    for (const DialogCase& c : cases) {
        const std::unique_ptr<QWidget> dialog = c.make();
        EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.get())->text(QAccessible::Name).toStdString(), c.dialog);
        std::vector<Control> controls;
        Collect(*dialog, controls);
        EXPECT_EQ(controls, c.controls) << c.dialog;
    }
}

struct SpinnerValue {
    int shown, least, greatest;
    bool operator==(const SpinnerValue&) const = default;
};

void PrintTo(const SpinnerValue& v, std::ostream* os) {
    *os << v.shown << " in " << v.least << ".." << v.greatest;
}

SpinnerValue Read(QScrollBar& bar) {
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(&bar)->valueInterface();
    if (value == nullptr) return {-1, -1, -1};
    return {value->currentValue().toInt(), value->minimumValue().toInt(), value->maximumValue().toInt()};
}

// Rule: a spinner's value is the number its box shows, between the numbers its bar's ends show, though the bar
// runs the other way; a reader that sets a number moves the bar to show it.
TEST(DialogAccessibility, SpinnersSayTheNumberTheyShow) {
    CustomBoardDialog custom(nullptr);
    QScrollBar& equals = custom.VScroll(1);
    QScrollBar& couples = custom.VScroll(0);
    EXPECT_EQ(Read(equals), (SpinnerValue{2, 2, 10}));
    EXPECT_EQ(Read(couples), (SpinnerValue{32, 10, 55}));
    equals.triggerAction(QAbstractSlider::SliderSingleStepSub);  // the upper arrow
    EXPECT_EQ(Read(equals), (SpinnerValue{3, 2, 10}));
    QAccessible::queryAccessibleInterface(&couples)->valueInterface()->setCurrentValue(12);
    EXPECT_EQ(Read(couples), (SpinnerValue{12, 10, 55}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&couples)->text(QAccessible::Value), "12");

    ThinkDepthDialog level(nullptr);
    level.VScroll().setRange(1, 6);
    level.VScroll().setValue(2);
    EXPECT_EQ(Read(level.VScroll()), (SpinnerValue{5, 1, 6}));
}

}  // namespace

namespace {

// Rule: a reader reads a name box's text whole: one run of text attributes over all of it (a reader reads a line
// run by run, and Qt's own runs of a text box made Orca read "YO" for "YOU"), its selection and its characters;
// editing through the reader meets the box's validator.
TEST(DialogAccessibility, ANameBoxIsReadWhole) {
    BestWins dialog(nullptr);
    for (const auto& [name, shown] : {std::pair{"YOU", "YOU"}, std::pair{"Ann Lee", "Ann Lee"}}) {
        SCOPED_TRACE(name);
        dialog.Set_Text(1, name);
        dialog.Set_Editable(1, true);
        auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("Text1"));
        ASSERT_NE(box, nullptr);
        box->selectAll();
        QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(box);
        QAccessibleTextInterface* text = reading->textInterface();
        ASSERT_NE(text, nullptr);
        const int length = static_cast<int>(QString::fromUtf8(shown).size());
        EXPECT_EQ(text->characterCount(), length);
        EXPECT_EQ(text->text(0, length), QString::fromUtf8(shown));
        for (int offset = 0; offset < length; ++offset) {
            int start = -1, end = -1;
            text->attributes(offset, &start, &end);
            EXPECT_EQ(start, 0) << offset;
            EXPECT_EQ(end, length) << offset;
        }
        ASSERT_EQ(text->selectionCount(), 1);
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        EXPECT_EQ(std::pair(start, end), std::pair(0, length));
        EXPECT_EQ(reading->role(), QAccessible::EditableText);
        EXPECT_EQ(reading->text(QAccessible::Value), QString::fromUtf8(shown));
        EXPECT_TRUE(reading->state().editable);
    }
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("Text1"));
    QAccessibleEditableTextInterface* editing = QAccessible::queryAccessibleInterface(box)->editableTextInterface();
    ASSERT_NE(editing, nullptr);
    editing->replaceText(0, 3, QStringLiteral("Bo"));
    EXPECT_EQ(box->text(), "Bo Lee");
    editing->insertText(0, QStringLiteral("\""));
    EXPECT_EQ(box->text(), "Bo Lee") << "a double quote the file cannot hold went in";
}

}  // namespace

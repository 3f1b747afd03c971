// The two Custom field dialogs on screen: their numbers, spinners, result words and memory between showings.
#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest/QTest>
#include <vector>

#include "core/DialogTag.h"
#include "core/Levels.h"
#include "core/NewGame.h"
#include "dialogs/CustomFieldDialogsQt.h"
#include "dialogs/CustomBoardDialog.h"
#include "dialogs/NumberBox.h"
#include "dialogs/ThinkDepthDialog.h"
#include "flow/GameFlow.h"
#include "flow/LevelCommands.h"
#include "testkit/TestGame.h"
#include "tests/dialogs/ModalSteps.h"

namespace {

CustomBoardDialog& Cust(QDialog& d) { return dynamic_cast<CustomBoardDialog&>(d); }
ThinkDepthDialog& Depth(QDialog& d) { return dynamic_cast<ThinkDepthDialog&>(d); }

// The equals and couples the field dialog shows now, read as the level command reads them.
std::pair<int, int> Shown_Field(CustomBoardDialog& d) {
    return {d.Number_Box(1).Text().toInt(), d.Number_Box(0).Text().trimmed().toInt()};
}

// A Beginner game in progress, begun by the user, and the real dialogs of its window.
struct CustomGame : ::testing::Test {
    CustomGame() {
        for (int reseed = 2; reseed <= 40; reseed += 2) t.random.afterReseed[reseed] = {0.5f};
        Play_New_Game(t.game);
    }
    void Choose_Custom() { mnuPlyLevel_Click(t.game, dialogs, kCustomLevel); }

    TestGame t;
    CustomFieldDialogsQt dialogs;
};

// Rule: the first Custom choice offers 2 equals and 32 couples, and OK at once offers a think depth of 2.
TEST_F(CustomGame, FirstChoiceOffers2And32ThenDepth2) {
    ModalSteps steps;
    steps
        .Then([](QDialog& d) {
            CustomBoardDialog& field = Cust(d);
            EXPECT_EQ(field.windowTitle(), "Custom Player Field");
            EXPECT_TRUE(field.isModal());
            EXPECT_EQ(field.Tag(), DialogTag::None);
            EXPECT_EQ(field.Number_Box(1).Text(), "2\r\n");
            EXPECT_EQ(field.Number_Box(0).Text(), "32\r\n");
            EXPECT_EQ(field.Number_Box(1).toPlainText().trimmed(), "2") << "what the user sees";
            EXPECT_EQ(field.Number_Box(0).toPlainText().trimmed(), "32");
            field.ButtonOK().click();
        })
        .Then([](QDialog& d) {
            ThinkDepthDialog& depth = Depth(d);
            EXPECT_EQ(depth.windowTitle(), "Dial PC Level");
            EXPECT_TRUE(depth.isModal());
            EXPECT_EQ(depth.Number_Box().Text(), "2");
            EXPECT_EQ(depth.VScroll().minimum(), 1);
            EXPECT_EQ(depth.VScroll().maximum(), 32);
            depth.ButtonOK().click();
        });

    Choose_Custom();

    EXPECT_EQ(t.state.Level, 4);
    EXPECT_EQ(t.state.Equals, 2);
    EXPECT_EQ(t.state.Couples, 32);
    EXPECT_EQ(t.state.RecallSize, 4);
    EXPECT_EQ(t.state.CellCount, 64);
    EXPECT_EQ(dialogs.Custom_Board().Existing()->Tag(), DialogTag::OK);
    EXPECT_EQ(dialogs.Think_Depth().Existing()->Tag(), DialogTag::OK);
}

// Rule: the spinners are set with the keyboard too: arrow keys on the focused bar, Tab to the next, Enter for OK.
TEST_F(CustomGame, KeysSetUpAField) {
    ModalSteps steps;
    steps
        .Then([](QDialog& d) {
            CustomBoardDialog& field = Cust(d);
            ASSERT_EQ(field.focusWidget(), &field.VScroll(1)) << "the equals spinner takes the focus first";
            for (int i = 0; i < 3; ++i) QTest::keyClick(field.focusWidget(), Qt::Key_Up);
            QTest::keyClick(field.focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(field.focusWidget(), &field.VScroll(0));
            for (int i = 0; i < 12; ++i) QTest::keyClick(field.focusWidget(), Qt::Key_Down);
            EXPECT_EQ(Shown_Field(field), std::pair(5, 20));
            QTest::keyClick(field.focusWidget(), Qt::Key_Return);
        })
        .Then([](QDialog& d) {
            ThinkDepthDialog& depth = Depth(d);
            ASSERT_EQ(depth.focusWidget(), &depth.VScroll());
            QTest::keyClick(depth.focusWidget(), Qt::Key_Up);
            EXPECT_EQ(depth.Number_Box().Text(), "3");
            QTest::keyClick(depth.focusWidget(), Qt::Key_Return);
        });

    Choose_Custom();

    EXPECT_EQ(t.state.Equals, 5);
    EXPECT_EQ(t.state.Couples, 20);
    EXPECT_EQ(t.state.Rows, 10);
    EXPECT_EQ(t.state.Cols, 10);
    EXPECT_EQ(t.state.RecallSize, 15);
}

struct SpinnerCase {
    int index;
    int low, high;  // the numbers at which the spinner stops
    const char* atCreation;
};

void PrintTo(const SpinnerCase& c, std::ostream* os) { *os << "Number_Box(" << c.index << ")"; }

class FieldSpinner : public ::testing::TestWithParam<SpinnerCase> {};

// Rule: each spinner's upper arrow raises its number and the lower lowers it, stopping at the ends of its range;
// an arrow at an end changes nothing, so its box is not rewritten.
TEST_P(FieldSpinner, StopsAtTheEndsOfItsRange) {
    const SpinnerCase c = GetParam();
    CustomBoardDialog field;
    field.show();
    QScrollBar& bar = field.VScroll(c.index);
    NumberBox& box = field.Number_Box(c.index);

    // 2 equals is the lower end already: the creation text, line break and all, stays.
    if (c.index == 1) {
        Click_Lower_Arrow(bar, 3);
        EXPECT_EQ(box.Text(), c.atCreation);
    }
    Click_Upper_Arrow(bar);
    EXPECT_EQ(box.Text().toInt(), QString(c.atCreation).trimmed().toInt() + 1);
    Click_Upper_Arrow(bar, 60);
    EXPECT_EQ(box.Text(), QString::number(c.high));
    EXPECT_EQ(box.toPlainText(), QString::number(c.high));
    Click_Lower_Arrow(bar, 60);
    EXPECT_EQ(box.Text(), QString::number(c.low));
    // The other spinner is left alone.
    EXPECT_NE(field.Number_Box(1 - c.index).Text(), box.Text());
}

INSTANTIATE_TEST_SUITE_P(Spinners, FieldSpinner,
                         ::testing::Values(SpinnerCase{1, 2, 10, "2\r\n"}, SpinnerCase{0, 10, 55, "32\r\n"}),
                         [](const auto& info) { return info.param.index == 1 ? "Equals" : "Couples"; });

enum class Leave { OK, Cancel, CloseBox };

void Leave_Dialog(QDialog& d, QPushButton& ok, QPushButton& cancel, Leave how) {
    switch (how) {
        case Leave::OK: ok.click(); break;
        case Leave::Cancel: cancel.click(); break;
        case Leave::CloseBox: d.close(); break;
    }
}

struct MemoryCase {
    const char* name;
    Leave how;
    std::pair<int, int> nextOffer;  // equals and couples that the next choice starts from
    bool depthShown;                // the depth dialog follows
};

void PrintTo(const MemoryCase& c, std::ostream* os) { *os << c.name; }

class FieldMemory : public CustomGame, public ::testing::WithParamInterface<MemoryCase> {};

// Rule: after OK or Cancel the next Custom choice starts from the numbers last shown; after the close box, which
// cancels, from 2 and 32 with the Tag None.
TEST_P(FieldMemory, NextChoiceStartsFromTheNumbersLastShown) {
    const MemoryCase c = GetParam();
    {
        ModalSteps steps;
        steps.Then([&](QDialog& d) {
            CustomBoardDialog& field = Cust(d);
            Click_Upper_Arrow(field.VScroll(1), 3);
            Click_Lower_Arrow(field.VScroll(0), 12);
            ASSERT_EQ(Shown_Field(field), std::pair(5, 20));
            Leave_Dialog(field, field.ButtonOK(), field.ButtonCancel(), c.how);
        });
        if (c.depthShown) steps.Then([](QDialog& d) { Depth(d).ButtonCancel().click(); });
        Choose_Custom();
    }
    EXPECT_EQ(t.state.Level, 4);
    EXPECT_EQ(t.state.Couples, 32) << "no new field was played";

    ModalSteps steps;
    steps.Then([&](QDialog& d) {
        CustomBoardDialog& field = Cust(d);
        EXPECT_EQ(Shown_Field(field), c.nextOffer);
        EXPECT_EQ(field.Tag(), c.how == Leave::CloseBox ? DialogTag::None
                               : c.how == Leave::OK     ? DialogTag::OK
                                                        : DialogTag::Cancel);
        field.ButtonCancel().click();
    });
    Choose_Custom();
}

INSTANTIATE_TEST_SUITE_P(Ways, FieldMemory,
                         ::testing::Values(MemoryCase{"OK", Leave::OK, {5, 20}, true},
                                           MemoryCase{"Cancel", Leave::Cancel, {5, 20}, false},
                                           MemoryCase{"CloseBox", Leave::CloseBox, {2, 32}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Rule: closing the depth dialog with its close box cancels the choice and destroys it; the next showing is new.
TEST_F(CustomGame, DepthCloseBoxCancelsAndForgets) {
    ModalSteps steps;
    steps.Then([](QDialog& d) { Cust(d).ButtonOK().click(); })
        .Then([](QDialog& d) {
            Click_Upper_Arrow(Depth(d).VScroll(), 5);
            d.close();
        })
        .Then([](QDialog& d) { Cust(d).ButtonOK().click(); })
        .Then([](QDialog& d) {
            EXPECT_EQ(Depth(d).Tag(), DialogTag::None);
            EXPECT_EQ(Depth(d).Number_Box().Text(), "2");
            Depth(d).ButtonOK().click();
        });

    Choose_Custom();
    EXPECT_EQ(t.state.Level, 4);
    EXPECT_EQ(t.state.RecallSize, 12) << "the Beginner game goes on";
    EXPECT_EQ(dialogs.Think_Depth().Existing()->Tag(), DialogTag::None) << "reading the Tag made a new dialog";

    Choose_Custom();
    EXPECT_EQ(t.state.RecallSize, 4);
}

// Rule: the depth bar's upper arrow raises the depth up to the number of faces, the lower lowers it to 1.
TEST(DepthSpinner, RunsFromOneToTheFaces) {
    CustomFieldDialogsQt dialogs;
    dialogs.Set_Think_Depth_Max(12);
    dialogs.Set_Think_Depth_Min(1);
    dialogs.Set_Think_Depth_Value(11);
    ThinkDepthDialog& depth = *dialogs.Think_Depth().Existing();
    EXPECT_EQ(depth.Number_Box().Text(), "2");
    depth.show();

    Click_Upper_Arrow(depth.VScroll(), 30);
    EXPECT_EQ(depth.Number_Box().Text(), "12");
    EXPECT_EQ(depth.VScroll().value(), 1);
    Click_Lower_Arrow(depth.VScroll(), 30);
    EXPECT_EQ(depth.Number_Box().Text(), "1");
    EXPECT_EQ(depth.VScroll().value(), 12);
}

struct StaleDepthCase {
    int earlierFaces;  // c' of the earlier showing
    int leftAtDepth;   // what the user left there
    int faces;         // c of this showing, c' + 2 - leftAtDepth: the settings leave the bar where it was
};

void PrintTo(const StaleDepthCase& c, std::ostream* os) {
    *os << "depth " << c.leftAtDepth << " of " << c.earlierFaces << ", then " << c.faces << " faces";
}

class StaleDepth : public ::testing::TestWithParam<StaleDepthCase> {};

// Rule: every showing of the depth dialog shows the depth its bar stands for, within 1..c, also when the
// caller's settings leave the bar where an earlier showing with another number of faces left it.
TEST_P(StaleDepth, IsRecomputedForTheNewFaces) {
    const StaleDepthCase c = GetParam();
    CustomFieldDialogsQt dialogs;
    ModalSteps steps;
    steps
        .Then([&](QDialog& d) {
            ThinkDepthDialog& depth = Depth(d);
            Click_Upper_Arrow(depth.VScroll(), c.leftAtDepth - 2);
            ASSERT_EQ(depth.Number_Box().Text(), QString::number(c.leftAtDepth));
            ASSERT_EQ(depth.VScroll().value(), c.faces - 1) << "the case must leave the bar at c - 1";
            depth.ButtonOK().click();
        })
        .Then([&](QDialog& d) {
            EXPECT_EQ(Depth(d).Number_Box().Text(), "2");
            Depth(d).ButtonOK().click();
        });

    for (const int faces : {c.earlierFaces, c.faces}) {
        dialogs.Set_Think_Depth_Max(faces);
        dialogs.Set_Think_Depth_Min(1);
        dialogs.Set_Think_Depth_Value(faces - 1);
        dialogs.Show_Think_Depth();
    }
    EXPECT_EQ(dialogs.Think_Depth_Number(), "2");
}

INSTANTIATE_TEST_SUITE_P(Cases, StaleDepth,
                         ::testing::Values(StaleDepthCase{32, 22, 12}, StaleDepthCase{55, 47, 10},
                                           StaleDepthCase{20, 10, 12}),
                         [](const auto& info) {
                             return std::to_string(info.param.earlierFaces) + "then" +
                                    std::to_string(info.param.faces);
                         });

// The focused spinner is ringed in the style's focus colour and the others are not: the focus can be seen as Tab
// moves it, though Fusion draws none on a scroll bar.
TEST(SpinnerFocus, TheFocusedSpinnerIsRinged) {
    CustomBoardDialog field;
    ThinkDepthDialog depth;
    struct Case {
        const char* dialog;
        QDialog& window;
        std::vector<QScrollBar*> spinners;  // in the order Tab takes them
    };
    for (const Case& c : {Case{"field", field, {&field.VScroll(1), &field.VScroll(0)}},
                          Case{"depth", depth, {&depth.VScroll()}}}) {
        SCOPED_TRACE(c.dialog);
        c.window.show();
        c.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&c.window));
        const QRgb focus = c.window.palette().color(QPalette::Highlight).rgb();
        for (QScrollBar* focused : c.spinners) {
            ASSERT_EQ(c.window.focusWidget(), focused);
            for (QScrollBar* spinner : c.spinners) {
                const QImage look = spinner->grab().toImage();
                const QPoint edges[] = {{0, look.height() / 2}, {1, look.height() / 2}, {look.width() / 2, 0},
                                        {look.width() - 1, look.height() / 2}, {look.width() / 2, look.height() - 2}};
                for (QPoint at : edges) {
                    EXPECT_EQ(look.pixel(at) == focus, spinner == focused)
                        << "spinner " << (spinner == c.spinners.front() ? "first" : "second") << " at " << at.x()
                        << "," << at.y();
                }
            }
            QTest::keyClick(&c.window, Qt::Key_Tab);
        }
        c.window.hide();
    }
}

}  // namespace

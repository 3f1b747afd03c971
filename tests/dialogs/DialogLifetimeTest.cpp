// How the Custom, Help and About dialogs live: placed when created, kept by their buttons, destroyed by the close box.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QtTest/QTest>
#include <cmath>

#include "dialogs/AboutBox.h"
#include "dialogs/CustomBoardDialog.h"
#include "dialogs/DialogKeeper.h"
#include "dialogs/Help.h"
#include "dialogs/ThinkDepthDialog.h"
#include "tests/dialogs/ModalSteps.h"

namespace {

// Where each dialog's Load handler puts it (screen width and height divided by these) and the button that hides it.
template <class Dialog>
struct Place;
template <>
struct Place<CustomBoardDialog> {
    static constexpr bool escapeHides = false;
    static constexpr double x = 2.5, y = 2.5;
    static QPushButton& Hider(CustomBoardDialog& d) { return d.ButtonOK(); }
};
template <>
struct Place<ThinkDepthDialog> {
    static constexpr bool escapeHides = false;
    static constexpr double x = 2.4, y = 2.3;
    static QPushButton& Hider(ThinkDepthDialog& d) { return d.ButtonCancel(); }
};
template <>
struct Place<Help> {
    static constexpr bool escapeHides = true;
    static constexpr double x = 3.6, y = 4.0;
    static QPushButton& Hider(Help& d) { return d.OKBut(); }
};
template <>
struct Place<AboutBox> {
    static constexpr bool escapeHides = true;
    static constexpr double x = 3.0, y = 3.5;
    static QPushButton& Hider(AboutBox& d) { return d.OKBut(); }
};

template <class Dialog>
QPoint Load_Position() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return screen.topLeft() + QPoint(static_cast<int>(std::nearbyint(screen.width() / Place<Dialog>::x)),
                                     static_cast<int>(std::nearbyint(screen.height() / Place<Dialog>::y)));
}

template <class Dialog>
class DialogLifetime : public ::testing::Test {};

using Dialogs = ::testing::Types<CustomBoardDialog, ThinkDepthDialog, Help, AboutBox>;
TYPED_TEST_SUITE(DialogLifetime, Dialogs);

// Rule: a dialog opens modally at its Load position; Escape does nothing in the Custom dialogs and hides Help and
// About as their button does; its button hides it and it reopens where the user left it; the close box destroys it and the next showing is a new one at the Load position.
TYPED_TEST(DialogLifetime, ReopensWhereLeftUnlessClosed) {
    using Dialog = TypeParam;
    const QPoint load = Load_Position<Dialog>();
    const QPoint moved = load + QPoint(-37, 21);
    DialogKeeper<Dialog> keeper;
    ModalSteps steps;
    steps
        .Then([&](QDialog& d) {
            EXPECT_TRUE(d.isModal());
            EXPECT_EQ(d.pos(), load);
            d.move(moved);
            QTest::keyClick(&d, Qt::Key_Escape);
            EXPECT_EQ(d.isVisible(), !Place<Dialog>::escapeHides) << "Escape";
            if (d.isVisible()) Place<Dialog>::Hider(dynamic_cast<Dialog&>(d)).click();
        })
        .Then([&](QDialog& d) {
            EXPECT_EQ(d.pos(), moved);
            d.close();
        })
        .Then([&](QDialog& d) {
            EXPECT_EQ(d.pos(), load);
            Place<Dialog>::Hider(dynamic_cast<Dialog&>(d)).click();
        });

    keeper.Show();
    QPointer<Dialog> first = keeper.Existing();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isVisible());

    keeper.Show();
    EXPECT_EQ(keeper.Existing(), nullptr) << "the close box ends the dialog";

    keeper.Show();
    EXPECT_FALSE(first) << "the closed dialog is destroyed and a new one shown";
    EXPECT_NE(keeper.Existing(), nullptr);
    EXPECT_EQ(steps.showings, 3);
}

}  // namespace

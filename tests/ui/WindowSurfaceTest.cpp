// The window's side of the game's surface: pointer, waits, the end-of-game question, and texts that fit.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <optional>

#include "tests/ui/WindowFixture.h"

namespace {

using WindowSurfaceTest = WindowTest;

// The visible pointer follows the shape the game sets: busy for 11, forbidden for 12, the normal one for 0.
TEST_F(WindowSurfaceTest, PointerShapeShowsOnScreen) {
    struct Case {
        int shape;
        std::optional<Qt::CursorShape> cursor;  // the application-wide override, none for the default
    };
    for (const Case& c : {Case{11, Qt::WaitCursor}, Case{12, Qt::ForbiddenCursor}, Case{0, std::nullopt},
                          Case{12, Qt::ForbiddenCursor}, Case{11, Qt::WaitCursor}, Case{0, std::nullopt}}) {
        window->Set_Pointer(c.shape);
        EXPECT_EQ(window->Pointer(), c.shape);
        const QCursor* shown = QApplication::overrideCursor();
        EXPECT_EQ(shown ? std::optional(shown->shape()) : std::nullopt, c.cursor) << "shape " << c.shape;
    }
}

// A slot shown or hidden just before a wait is on the screen during the wait, with no pump in between.
TEST_F(WindowSurfaceTest, SleepShowsWhatChangedBeforeItWaits) {
    Start_Level(1);
    QApplication::processEvents();
    const QRect slot(Board_Point(28 + 1, 28 + 1), QSize(27, 27));  // the slot over column 2, row 2
    const QImage before = Screen_Image().copy(slot);

    window->Show_Piece(2, 2, 10, 1);
    window->Sleep(1);
    const QImage shown = Screen_Image().copy(slot);
    EXPECT_NE(shown, before) << "the face was not on screen during the wait";

    window->Hide_Piece(1);
    window->Sleep(1);
    EXPECT_NE(Screen_Image().copy(slot), shown) << "the face stayed on screen during the wait";
}

// Each set taken shows on its progress bar at once, the first of 32 included.
TEST_F(WindowSurfaceTest, ProgressBarsShowEverySet) {
    Start_Level(1);
    QApplication::processEvents();
    for (auto [who, name] : {std::pair{Player::Human, "SpielerBar"}, std::pair{Player::Computer, "PCBar"}}) {
        auto* bar = Child<QWidget>(name);
        const QRect area(bar->mapTo(window.get(), QPoint(0, 0)), bar->size());
        int filled = 0;
        for (int sets = 1; sets <= 3; ++sets) {
            window->Set_Bar(who, sets);
            QApplication::processEvents();
            const QImage image = Screen_Image().copy(area);
            // Pixels of the middle row that differ from the bar's empty right end.
            const int y = image.height() / 2;
            const QRgb empty = image.pixel(image.width() - 2, y);
            int now = 0;
            for (int x = 0; x < image.width(); ++x) now += image.pixel(x, y) != empty ? 1 : 0;
            EXPECT_GT(now, filled) << name << " did not grow at set " << sets;
            filled = now;
        }
    }
}

// The end-of-game question: no icon, the exact title and text with its two leading blanks, Yes the default.
TEST_F(WindowSurfaceTest, EndOfGameQuestionIsAPlainYesNoBox) {
    window->Set_Asker({});
    for (bool yes : {true, false}) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(box->windowTitle(), "End of Game");
            EXPECT_EQ(box->text(), "  Do you want to play again?!!");
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
            EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
            (yes ? box->defaultButton() : box->button(QMessageBox::No))->click();
        });
        EXPECT_EQ(window->Ask_Yes_No("  Do you want to play again?!!", "End of Game"), yes);
        EXPECT_TRUE(seen);
    }
}

// Every fixed text of the window fits its box in the chosen font: the turn labels clear of the counters beside
// them, the counters' widest number, and the menu bar on one line over the narrowest board.
TEST_F(WindowSurfaceTest, FixedTextsFitTheirBoxes) {
    Start_Custom(2, 10);  // 4 rows of 5 columns, the narrowest window
    for (auto [label, counter] : {std::pair{"HumLab", "HumPerC"}, std::pair{"PCLab", "PCPerC"}}) {
        auto* lab = Child<QLabel>(label);
        const QFontMetrics metrics(lab->font());
        const QRect ink = metrics.boundingRect(lab->text());
        const int clear = Child<QWidget>(counter)->x() - lab->x();
        EXPECT_LE(metrics.horizontalAdvance(lab->text()), clear) << label;
        EXPECT_LE(ink.width(), clear) << label;
        EXPECT_LE(metrics.height(), lab->height()) << label;
    }
    for (const char* counter : {"HumPerC", "PCPerC"}) {
        auto* box = Child<QLineEdit>(counter);
        const QFontMetrics metrics(box->font());
        // At most 55 sets; the line edit keeps two pixels free on each side.
        EXPECT_LE(metrics.horizontalAdvance("55"), box->width() - 4) << counter;
        EXPECT_LE(metrics.ascent() + metrics.descent(), box->height()) << counter;
    }
    QMenuBar* bar = window->menuBar();
    const QList<QAction*> menus = bar->actions();
    EXPECT_EQ(bar->actionGeometry(menus.front()).top(), bar->actionGeometry(menus.back()).top());
    EXPECT_LE(bar->actionGeometry(menus.back()).right(), bar->width());
}

}  // namespace

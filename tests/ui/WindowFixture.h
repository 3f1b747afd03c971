// A main window on the offscreen screen whose games always let the user begin, and helpers to look at it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>
#include <memory>
#include <ostream>
#include <random>

#include "core/GameState.h"
#include "core/Levels.h"
#include "core/RandomSource.h"
#include "flow/GameFlow.h"
#include "testkit/ProgramEnded.h"
#include "testkit/UserBeginsRandom.h"
#include "ui/Tessel.h"



class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        window->Set_Quitter([] { throw ProgramEnded{}; });
        window->Set_Asker([](const std::string&, const std::string&) -> bool {
            ADD_FAILURE() << "unexpected question";
            return false;
        });
    }

    GameState& State() { return window->State(); }

    // A new game on a fixed level 1..3.
    void Start_Level(int level) {
        Set_Start_Values(State());
        Set_Fixed_Level(State(), level);
        Play_New_Game(window->Game_Bundle());
    }

    // A new game on a Custom board of equals x couples cards.
    void Start_Custom(int equals, int couples) {
        Set_Start_Values(State());
        Set_Custom_Level(State(), equals, couples, 1);
        Play_New_Game(window->Game_Bundle());
    }

    template <class T>
    T* Child(const char* name) {
        T* child = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // What the window shows on the screen now, as it was last painted: no paint runs for this.
    QImage Screen_Image() {
        return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // A point of the board picture's inner area (board pixels from its top-left) in window coordinates.
    QPoint Board_Point(int x, int y) {
        QWidget* board = Child<QWidget>("PieceUp");
        return board->mapTo(window.get(), board->contentsRect().topLeft() + QPoint(x, y));
    }

    UserBeginsRandom random;
    std::unique_ptr<Tessel> window = std::make_unique<Tessel>(&random);
};

// Readable values in failure messages.
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ") " << r.width() << "x" << r.height();
}

// The grey value of a pixel whose three channels agree, or -1 when they do not.
inline int Grey(const QImage& image, QPoint at) {
    const QRgb c = image.pixel(at);
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) ? qRed(c) : -1;
}

// Plays the user's part in modal dialogs: each showing of a dialog runs the next scripted step inside its event loop.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QtTest/QTest>
#include <deque>
#include <functional>

class ModalSteps : public QObject {
public:
    using Step = std::function<void(QDialog&)>;

    ModalSteps() { qApp->installEventFilter(this); }
    ~ModalSteps() override {
        qApp->removeEventFilter(this);
        EXPECT_TRUE(steps_.empty()) << steps_.size() << " scripted step(s) found no dialog to act in";
    }

    // The step must hide or close the dialog, as a user's button or close box would.
    ModalSteps& Then(Step step) {
        steps_.push_back(std::move(step));
        return *this;
    }

    int showings = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::Show || !dialog || !dialog->isWindow()) return false;
        ++showings;
        QPointer<QDialog> shown = dialog;
        if (steps_.empty()) {
            ADD_FAILURE() << "unexpected dialog \"" << dialog->windowTitle().toStdString() << "\"";
            QTimer::singleShot(0, dialog, [shown] { shown->hide(); });
            return false;
        }
        Step step = std::move(steps_.front());
        steps_.pop_front();
        // Runs once the dialog's own event loop has started and the window is active, as a user would meet it.
        QTimer::singleShot(0, dialog, [shown, step] {
            if (!QTest::qWaitForWindowActive(shown)) ADD_FAILURE() << "the dialog never became active";
            if (!shown) return;
            step(*shown);
            if (shown && shown->isVisible()) {
                ADD_FAILURE() << "the step left the dialog open";
                shown->hide();
            }
        });
        return false;
    }

private:
    std::deque<Step> steps_;
};

// Clicks a scroll bar's arrow as a user would: SC_ScrollBarSubLine is the upper arrow, SC_ScrollBarAddLine the lower.
inline void Click_Arrow(QScrollBar& bar, QStyle::SubControl arrow, int times = 1) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    const QRect rect = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, &bar);
    ASSERT_FALSE(rect.isEmpty()) << "the arrow has no room on the bar";
    for (int i = 0; i < times; ++i) QTest::mouseClick(&bar, Qt::LeftButton, {}, rect.center());
}

inline void Click_Upper_Arrow(QScrollBar& bar, int times = 1) { Click_Arrow(bar, QStyle::SC_ScrollBarSubLine, times); }
inline void Click_Lower_Arrow(QScrollBar& bar, int times = 1) { Click_Arrow(bar, QStyle::SC_ScrollBarAddLine, times); }

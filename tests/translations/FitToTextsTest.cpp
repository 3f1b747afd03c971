// Hand-placed windows fitted to their texts: what a longer text pushes, what stays, and the mirrored places.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

#include "look/FitToTexts.h"

namespace {

QFont Test_Font() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    return font;
}

// As a label measures it: the text's box, not its advance.
int Text_Width(const QString& text) {
    return QFontMetrics(Test_Font()).boundingRect(QRect(0, 0, 1000, 100), Qt::AlignLeft, text).width();
}

template <class T>
T* Place(QWidget* parent, T* widget, QRect at) {
    widget->setParent(parent);
    widget->setFont(Test_Font());
    widget->setGeometry(at);
    return widget;
}

// A dialog of two rows: caption, box, button; the captions and the boxes each share a left edge.
struct TwoRows {
    explicit TwoRows(const QString& first, const QString& second = QStringLiteral("Me:")) {
        dialog->setWindowTitle(QStringLiteral("T"));
        dialog->setFixedSize(260, 80);
        caption1 = Place(dialog.get(), new QLabel(first), QRect(10, 10, 40, 16));
        box1 = Place(dialog.get(), new QLineEdit, QRect(60, 10, 100, 16));
        button1 = Place(dialog.get(), new QPushButton(QStringLiteral("Go")), QRect(170, 10, 80, 20));
        caption2 = Place(dialog.get(), new QLabel(second), QRect(10, 40, 40, 16));
        box2 = Place(dialog.get(), new QLineEdit, QRect(60, 40, 100, 16));
    }
    std::unique_ptr<QDialog> dialog = std::make_unique<QDialog>();
    QLabel* caption1;
    QLineEdit* box1;
    QPushButton* button1;
    QLabel* caption2;
    QLineEdit* box2;
};

// Rule: where every text fits, nothing moves and the window keeps its size.
TEST(FitToTexts, TextsThatFitMoveNothing) {
    TwoRows rows(QStringLiteral("You:"));
    Fit_To_Texts(*rows.dialog);
    EXPECT_EQ(rows.dialog->size(), QSize(260, 80));
    EXPECT_EQ(rows.caption1->geometry(), QRect(10, 10, 40, 16));
    EXPECT_EQ(rows.box1->geometry(), QRect(60, 10, 100, 16));
    EXPECT_EQ(rows.button1->geometry(), QRect(170, 10, 80, 20));
    EXPECT_EQ(rows.box2->geometry(), QRect(60, 40, 100, 16));
}

// Rule: a caption first takes the free room up to its neighbour, but for a gap; what it needs beyond pushes
// everything right of it by as much, the other row's box alike (they shared a column), and the window grows with
// its margin.
TEST(FitToTexts, ALongerCaptionPushesItsRowAndItsColumn) {
    const QString text = QStringLiteral("A much longer caption:");
    TwoRows rows(text);
    const int push = Text_Width(text) + kLabelGap - 50;  // the room is 50: from 10 to the box at 60
    ASSERT_GT(push, 0);
    Fit_To_Texts(*rows.dialog);
    EXPECT_EQ(rows.caption1->geometry(), QRect(10, 10, Text_Width(text), 16));
    EXPECT_EQ(rows.box1->geometry(), QRect(60 + push, 10, 100, 16));
    EXPECT_EQ(rows.button1->geometry(), QRect(170 + push, 10, 80, 20));
    EXPECT_EQ(rows.caption2->geometry(), QRect(10, 40, 40, 16)) << "a short caption keeps its box";
    EXPECT_EQ(rows.box2->geometry(), QRect(60 + push, 40, 100, 16)) << "the column stays aligned";
    EXPECT_EQ(rows.dialog->size(), QSize(260 + push, 80));
    EXPECT_EQ(rows.dialog->minimumSize(), rows.dialog->maximumSize()) << "a fixed window stays fixed";
}

// Rule: a caption that fits in its free room with the gap to its box widens into it and pushes nothing.
TEST(FitToTexts, ACaptionTakesItsFreeRoomFirst) {
    const QString text = QStringLiteral("Names:");
    const int needs = Text_Width(text);
    QDialog dialog;
    dialog.setFixedSize(200, 40);
    auto* caption = Place(&dialog, new QLabel(text), QRect(10, 10, needs - 5, 16));
    auto* box = Place(&dialog, new QLineEdit, QRect(10 + needs + kLabelGap, 10, 100, 16));
    Fit_To_Texts(dialog);
    EXPECT_EQ(caption->geometry(), QRect(10, 10, needs, 16));
    EXPECT_EQ(box->x(), 10 + needs + kLabelGap);
    EXPECT_EQ(dialog.size(), QSize(200, 40));
}

// Rule: a button widens by what its caption lacks and pushes its neighbours by as much.
TEST(FitToTexts, AButtonWidensForItsCaption) {
    QDialog dialog;
    dialog.setFixedSize(200, 40);
    auto* ok = Place(&dialog, new QPushButton(QStringLiteral("&Einverstanden, weiter so")), QRect(10, 10, 60, 22));
    auto* cancel = Place(&dialog, new QPushButton(QStringLiteral("No")), QRect(80, 10, 60, 22));
    Fit_To_Texts(dialog);
    const int grown = ok->width() - 60;
    EXPECT_GT(grown, 0);
    EXPECT_EQ(cancel->geometry(), QRect(80 + grown, 10, 60, 22));
    EXPECT_EQ(dialog.width(), 200 + grown);
}

// Rule: in a window whose width is fixed, a control without text keeps its right edge and gives way to the caption
// left of it; the window keeps its size.
TEST(FitToTexts, AFixedWidthTakesTheRoomFromControlsWithoutText) {
    QWidget strip;
    strip.resize(200, 30);
    auto* caption = Place(&strip, new QLabel(QStringLiteral("A long caption:")), QRect(4, 4, 30, 14));
    auto* counter = Place(&strip, new QLineEdit(QStringLiteral("4")), QRect(33, 4, 25, 14));
    auto* bar = Place(&strip, new QProgressBar, QRect(60, 4, 133, 20));
    Fit_To_Texts(strip, {caption, counter, bar}, FitWidth::Fixed);
    const int push = Text_Width(QStringLiteral("A long caption:")) + kLabelGap - 29;  // the room ends at the counter
    EXPECT_EQ(caption->geometry(), QRect(4, 4, push + 29 - kLabelGap, 14));
    EXPECT_EQ(counter->geometry(), QRect(33 + push, 4, 25, 14));
    EXPECT_EQ(bar->geometry(), QRect(60 + push, 4, 133 - push, 20)) << "the bar keeps its right edge";
    EXPECT_EQ(strip.size(), QSize(200, 30));
}

// Rule: a word-wrapped paragraph that no longer fits grows downward and pushes what lies below it by as much,
// keeping the gap; a one-line heading with room beside it widens instead of wrapping.
TEST(FitToTexts, AParagraphGrowsDownAndAHeadingWidens) {
    QDialog page;
    page.setFixedSize(300, 150);
    auto* heading = Place(&page, new QLabel(QStringLiteral("A heading of some length:")), QRect(5, 5, 40, 16));
    auto* paragraph = Place(&page, new QLabel(QString(QStringLiteral("Words of a paragraph. ")).repeated(12)),
                            QRect(10, 25, 280, 30));
    auto* ok = Place(&page, new QPushButton(QStringLiteral("OK")), QRect(200, 60, 80, 24));
    for (QLabel* label : {heading, paragraph}) label->setWordWrap(true);
    const int lines = QFontMetrics(Test_Font())
                          .boundingRect(QRect(0, 0, 280, 1000), Qt::AlignLeft | Qt::TextWordWrap, paragraph->text())
                          .height();
    Fit_To_Texts(page);
    EXPECT_EQ(heading->geometry(), QRect(5, 5, Text_Width(heading->text()), 16)) << "widened on its line";
    EXPECT_EQ(paragraph->geometry(), QRect(10, 25, 280, lines));
    const int push = lines - 30;  // the paragraph's growth: the gap below it stays
    ASSERT_GT(push, 0);
    EXPECT_EQ(ok->geometry(), QRect(200, 60 + push, 80, 24));
    EXPECT_EQ(page.size(), QSize(300, 150 + push));
}

// Rule: the controls inside a frame are fitted within it, and the frame's growth pushes its neighbours.
TEST(FitToTexts, AFrameGrowsWithItsControls) {
    QDialog dialog;
    dialog.setFixedSize(230, 60);
    auto* frame = Place(&dialog, new QFrame, QRect(5, 5, 150, 30));
    auto* caption = Place(frame, new QLabel(QStringLiteral("Far too long a caption:")), QRect(5, 5, 40, 16));
    auto* box = Place(frame, new QLineEdit, QRect(50, 5, 95, 16));
    auto* beside = Place(&dialog, new QPushButton(QStringLiteral("OK")), QRect(160, 5, 60, 22));
    Fit_To_Texts(dialog);
    const int push = Text_Width(caption->text()) + kLabelGap - 45;
    EXPECT_EQ(box->geometry(), QRect(50 + push, 5, 95, 16));
    EXPECT_EQ(frame->geometry(), QRect(5, 5, 150 + push, 30));
    EXPECT_EQ(beside->geometry(), QRect(160 + push, 5, 60, 22));
    EXPECT_EQ(dialog.width(), 230 + push);
}

// Rule: a window grows to show its whole title beside the window manager's buttons.
TEST(FitToTexts, AWindowShowsItsWholeTitle) {
    QDialog dialog;
    dialog.setFixedSize(120, 40);
    dialog.setWindowTitle(QStringLiteral("A title far longer than the window is wide"));
    Place(&dialog, new QLabel(QStringLiteral("x")), QRect(5, 5, 20, 16));
    Fit_To_Texts(dialog);
    QFont bold = QGuiApplication::font();
    bold.setBold(true);
    EXPECT_GE(dialog.width(), QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + 60);
}

// Rule: right to left, every control takes its mirrored place in the fitted window, inside frames too.
TEST(FitToTexts, RightToLeftMirrorsThePlaces) {
    TwoRows rows(QStringLiteral("A much longer caption:"));
    rows.dialog->setLayoutDirection(Qt::RightToLeft);
    Fit_To_Texts(*rows.dialog);
    const int width = rows.dialog->width();
    const int push = width - 260;
    EXPECT_EQ(rows.caption1->geometry(), QRect(width - 10 - Text_Width(rows.caption1->text()), 10,
                                               Text_Width(rows.caption1->text()), 16));
    EXPECT_EQ(rows.box1->geometry(), QRect(width - (60 + push) - 100, 10, 100, 16));
    EXPECT_EQ(rows.button1->geometry(), QRect(width - (170 + push) - 80, 10, 80, 20));
    EXPECT_EQ(rows.caption2->geometry(), QRect(width - 10 - 40, 40, 40, 16));
}

}  // namespace

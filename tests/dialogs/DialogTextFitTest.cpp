// Every fixed text of the Custom, Help and About dialogs fits its box in the font it is drawn in.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <memory>

#include "dialogs/AboutBox.h"
#include "dialogs/CustomBoardDialog.h"
#include "dialogs/DialogFont.h"
#include "dialogs/Help.h"
#include "dialogs/NumberBox.h"
#include "dialogs/ThinkDepthDialog.h"

namespace {

std::vector<std::unique_ptr<QDialog>> All_Dialogs() {
    std::vector<std::unique_ptr<QDialog>> dialogs;
    dialogs.push_back(std::make_unique<CustomBoardDialog>());
    dialogs.push_back(std::make_unique<ThinkDepthDialog>());
    dialogs.push_back(std::make_unique<Help>());
    dialogs.push_back(std::make_unique<AboutBox>());
    return dialogs;
}

// Rule: the dialogs are drawn in the narrow font they were laid out for, not a wider stand-in.
TEST(DialogTextFit, TheNarrowFontIsInstalled) {
    EXPECT_EQ(QFontInfo(Dialog_Font()).family(), "DejaVu Sans Condensed") << "install fonts-dejavu-extra";
}

// Rule: a label's text, wrapped as the label wraps it, fits inside the label: no line is cut off at the side or the
// bottom.
TEST(DialogTextFit, LabelsHoldTheirWholeText) {
    for (const auto& dialog : All_Dialogs()) {
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;  // the icon box
            SCOPED_TRACE(dialog->windowTitle().toStdString() + ": " + label->text().left(30).toStdString());
            const QRect box = label->contentsRect();
            const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect needed = QFontMetrics(label->font()).boundingRect(box, flags, label->text());
            EXPECT_TRUE(box.contains(needed)) << "needs " << needed.width() << " x " << needed.height() << ", has "
                                              << box.width() << " x " << box.height();
        }
    }
}

// Rule: on the help page the run of blanks pushes "Flip Time" to the start of the second line, and the level
// label takes all three of its lines.
TEST(DialogTextFit, HelpLabelsBreakWhereTheirBlanksSay) {
    Help help;
    for (const QLabel* label : help.findChildren<QLabel*>()) {
        const QString text = label->text();
        if (!text.startsWith("New,") && !text.startsWith("Beginners,")) continue;
        SCOPED_TRACE(text.left(12).toStdString());
        QTextLayout layout(text, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        std::vector<int> lineStarts;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width());
            lineStarts.push_back(line.textStart());
        }
        layout.endLayout();
        if (text.startsWith("New,")) {
            ASSERT_EQ(lineStarts.size(), 2u);
            EXPECT_EQ(lineStarts[1], text.indexOf("Flip Time"));
        } else {
            // Each level on a line of its own.
            ASSERT_EQ(lineStarts.size(), 3u);
            EXPECT_EQ(lineStarts[1], text.indexOf("Intermediate,"));
            EXPECT_EQ(lineStarts[2], text.indexOf("Expert,"));
        }
    }
}

// Rule: a button's caption fits inside the button's content area.
TEST(DialogTextFit, ButtonCaptionsFit) {
    for (const auto& dialog : All_Dialogs()) {
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            SCOPED_TRACE(dialog->windowTitle().toStdString() + ": " + button->text().toStdString());
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect content = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const QFontMetrics metrics(button->font());
            const QRect needed = metrics.boundingRect(content, Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
            EXPECT_TRUE(content.contains(needed)) << "needs " << needed.width() << " x " << needed.height()
                                                  << ", has " << content.width() << " x " << content.height();
        }
    }
}

// Rule: the widest numbers the boxes show (55 couples, depth 55, 10 equals) fit on the box's one visible line.
TEST(DialogTextFit, NumberBoxesHoldTheirWidestNumbers) {
    for (const auto& dialog : All_Dialogs()) {
        for (NumberBox* box : dialog->findChildren<NumberBox*>()) {
            SCOPED_TRACE(dialog->windowTitle().toStdString());
            const QFontMetrics metrics(box->font());
            const int margin = static_cast<int>(box->document()->documentMargin());
            const QRect room = box->viewport()->rect().adjusted(margin, margin, -margin, -margin);
            EXPECT_LE(metrics.horizontalAdvance("55"), room.width());
            EXPECT_LE(metrics.height(), room.height());
        }
    }
}

}  // namespace

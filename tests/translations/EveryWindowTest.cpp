// Every window of the program in every language: each text fits its control, no text reaches under another
// control, and in the pseudo-languages every visible text and every name a screen reader hears is one bracketed
// piece: none left in English, none glued from pieces. Set TESSEL_SHOTS to a folder to keep a picture of each.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "core/GameState.h"
#include "core/Levels.h"
#include "core/MatchMe.h"
#include "dialogs/AboutBox.h"
#include "dialogs/BestWins.h"
#include "dialogs/BestWinsService.h"
#include "dialogs/CustomBoardDialog.h"
#include "dialogs/Help.h"
#include "dialogs/MatchMeHistory.h"
#include "dialogs/ThinkDepthDialog.h"
#include "flow/GameFlow.h"
#include "records/BestWinsRules.h"
#include "testkit/FakeSurface.h"
#include "testkit/ProgramEnded.h"
#include "testkit/UserBeginsRandom.h"
#include "tests/translations/TestLanguage.h"
#include "ui/BoardView.h"
#include "ui/Tessel.h"

namespace {

bool Is_Pseudo(const QString& language) {
    return language == QLatin1String("en_XA") || language == QLatin1String("ar_XB");
}

// One piece in brackets, nested brackets (a face name in a cell's name) allowed: "[a [b] c]" but not "[a][b]",
// "[a] b" or "a".
bool Bracketed(const QString& text) {
    if (!text.startsWith(QLatin1Char('[')) || !text.endsWith(QLatin1Char(']'))) return false;
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('[')) ++depth;
        if (text[i] == QLatin1Char(']') && --depth == 0 && i + 1 < text.size()) return false;
    }
    return depth == 0;
}

// Numbers are no words: the counters, the percentages, the number boxes.
bool Only_Numbers(const QString& text) {
    static const QRegularExpression numbers(QStringLiteral("^[0-9\\s.,%]*$"));
    return numbers.match(text).hasMatch();
}

// The place of a widget among the window's widgets, the same in every language: its indices down the tree.
QString Path(const QWidget* w, const QWidget* window) {
    QString path;
    for (; w != nullptr && w != window; w = w->parentWidget()) {
        path.prepend(QStringLiteral("/%1").arg(w->parentWidget() ? w->parentWidget()->children().indexOf(w) : 0));
    }
    return path;
}

// The controls a window places itself: every visible widget but a control's own parts, the main window's board,
// slots and ring (laid over the board by design) and the menu bar (laid out by Qt).
std::vector<QWidget*> Placed_Controls(QWidget& window) {
    std::vector<QWidget*> controls;
    std::function<void(QWidget&)> walk = [&](QWidget& parent) {
        for (QObject* child : parent.children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w == nullptr || w->isWindow() || w->isHidden()) continue;
            const QString name = w->objectName();
            if (qobject_cast<QMenuBar*>(w) || name == QLatin1String("PieceUp") || name.startsWith(QLatin1String("Mould")) ||
                name == QLatin1String("FocusRing")) {
                continue;
            }
            const QMetaObject* type = w->metaObject();
            const bool container = type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject;
            if (!container || w->children().isEmpty()) controls.push_back(w);
            if (container) walk(*w);
        }
    };
    walk(window);
    return controls;
}

QRect On_Window(const QWidget* w, const QWidget* window) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

// Pairs of controls whose boxes overlap (by their places), as the window lays them out.
std::set<std::pair<QString, QString>> Overlaps(QWidget& window) {
    std::set<std::pair<QString, QString>> pairs;
    const std::vector<QWidget*> controls = Placed_Controls(window);
    for (QWidget* a : controls) {
        for (QWidget* b : controls) {
            if (a < b && On_Window(a, &window).intersects(On_Window(b, &window))) {
                pairs.insert(std::minmax(Path(a, &window), Path(b, &window)));
            }
        }
    }
    return pairs;
}

// Where a control's text is drawn, in window coordinates; empty for a control without text.
QRect Text_Extent(const QWidget* w, const QWidget* window) {
    if (const auto* label = qobject_cast<const QLabel*>(w); label != nullptr && !label->text().isEmpty()) {
        const int flags = static_cast<int>(QStyle::visualAlignment(label->layoutDirection(), label->alignment())) |
                          (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect drawn = QFontMetrics(label->font()).boundingRect(label->contentsRect(), flags, label->text());
        return drawn.translated(w->mapTo(window, QPoint(0, 0)));
    }
    return {};
}

class EveryWindow : public ::testing::TestWithParam<std::string> {
protected:
    QString Language() const { return QString::fromStdString(GetParam()); }

    void Check_Text(const QString& where, const QString& text) {
        if (text.trimmed().isEmpty() || Only_Numbers(text) || !Is_Pseudo(Language())) return;
        EXPECT_TRUE(Bracketed(text)) << where.toStdString() << ": \"" << text.toStdString() << "\"";
        ++checked_;
    }

    // What a screen reader hears of the window and everything in it.
    void Check_Accessible(const QString& where, QAccessibleInterface* node, int depth = 0) {
        if (node == nullptr || depth > 12) return;
        Check_Text(where + QStringLiteral(" (accessible name)"), node->text(QAccessible::Name));
        Check_Text(where + QStringLiteral(" (accessible description)"), node->text(QAccessible::Description));
        for (int i = 0; i < node->childCount(); ++i) Check_Accessible(where, node->child(i), depth + 1);
    }

    // The window's title and every text of its controls; each fits its control, no text reaches under another
    // control, and the controls overlap only where they did in English.
    void Check_Window(const QString& name, QWidget& window, const std::set<std::pair<QString, QString>>& english) {
        SCOPED_TRACE(name.toStdString());
        if (window.isWindow()) {
            Check_Text(name + QStringLiteral(" title"), window.windowTitle());
            QFont bold = QGuiApplication::font();
            bold.setBold(true);
            EXPECT_LE(QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + 60, window.width())
                << "the title does not fit";
        }
        const std::vector<QWidget*> controls = Placed_Controls(window);
        for (QWidget* w : controls) {
            const QString where = name + QLatin1Char(' ') + QString::fromLatin1(w->metaObject()->className()) +
                                  QLatin1Char(' ') + w->objectName();
            if (const auto* label = qobject_cast<const QLabel*>(w)) {
                Check_Text(where, label->text());
                const QRect box = label->contentsRect();
                const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
                const QRect needed = QFontMetrics(label->font()).boundingRect(box, flags, label->text());
                EXPECT_TRUE(label->text().isEmpty() || box.contains(needed))
                    << where.toStdString() << " \"" << label->text().toStdString() << "\" needs " << needed.width()
                    << " x " << needed.height() << ", has " << box.width() << " x " << box.height();
            } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
                Check_Text(where, button->text());
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                const QRect content = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                const QRect needed = QFontMetrics(button->font())
                                         .boundingRect(content, Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
                EXPECT_TRUE(content.contains(needed)) << where.toStdString() << " \"" << button->text().toStdString()
                                                      << "\" needs " << needed.width() << ", has " << content.width();
            } else if (const auto* box = qobject_cast<const QLineEdit*>(w)) {
                Check_Text(where, box->text());
                // A frameless line edit keeps 2 pixels each side for itself.
                EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text()) + 4, box->width())
                    << where.toStdString() << " \"" << box->text().toStdString() << "\"";
            }
            // No text reaches under another control, nor into another label's text.
            const QRect text = Text_Extent(w, &window);
            for (QWidget* other : controls) {
                const QRect occupied = qobject_cast<QLabel*>(other) ? Text_Extent(other, &window) : On_Window(other, &window);
                if (other != w && !text.isEmpty()) {
                    EXPECT_FALSE(text.intersects(occupied))
                        << where.toStdString() << "'s text reaches under " << other->objectName().toStdString() << " "
                        << other->metaObject()->className();
                }
            }
        }
        for (const auto& pair : Overlaps(window)) {
            EXPECT_TRUE(english.count(pair)) << "controls " << pair.first.toStdString() << " and "
                                             << pair.second.toStdString() << " overlap, unlike in English";
        }
        Check_Accessible(name, QAccessible::queryAccessibleInterface(&window));
        Keep_Picture(name, window.grab());
    }

    // Each item's text, and its own access key: no two items of a menu answer to the same letter.
    void Check_Access_Keys(const QString& name, const QList<QAction*>& items) {
        QSet<QString> keys;
        for (QAction* item : items) {
            if (item->isSeparator()) continue;
            Check_Text(name + QStringLiteral(" item"), item->text());
            const QString key = QKeySequence::mnemonic(item->text()).toString();
            EXPECT_FALSE(key.isEmpty()) << name.toStdString() << ": no access key in " << item->text().toStdString();
            EXPECT_FALSE(keys.contains(key)) << name.toStdString() << ": " << key.toStdString() << " twice";
            keys.insert(key);
        }
    }

    void Check_Menu(const QString& name, QMenu& menu) {
        SCOPED_TRACE(name.toStdString());
        Check_Access_Keys(name, menu.actions());
        menu.popup(QPoint(100, 100));
        QTest::qWait(20);
        for (QAction* item : menu.actions()) {
            if (item->isSeparator()) continue;
            const int needed = QFontMetrics(menu.font()).horizontalAdvance(QString(item->text()).remove(QLatin1Char('&')));
            EXPECT_LT(needed, menu.actionGeometry(item).width()) << item->text().toStdString();
        }
        Check_Accessible(name, QAccessible::queryAccessibleInterface(&menu));
        Keep_Picture(name, menu.grab());
        menu.hide();
    }

    void Keep_Picture(const QString& name, const QPixmap& picture) {
        const QString folder = qEnvironmentVariable("TESSEL_SHOTS");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        picture.save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(Language(), name)));
    }

    int checked_ = 0;
};

// The main window at a board, with one card turned so that a face's name is heard too.
struct MainWindow {
    MainWindow(int level, int equals = 0, int couples = 0) {
        window->Set_Quitter([] { throw ProgramEnded{}; });
        Set_Start_Values(window->State());
        if (level == kCustomLevel) {
            Set_Custom_Level(window->State(), equals, couples, 1);
        } else if (level == kMatchMeLevel) {
            Set_Match_Me_Level(window->State());
            Show_Match_Me_Memory(window->State(), *window);
        } else {
            Set_Fixed_Level(window->State(), level);
        }
        Play_New_Game(window->Game_Bundle());
        auto* board = window->findChild<BoardView*>(QStringLiteral("PieceUp"));
        QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, board->contentsRect().topLeft() + QPoint(14, 14));
    }
    UserBeginsRandom random;
    std::unique_ptr<Tessel> window = std::make_unique<Tessel>(&random);
};

// Runs check on the modal dialog that call shows, then hides it.
void While_Modal(const std::function<void()>& call, const std::function<void(QWidget&)>& check) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        seen = true;
        check(*modal);
        modal->hide();
    });
    call();
    EXPECT_TRUE(seen) << "no modal dialog was shown";
}

// Rule: the main window at every kind of board, its menus, each with an access key of its own for every item, and
// the screen reader's table of cells.
TEST_P(EveryWindow, MainWindowAndMenus) {
    struct Board {
        const char* name;
        int level, equals, couples;
    };
    for (const Board& b : {Board{"main-beginner", 1, 0, 0}, Board{"main-expert", 3, 0, 0},
                           Board{"main-custom-narrow", kCustomLevel, 2, 10}, Board{"main-matchme", kMatchMeLevel, 0, 0}}) {
        std::set<std::pair<QString, QString>> english;
        {
            MainWindow plain(b.level, b.equals, b.couples);
            english = Overlaps(*plain.window);
        }
        const TestLanguage speaking(Language());
        MainWindow main(b.level, b.equals, b.couples);
        Check_Window(QString::fromLatin1(b.name), *main.window, english);
        // Every title of the menu bar is shown, none hidden behind its extension button.
        QMenuBar* bar = main.window->menuBar();
        Check_Access_Keys(QStringLiteral("menu bar"), bar->actions());
        for (QAction* title : bar->actions()) {
            EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(title)))
                << b.name << " " << title->text().toStdString() << " at " << bar->actionGeometry(title).x() << " of "
                << bar->width();
        }
        if (b.level != 1) continue;
        for (const auto& [name, menu] : {std::pair{"menu-game", "mnuBar1"}, std::pair{"menu-flip-time", "mnuFlip"},
                                         std::pair{"menu-view", "mnuBar2"}, std::pair{"menu-help", "mnuBar3"}}) {
            auto* item = main.window->findChild<QAction*>(QLatin1String(menu));
            ASSERT_TRUE(item && item->menu()) << menu;
            Check_Menu(QLatin1String(name), *item->menu());
        }
    }
    if (Is_Pseudo(Language())) {
        EXPECT_GT(checked_, 400) << "the walk saw too few texts";
    }
}

// Rule: Help, About, the Custom dialogs, Best Wins (a record, and the table cleared), Match Me (with a best and
// without) and the end-of-game question.
TEST_P(EveryWindow, EveryDialog) {
    const auto english = [](const std::function<std::unique_ptr<QWidget>()>& make) {
        std::unique_ptr<QWidget> plain = make();
        plain->show();
        return Overlaps(*plain);
    };
    const std::vector<std::pair<QString, std::function<std::unique_ptr<QWidget>()>>> dialogs{
        {QStringLiteral("help"), [] { return std::make_unique<Help>(); }},
        {QStringLiteral("about"), [] { return std::make_unique<AboutBox>(); }},
        {QStringLiteral("custom-board"), [] { return std::make_unique<CustomBoardDialog>(); }},
        {QStringLiteral("think-depth"),
         [] {
             auto d = std::make_unique<ThinkDepthDialog>();
             d->VScroll().setRange(1, 32);
             d->VScroll().setValue(27);
             return d;
         }},
        {QStringLiteral("best-wins"),
         [] {
             auto d = std::make_unique<BestWins>();
             // A record at Intermediate: the names are the table's words, which are translated; a player's own
             // name would stand as typed.
             const char* names[] = {"", "NOBODY", "YOU", "NOBODY"};
             for (int box = 1; box <= 3; ++box) d->Set_Text(box, names[box]);
             for (int box = 4; box <= 6; ++box) d->Set_Text(box, "100");
             return d;
         }},
        {QStringLiteral("match-me"),
         [] {
             auto d = std::make_unique<MatchMeHistory>();
             d->Show_Standing(MatchMeStanding{23, 2, MatchMeTrend::Up, 17, 21});
             return d;
         }},
        {QStringLiteral("match-me-first"), [] { return std::make_unique<MatchMeHistory>(); }},
        {QStringLiteral("match-me-upgraded"),
         [] {
             auto d = std::make_unique<MatchMeHistory>();
             MatchMeStanding s;
             s.earlierGames = 41;
             d->Show_Standing(s);
             return d;
         }},
        {QStringLiteral("best-wins-cleared"),
         [] {
             auto d = std::make_unique<BestWins>();
             ClearScore_Click(*d);
             return d;
         }},
    };
    for (const auto& [name, make] : dialogs) {
        const auto overlaps = english(make);
        const TestLanguage speaking(Language());
        std::unique_ptr<QWidget> dialog = make();
        dialog->show();
        QTest::qWait(10);
        Check_Window(name, *dialog, overlaps);
    }

    // The question at the end of a game, asked as the game asks it.
    const TestLanguage speaking(Language());
    UserBeginsRandom random;
    Tessel window(&random);
    While_Modal([&] { window.Ask_Yes_No("  Do you want to play again?!!", "End of Game"); },
                [&](QWidget& box) {
                    Check_Window(QStringLiteral("end-of-game"), box, {});
                    if (!Is_Pseudo(Language())) return;
                    auto* question = qobject_cast<QMessageBox*>(&box);
                    ASSERT_NE(question, nullptr);
                    EXPECT_TRUE(Bracketed(question->text()));
                    for (QAbstractButton* button : question->buttons()) EXPECT_TRUE(Bracketed(button->text()));
                });
}

// Rule: the Help page gives each level of the Game menu a line of its own, each line beginning with the level's name
// as the menu gives it; English does it with blanks and its label's width, a translation with line breaks.
TEST_P(EveryWindow, HelpGivesEachLevelALine) {
    if (Is_Pseudo(Language())) GTEST_SKIP() << "the pseudo-languages keep the English blanks";
    const TestLanguage speaking(Language());
    const QString levels = QCoreApplication::translate(
        "Help",
        "Beginners, to choose beginner modus with 2 equals, 32 couples and a PC Think Depth of 5.     Intermediate, "
        "to choose the intermediate modus with 5 equals, 45 couples and a PC Think Depth of 5. Expert, to choose the "
        "expert modus with 8 equals, 50 couples and a PC Think Depth of 5.");
    const QStringList lines = levels.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << levels.toStdString();
    const char* menu[] = {"&Beginner", "&Intermediate", "&Expert"};
    for (int k = 0; k < 3; ++k) {
        const QString name = QCoreApplication::translate("GameText", menu[k]).remove(QLatin1Char('&'));
        EXPECT_TRUE(lines[k].startsWith(name)) << lines[k].toStdString() << " should begin with " << name.toStdString();
    }
    Help help;
    bool shown = false;
    for (const QLabel* label : help.findChildren<QLabel*>()) shown = shown || label->text() == levels;
    EXPECT_TRUE(shown) << "the page shows no such label";
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryWindow, ::testing::ValuesIn(Translated_Languages()),
                         [](const auto& info) { return info.param; });

}  // namespace

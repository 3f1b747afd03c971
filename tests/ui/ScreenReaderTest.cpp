// What a screen reader finds in the main window: the board as a table of named cells, the status row, the
// end-of-game question, and the events that tell it of every card turned and every set taken.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>
#include <QtTest/QTest>
#include <map>
#include <set>
#include <vector>

#include "assets/Assets.h"
#include "core/Board.h"
#include "core/FaceImages.h"
#include "testkit/TurnHelpers.h"
#include "tests/ui/WindowFixture.h"
#include "ui/BoardReading.h"

namespace {

// One event as the reader got it, with what the object said of itself at that moment.
struct Heard {
    QAccessible::Event type = QAccessible::InvalidEvent;
    QObject* object = nullptr;  // null for a cell
    int row = -1, col = -1;  // a cell's, from 1
    QString name;
    QString description;
    QAccessible::State changed;  // for StateChanged
    QAccessible::Id id = 0;  // the interface's, for a cell: whether the reader can still reach it
};

// The events heard by the test running now.
std::vector<Heard>& Events() {
    static std::vector<Heard> events;
    return events;
}

void Record(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    Heard heard;
    heard.type = event->type();
    heard.object = event->object();
    if (iface != nullptr) {
        if (QAccessibleTableCellInterface* cell = iface->tableCellInterface()) {
            heard.row = cell->rowIndex() + 1;
            heard.col = cell->columnIndex() + 1;
        }
        heard.name = iface->text(QAccessible::Name);
        heard.description = iface->text(QAccessible::Description);
        if (heard.row > 0) heard.id = QAccessible::uniqueId(iface);
    }
    if (event->type() == QAccessible::StateChanged) {
        heard.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    }
    Events().push_back(heard);
}

class ScreenReaderTest : public WindowTest {
protected:
    void SetUp() override {
        // Offscreen there is no accessibility bridge, so QAccessible drops every event; the board's events are
        // taken where the bridge would get them, after what Qt does with them first while a reader listens: a
        // table's reset gives up the cells it handed out.
        BoardReading* reading = BoardReading::Of(Child<QWidget>("PieceUp"));
        ASSERT_NE(reading, nullptr);
        reading->Set_Teller([](QAccessibleEvent& event) {
            if (event.type() == QAccessible::TableModelChanged) {
                if (QAccessibleTableInterface* table = event.accessibleInterface()->tableInterface()) {
                    table->modelChange(static_cast<QAccessibleTableModelChangeEvent*>(&event));
                }
            }
            Record(&event);
        });
        Events().clear();
    }
    void TearDown() override { Events().clear(); }

    QAccessibleInterface* Board() {
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(Child<QWidget>("PieceUp"));
        EXPECT_NE(board, nullptr);
        return board;
    }
    QAccessibleInterface* Cell(int row, int col) { return Board()->tableInterface()->cellAt(row - 1, col - 1); }
    QString Name(int row, int col) { return Cell(row, col)->text(QAccessible::Name); }

    // The cell events heard since the last look, as "NameChanged r,c: name".
    std::vector<Heard> Cell_Events() {
        std::vector<Heard> cells;
        for (const Heard& h : Events()) {
            if (h.row > 0) cells.push_back(h);
        }
        Events().clear();
        return cells;
    }

    static QString Where(int row, int col) { return QStringLiteral("row %1, column %2: ").arg(row).arg(col); }

    // Waits up to 5 s for the window to be active with the keys on the board.
    bool Board_Has_The_Keys() {
        QWidget* board = Child<QWidget>("PieceUp");
        return QTest::qWaitFor([&] { return window->isActiveWindow() && board->hasFocus(); }, 5000);
    }
    // The last cell the reader was told has the focus, waiting up to 5 s for one; a Heard without a row if none.
    Heard Last_Focused_Cell() {
        Heard last;
        const bool told = QTest::qWaitFor([&] {
            for (const Heard& h : Events()) {
                if (h.type == QAccessible::Focus && h.row > 0) last = h;
            }
            return last.row > 0;
        }, 5000);
        return told ? last : Heard{};
    }
};

// The board is a table of Rows x Cols cells, each a Cell at its own place, all covered after the deal.
TEST_F(ScreenReaderTest, BoardIsATableOfCoveredCells) {
    for (auto [equals, couples] : {std::pair{2, 32}, std::pair{5, 45}, std::pair{3, 11}}) {
        Start_Custom(equals, couples);
        const GameState& g = State();
        QAccessibleInterface* board = Board();
        ASSERT_NE(board->tableInterface(), nullptr);
        EXPECT_EQ(board->role(), QAccessible::Table);
        EXPECT_EQ(board->text(QAccessible::Name), "Board");
        EXPECT_EQ(board->tableInterface()->rowCount(), g.Rows);
        EXPECT_EQ(board->tableInterface()->columnCount(), g.Cols);
        ASSERT_EQ(board->childCount(), g.CellCount);
        for (int row = 1; row <= g.Rows; ++row) {
            for (int col = 1; col <= g.Cols; ++col) {
                QAccessibleInterface* cell = Cell(row, col);
                ASSERT_NE(cell, nullptr) << row << "," << col;
                const int index = Cell_Of(g, col, row) - 1;
                EXPECT_EQ(board->child(index), cell);
                EXPECT_EQ(board->indexOfChild(cell), index);
                EXPECT_EQ(cell->parent(), board);
                // Not a table cell: a reader would read the whole row on a move up or down.
                EXPECT_EQ(cell->role(), QAccessible::ListItem);
                EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row - 1);
                EXPECT_EQ(cell->tableCellInterface()->columnIndex(), col - 1);
                EXPECT_EQ(cell->text(QAccessible::Name), Where(row, col) + "covered");
                EXPECT_FALSE(cell->state().disabled);
                // The reader's pointer finds the cell where it is drawn.
                EXPECT_EQ(cell->rect().size(), QSize(28, 28));
                EXPECT_EQ(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
            }
        }
        EXPECT_EQ(board->tableInterface()->cellAt(g.Rows, 0), nullptr);
        EXPECT_EQ(board->tableInterface()->cellAt(0, g.Cols), nullptr);
    }
}

// The top-left cell lies over the board picture's inner corner, cell (row 2, column 3) two cells right and one down.
TEST_F(ScreenReaderTest, CellsLieWhereTheyAreDrawn) {
    Start_Level(1);
    QWidget* board = Child<QWidget>("PieceUp");
    const QPoint corner = board->mapToGlobal(board->contentsRect().topLeft());
    EXPECT_EQ(Cell(1, 1)->rect().topLeft(), corner);
    EXPECT_EQ(Cell(2, 3)->rect().topLeft(), corner + QPoint(2 * 28, 28));
}

// A cell reads "covered", "face up: <face>" while its card is shown in a slot, and "taken" once its set is gone,
// also while the slot still shows the taken card; a taken cell is disabled.
TEST_F(ScreenReaderTest, CellNamesFollowWhatTheBoardShows) {
    Start_Level(1);
    GameState& g = State();
    const int cell = Cell_Of(g, 5, 3);
    g.Board[cell].Face = Face_Id(3);
    EXPECT_EQ(Name(3, 5), Where(3, 5) + "covered");

    window->Show_Piece(5, 3, cell, 1);
    EXPECT_EQ(Name(3, 5), Where(3, 5) + "face up: green triangle");
    EXPECT_EQ(Name(3, 4), Where(3, 4) + "covered") << "only the turned cell is face up";
    EXPECT_EQ(Child<QWidget>("Mould1")->accessibleName(), "green triangle") << "the slot names the same face";

    window->Hide_Piece(1);
    EXPECT_EQ(Name(3, 5), Where(3, 5) + "covered");

    window->Show_Piece(5, 3, cell, 2);
    Take_Piece(g, cell);
    EXPECT_EQ(Name(3, 5), Where(3, 5) + "taken");
    EXPECT_TRUE(Cell(3, 5)->state().disabled);
    window->Hide_Piece(2);
    EXPECT_EQ(Name(3, 5), Where(3, 5) + "taken");

    // Every face has its own name, and the cell says it.
    std::set<QString> names;
    for (int image = 1; image <= kFaceImageCount; ++image) {
        const QString name = Cell_Name(1, 1, CellShown{CellShown::Look::FaceUp, image});
        EXPECT_TRUE(name.startsWith(Where(1, 1) + "face up: ")) << name.toStdString();
        EXPECT_GT(name.size(), Where(1, 1).size() + 9) << "image " << image << " has no name";
        names.insert(name);
    }
    EXPECT_EQ(names.size(), std::size_t{kFaceImageCount});
}

// Turning a card, covering it and taking a set each tell the reader of the cells that changed, with their new
// names, at the surface call that shows the change; a set taken also tells that its cells are now disabled.
TEST_F(ScreenReaderTest, ChangedCellsAreAnnounced) {
    Start_Level(1);
    GameState& g = State();
    const int first = Cell_Of(g, 2, 1);
    const int second = Cell_Of(g, 7, 4);
    g.Board[first].Face = g.Board[second].Face = Face_Id(1);
    Cell_Events();

    window->Show_Piece(2, 1, first, 1);
    auto heard = Cell_Events();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, QAccessible::NameChanged);
    EXPECT_EQ(heard[0].name, Where(1, 2) + "face up: red circle");

    window->Show_Piece(7, 4, second, 2);
    heard = Cell_Events();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].name, Where(4, 7) + "face up: red circle");

    // The game marks the set's cells, then shows the count: the reader hears of the set with the count.
    Take_Piece(g, first);
    Take_Piece(g, second);
    EXPECT_TRUE(Cell_Events().empty());
    window->Set_Counter(Player::Human, 1);
    heard = Cell_Events();
    std::map<QString, QAccessible::Event> byName;
    int disabled = 0;
    for (const Heard& h : heard) {
        if (h.type == QAccessible::NameChanged) byName[h.name] = h.type;
        if (h.type == QAccessible::StateChanged && h.changed.disabled) ++disabled;
    }
    EXPECT_EQ(byName.size(), 2u);
    EXPECT_TRUE(byName.count(Where(1, 2) + "taken"));
    EXPECT_TRUE(byName.count(Where(4, 7) + "taken"));
    EXPECT_EQ(disabled, 2);

    // Covering the taken cards changes no name; covering a card still in play does.
    window->Hide_Piece(1);
    window->Hide_Piece(2);
    EXPECT_TRUE(Cell_Events().empty());
    window->Show_Piece(1, 1, 1, 1);
    window->Hide_Piece(1);
    heard = Cell_Events();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].name, Where(1, 1) + "covered");
}

// A new deal tells the reader the table is another one, and no cell of the old board is heard of. The reset gives up
// the old board's cells, the keyboard's among them, so while the board has the keys the reader's focus moves to the
// keyboard's cell of the new board: a cell told just before the deal (as the board took the keys while the window
// opened) would leave the reader on one that is gone.
TEST_F(ScreenReaderTest, NewDealResetsTheTable) {
    Start_Level(1);
    window->activateWindow();
    ASSERT_TRUE(Board_Has_The_Keys());
    const Heard before = Last_Focused_Cell();
    ASSERT_GT(before.row, 0) << "the board took the keys and its cell was not told";
    Events().clear();

    Start_Custom(3, 11);
    int resets = 0;
    std::vector<Heard> cells;
    for (const Heard& h : Events()) {
        if (h.type == QAccessible::TableModelChanged && h.object == Child<QWidget>("PieceUp")) ++resets;
        if (h.row < 1) continue;
        EXPECT_EQ(resets, 1) << "a cell was announced before the reset: " << h.name.toStdString();
        cells.push_back(h);
    }
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Board()->childCount(), State().CellCount);
    EXPECT_EQ(QAccessible::accessibleInterface(before.id), nullptr) << "the old board's cell outlived the deal";
    ASSERT_EQ(cells.size(), 1u) << "the reader's focus did not move to the new board";
    EXPECT_EQ(cells[0].type, QAccessible::Focus);
    EXPECT_EQ(cells[0].name, Where(1, 1) + "covered");
    EXPECT_NE(QAccessible::accessibleInterface(cells[0].id), nullptr) << "the reader was left on a cell that is gone";
}

// The whole path through the game: the user's two cards that differ, then the computer's turn. Every card either
// player turned is heard face up with its face, then covered again or taken.
TEST_F(ScreenReaderTest, EveryTurnedCardIsHeardThroughAWholeTurn) {
    Start_Level(1);
    GameState& g = State();
    g.FlipTime = 0.5f;
    // Two cards of different faces, so the turn passes to the computer.
    const int first = 1;
    const int second = Cell_Of_Another_Face(g, first);
    Cell_Events();
    Play_Human_Pick(window->Game_Bundle(), Col_Of(g, first), Row_Of(g, first));
    Play_Human_Pick(window->Game_Bundle(), Col_Of(g, second), Row_Of(g, second));

    // Each cell's names in the order heard.
    std::map<std::pair<int, int>, std::vector<QString>> heard;
    for (const Heard& h : Cell_Events()) {
        if (h.type == QAccessible::NameChanged) heard[{h.row, h.col}].push_back(h.name);
    }
    ASSERT_GE(heard.size(), 2u) << "the user's cards";
    int computerCards = 0;
    for (const auto& [where, names] : heard) {
        const auto [row, col] = where;
        const int cell = Cell_Of(g, col, row);
        const QString face = Face_Name(Face_Image(g.Board[cell].Face));
        ASSERT_GE(names.size(), 2u) << row << "," << col;
        EXPECT_EQ(names.front(), Where(row, col) + "face up: " + face);
        EXPECT_EQ(names.back(), Where(row, col) + (Is_Taken(g, cell) ? "taken" : "covered"));
        if (cell != first && cell != second) ++computerCards;
    }
    EXPECT_GE(computerCards, 2) << "the computer's turn was not heard";
}

// The status row: each counter is named by the caption beside it with its count and reads its number; each bar
// reads as its counter. Whose turn it is, marked red, is news the game tells (ReaderNewsTest).
TEST_F(ScreenReaderTest, StatusRowSaysTheCounts) {
    Start_Level(1);
    auto read = [](QWidget* w, QAccessible::Text t) { return QAccessible::queryAccessibleInterface(w)->text(t); };
    auto* humPerC = Child<QLineEdit>("HumPerC");
    auto* pcPerC = Child<QLineEdit>("PCPerC");
    window->Set_Counter(Player::Human, 4);
    window->Set_Counter(Player::Computer, 2);
    // Their names in words, with the plural forms of the English translation: ReaderNewsTest.
    EXPECT_TRUE(read(humPerC, QAccessible::Name).startsWith("You: 4 set"));
    EXPECT_EQ(read(humPerC, QAccessible::Value), "4");
    EXPECT_TRUE(read(pcPerC, QAccessible::Name).startsWith("Me: 2 set"));
    EXPECT_EQ(read(pcPerC, QAccessible::Value), "2");

    // A bar reads as its counter: a label, not a progress bar, which a reader would give as a percentage and speak
    // at its every change.
    window->Set_Bar_Range(Player::Human, 32);
    window->Set_Bar_Range(Player::Computer, 32);
    window->Set_Bar(Player::Human, 4);
    window->Set_Bar(Player::Computer, 2);
    for (auto [name, said] : {std::pair{"SpielerBar", "You: 4 set"}, std::pair{"PCBar", "Me: 2 set"}}) {
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Child<QProgressBar>(name));
        EXPECT_EQ(bar->role(), QAccessible::StaticText);
        EXPECT_TRUE(bar->text(QAccessible::Name).startsWith(said)) << bar->text(QAccessible::Name).toStdString();
        EXPECT_EQ(bar->text(QAccessible::Description), "");
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Child<QProgressBar>("PCBar"))->valueInterface()->currentValue(),
              2);
}

// The end-of-game question reads its title, its text and two named buttons.
TEST_F(ScreenReaderTest, EndOfGameQuestionIsNamed) {
    window->Set_Asker({});
    std::vector<QString> buttons;
    QString title;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
        for (QAbstractButton* button : box->buttons()) {
            buttons.push_back(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name));
        }
        box->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(window->Ask_Yes_No("  Do you want to play again?!!", "End of Game"));
    EXPECT_EQ(title, "End of Game");
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<QString>{"No", "Yes"}));
}

}  // namespace

namespace {

// The reader follows the keyboard's cell: each move is heard as the focus on that cell, which the table reports
// as its focused child, and a card turned there is heard on the focused cell.
TEST_F(ScreenReaderTest, TheReaderFollowsTheKeyboardsCell) {
    Start_Level(1);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Events().clear();

    QTest::keyClick(window->windowHandle(), Qt::Key_Right);
    QTest::keyClick(window->windowHandle(), Qt::Key_Down);
    auto heard = Cell_Events();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].type, QAccessible::Focus);
    EXPECT_EQ(heard[1].type, QAccessible::Focus);
    EXPECT_EQ(heard[1].name, Where(2, 2) + "covered");

    QAccessibleInterface* focused = Board()->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), Where(2, 2) + "covered");
    EXPECT_TRUE(focused->state().focused);
    EXPECT_TRUE(Cell(2, 2)->state().focusable);
    EXPECT_FALSE(Cell(2, 3)->state().focused);

    QTest::keyClick(window->windowHandle(), Qt::Key_Space);
    heard = Cell_Events();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, QAccessible::NameChanged);
    EXPECT_TRUE(heard[0].name.startsWith(Where(2, 2) + "face up: ")) << heard[0].name.toStdString();
}

// Yes to the end-of-game question (Return, its default) deals a new board and gives the keys back to it, as they
// were before the question: the reader hears the keyboard's cell there, then each key's one cell.
TEST_F(ScreenReaderTest, AfterYesTheReaderFollowsTheNewBoardsCell) {
    Start_Level(1);
    window->activateWindow();
    ASSERT_TRUE(Board_Has_The_Keys());
    window->Set_Asker({});
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_Return);
    });
    // As the end of a game asks, and deals on Yes.
    ASSERT_TRUE(window->Ask_Yes_No("  Do you want to play again?!!", "End of Game"));
    Events().clear();
    Play_New_Game(window->Game_Bundle());
    ASSERT_TRUE(Board_Has_The_Keys()) << "the keys were not given back to the board after the question";
    const Heard entry = Last_Focused_Cell();
    ASSERT_GT(entry.row, 0) << "the new board's cell was not told when the board took the keys";
    EXPECT_EQ(entry.name, Where(1, 1) + "covered");
    EXPECT_NE(QAccessible::accessibleInterface(entry.id), nullptr);

    const GameState& g = State();
    struct Move {
        Qt::Key key;
        int row, col;
    };
    for (const Move& m : {Move{Qt::Key_Right, 1, 2}, Move{Qt::Key_Down, 2, 2}, Move{Qt::Key_End, 2, g.Cols},
                          Move{Qt::Key_Home, 2, 1}, Move{Qt::Key_PageDown, g.Rows, 1}, Move{Qt::Key_PageUp, 1, 1}}) {
        Events().clear();
        QTest::keyClick(window->windowHandle(), m.key);
        std::vector<Heard> cells;
        for (const Heard& h : Events()) {
            if (h.row > 0) cells.push_back(h);
        }
        ASSERT_EQ(cells.size(), 1u) << "key " << m.key;
        EXPECT_EQ(cells[0].type, QAccessible::Focus);
        EXPECT_EQ(cells[0].name, Where(m.row, m.col) + "covered");
        EXPECT_NE(QAccessible::accessibleInterface(cells[0].id), nullptr);
    }
}

}  // namespace

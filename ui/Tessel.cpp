#include "ui/Tessel.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QProgressBar>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "assets/Assets.h"
#include "core/ClockRandom.h"
#include "core/FaceImages.h"
#include "core/Flags.h"
#include "core/CommandGate.h"
#include "core/LogicText.h"
#include "dialogs/BestWinsService.h"
#include "dialogs/CustomFieldDialogsQt.h"
#include "dialogs/HelpMenu.h"
#include "dialogs/MatchMeHistory.h"
#include "dialogs/ScoreKey.h"
#include "disk/UserFolders.h"
#include "flow/GameCommands.h"
#include "flow/GameFlow.h"
#include "flow/LevelCommands.h"
#include "look/FaceGrey.h"
#include "look/FitToTexts.h"
#include "look/Geometry.h"
#include "settings/Settings.h"
#include "ui/Announcer.h"
#include "ui/BoardAccessible.h"
#include "ui/BoardReading.h"
#include "ui/BoardView.h"
#include "ui/FaceSlot.h"
#include "ui/FieldLayout.h"
#include "ui/FocusRing.h"
#include "ui/NewsText.h"
#include "ui/SetsBar.h"
#include "ui/SetsCounter.h"
#include "ui/TesselMenuBar.h"
#include "ui/ZoomSteps.h"

namespace {

// "MS Sans Serif" 8.25 point bold does not exist here; DejaVu Sans, which the
// set-up installs, at 10 pixels keeps "You:" clear of the counter beside it
// and every counter's digits inside their boxes. The status row grows with the window by `scale`.
QFont Status_Font(double scale = 1.0) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(static_cast<int>(std::lround(10 * scale)));
    font.setBold(true);
    return font;
}

// A resize the player is still dragging is not written to the settings file at every step.
constexpr int kWindowSettlesMs = 500;
// How long a window waits for the compositor to give it the size it asked for before it may be resized freely again.
constexpr int kSizeHoldMs = 1000;

void Set_Background(QWidget& widget, QPalette::ColorRole role) {
    QPalette palette = widget.palette();
    palette.setColor(role, kFaceGrey);
    widget.setPalette(palette);
}

QLabel* Make_Label(const char* name, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(Status_Font());
    label->setAutoFillBackground(true);
    Set_Background(*label, QPalette::Window);
    return label;
}

SetsCounter* Make_Counter(Player who, const char* name, QWidget* parent) {
    auto* counter = new SetsCounter(who, parent);
    counter->setObjectName(QString::fromLatin1(name));
    counter->setFont(Status_Font());
    counter->setFrame(false);
    counter->setAlignment(Qt::AlignCenter);
    counter->setTextMargins(0, 0, 0, 0);
    Set_Background(*counter, QPalette::Base);
    return counter;
}

SetsBar* Make_Bar(Player who, const char* name, QWidget* parent) {
    auto* bar = new SetsBar(who, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setTextVisible(false);
    return bar;
}

QAction* Add_Item(QMenu* menu, const char* name, const QString& caption) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

void Add_Separator(QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(QString::fromLatin1(name)); }

}  // namespace

Tessel::Tessel(RandomSource* random)
    : ownRandom_(random ? nullptr : std::make_unique<ClockRandom>()),
      random_(random ? *random : *ownRandom_),
      bestWins_(std::make_unique<BestWinsService>(state_, *this, this)),
      game_{state_, *this, random_, *bestWins_, pc_, settings_},
      customDialogs_(std::make_unique<CustomFieldDialogsQt>(this)),
      helpMenu_(std::make_unique<HelpMenu>(this)),
      matchMeHistory_(std::make_unique<DialogKeeper<MatchMeHistory>>(this)) {
    setWindowTitle(tr("Tessel"));
    // A window of today's desktops: sized, maximized and put full screen by the player; the board fills it.
    Set_Background(*this, QPalette::Window);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);
    // Every size the client area takes lays the board out anew, during a game and its waits too.
    client_->installEventFilter(this);
    keepWindowTimer_ = new QTimer(this);
    keepWindowTimer_->setSingleShot(true);
    keepWindowTimer_->setInterval(kWindowSettlesMs);
    connect(keepWindowTimer_, &QTimer::timeout, this, [this] { Keep_Window_Now(); });
    sizeHold_ = new QTimer(this);
    sizeHold_->setSingleShot(true);
    sizeHold_->setInterval(kSizeHoldMs);
    connect(sizeHold_, &QTimer::timeout, this, [this] { Lift_Size_Hold(); });

    boardView_ = new BoardView(state_, *this, client_);
    // Every control keeps the game's name for it as its object name (PieceUp, Mould0..11, SpielerBar, HumPerC,
    // ...), whatever its C++ name: the tests and the benchmarks find the controls by these names.
    boardView_->setObjectName(QStringLiteral("PieceUp"));
    Set_Background(*boardView_, QPalette::Window);
    boardView_->Set_Pick_Handler([this](int col, int row) { Play_Human_Pick(game_, col, row); });

    // Created after the board picture, so they lie in front of it.
    for (std::size_t k = 0; k < faceSlots_.size(); ++k) {
        faceSlots_[k] = new FaceSlot(client_);
        faceSlots_[k]->setObjectName(QStringLiteral("Mould%1").arg(k));
        faceSlots_[k]->resize(Slot_Rect(1, 1).size());
        faceSlots_[k]->installEventFilter(this);
    }
    // In front of every slot.
    focusRing_ = new FocusRing(client_);
    focusRing_->setObjectName(QStringLiteral("FocusRing"));
    boardView_->Set_Focus_Ring(focusRing_);
    boardView_->setFocus();
    // Keys that only move the ring go by a wait: like a paint, they read the game and change nothing in it.
    // A run of keys that would change nothing is let go rather than handed on key by key.
    heldInput_.Set_Passing_Keys([this](QObject* window, const QKeyEvent& key) {
        return Board_Has_The_Keys(window) && (BoardView::Moves_Only_The_Ring(key) || Is_Score_Key(key));
    });
    heldInput_.Set_Idle_Keys([this](QObject* window, const QKeyEvent& key) {
        return Board_Has_The_Keys(window) && boardView_->Would_Change_Nothing(key);
    });

    // Screen readers meet the board as a table of named cells, the counters as labels, and hear the game's news.
    QAccessible::installFactory(Board_Accessible_Factory);
    QAccessible::installFactory(SetsCounter::Accessible_Factory);
    QAccessible::installFactory(SetsBar::Accessible_Factory);
    QAccessible::installFactory(Announcer::Accessible_Factory);
    boardReading_ = new BoardReading(state_, faceSlots_, boardView_);
    // The score on demand, at any time: it reads the counters and changes nothing, so it goes by a wait too.
    auto* scoreKey = new QShortcut(QKeySequence(kScoreKey), this);
    scoreKey->setObjectName(QStringLiteral("ScoreKey"));
    connect(scoreKey, &QShortcut::activated, this, &Tessel::Tell_Score);

    Build_Status_Row();
    Build_Menus();
}

Tessel::~Tessel() {
    if (pointer_ != PointerShape::Default) QApplication::restoreOverrideCursor();
}

void Tessel::Build_Status_Row() {
    //: The status row's caption of the player's counter; the computer speaks ("Me:").
    humLab_ = Make_Label("HumLab", tr("You:"), client_);
    humCounter_ = Make_Counter(Player::Human, "HumPerC", client_);
    humBar_ = Make_Bar(Player::Human, "SpielerBar", client_);
    //: The status row's caption of the computer's counter: the computer speaks of itself.
    pcLab_ = Make_Label("PCLab", tr("Me:"), client_);
    pcCounter_ = Make_Counter(Player::Computer, "PCPerC", client_);
    pcBar_ = Make_Bar(Player::Computer, "PCBar", client_);

    // Each caption labels its counter for a screen reader; each bar reads as its counter (ui/SetsBar.h).
    humLab_->setBuddy(humCounter_);
    pcLab_->setBuddy(pcCounter_);
    announcer_ = new Announcer(client_);
}

void Tessel::Build_Menus() {
    // A menu bar inside the window on every desktop: the window's height counts on it.
    setMenuBar(new TesselMenuBar(this));
    menuBar()->setNativeMenuBar(false);

    QMenu* game = menuBar()->addMenu(tr("&Game"));
    game->menuAction()->setObjectName(QStringLiteral("mnuBar1"));
    QAction* mnuNew = Add_Item(game, "mnuNew", tr("&New"));
    mnuNew->setShortcut(QKeySequence(Qt::Key_F2));
    On_Command(mnuNew, [this] { mnuNew_Click(game_); });

    QMenu* flip = game->addMenu(tr("&Flip Time"));
    flip->menuAction()->setObjectName(QStringLiteral("mnuFlip"));
    for (int i = 1; i <= static_cast<int>(kFlipTimes.size()); ++i) {
        const auto at = static_cast<std::size_t>(i);
        QAction* item = Add_Item(flip, QStringLiteral("mnutime%1").arg(i).toLatin1().constData(), Flip_Time_Text(i));
        item->setCheckable(true);
        // Qt has already toggled the item's mark when this runs; the mark goes
        // back to what the game set, and only the command moves it, through
        // Set_Time_Check. So a choice ignored while busy leaves it in place.
        connect(item, &QAction::triggered, this, [this, at] { mnutime_[at]->setChecked(timeChecked_[at]); });
        On_Command(item, [this, i] { mnutime_Click(game_, i); });
        mnutime_[at] = item;
    }
    Set_Time_Check(Flip_Time_Item(kFirstFlipTime), true);

    Add_Separator(game, "mnuLine1");
    const QByteArray context(kLogicTextContext.data(), static_cast<qsizetype>(kLogicTextContext.size()));
    for (int i = 1; i <= static_cast<int>(kLevels.size()); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const QString text = QCoreApplication::translate(context.constData(), kLevels[at - 1].menuText);
        mnuPlyLevel_[at] = Add_Item(game, QStringLiteral("mnuPlyLevel%1").arg(i).toLatin1().constData(), text);
        On_Command(mnuPlyLevel_[at], [this, i] { mnuPlyLevel_Click(game_, *customDialogs_, i); });
    }
    Add_Separator(game, "mnuLine2");
    QAction* mnuBest = Add_Item(game, "mnuBest", tr("Best &Wins"));
    On_Command(mnuBest, [this] { bestWins_->mnuBest_Click(); });
    //: Opens the window that says where you stand at Match Me.
    mnuMatchMe_ = Add_Item(game, "mnuMatchMe", tr("Match Me &History"));
    On_Command(mnuMatchMe_, [this] {
        if (!May_Command(state_, *this)) return;
        matchMeHistory_->Touch().Show_Standing(state_.MatchMe);
        matchMeHistory_->Show();
    });
    Add_Separator(game, "mnuLine3");
    QAction* mnuExit = Add_Item(game, "mnuExit", tr("E&xit"));
    On_Command(mnuExit, [this] { mnuExit_Click(game_); });

    //: The menu of the window's size: zoom and full screen.
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->menuAction()->setObjectName(QStringLiteral("mnuBar2"));
    //: Makes the cards larger.
    QAction* zoomIn = Add_Item(view, "mnuZoomIn", tr("Zoom &In"));
    // Ctrl and the plus key, whether or not the keyboard needs Shift for the plus, and the number pad's plus.
    zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus)});
    On_Command(zoomIn, [this] { Zoom_In(); });
    //: Makes the cards smaller.
    QAction* zoomOut = Add_Item(view, "mnuZoomOut", tr("Zoom &Out"));
    zoomOut->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(Qt::CTRL | Qt::Key_Underscore)});
    On_Command(zoomOut, [this] { Zoom_Out(); });
    //: The cards at the size the game first shows them.
    QAction* actual = Add_Item(view, "mnuActualSize", tr("&Actual Size"));
    actual->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    On_Command(actual, [this] { Actual_Size(); });
    Add_Separator(view, "mnuLine5");
    mnuFullScreen_ = Add_Item(view, "mnuFullScreen", tr("&Full Screen"));
    mnuFullScreen_->setShortcut(QKeySequence(Qt::Key_F11));
    mnuFullScreen_->setCheckable(true);
    // The mark follows the window's state, whoever changed it (the desktop's own command too).
    connect(mnuFullScreen_, &QAction::triggered, this, [this] { mnuFullScreen_->setChecked(isFullScreen()); });
    On_Command(mnuFullScreen_, [this] { Toggle_Full_Screen(); });

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->menuAction()->setObjectName(QStringLiteral("mnuBar3"));
    mnuHelp_ = Add_Item(help, "mnuHelp", tr("&Help Topics"));
    Add_Separator(help, "mnuLine4");
    mnuAbout_ = Add_Item(help, "mnuAbout", tr("&About Tessel"));
    On_Command(mnuHelp_, [this] { helpMenu_->mnuHelp_Click(state_, *this); });
    On_Command(mnuAbout_, [this] { helpMenu_->mnuAbout_Click(state_, *this); });
}

void Tessel::On_Command(QAction* item, std::function<void()> command) {
    // While a dialog of the game is open modally (Help, About, Best Wins, the Custom dialogs, the end-of-game
    // question), its command is still running: a second command would act under it, or show the same dialog
    // again from inside its own event loop.
    connect(item, &QAction::triggered, this, [this, command = std::move(command)] {
        if (QApplication::activeModalWidget() != nullptr) return;
        command();
        // A new game may have been dealt and played into: the ring shows whether the board takes picks now.
        boardView_->Show_Gate();
    });
}

bool Tessel::Board_Has_The_Keys(const QObject* window) const {
    // A menu or a dialog open takes the keys itself, though the board keeps the focus in this window.
    return window == windowHandle() && focusWidget() == boardView_ && QApplication::activePopupWidget() == nullptr &&
           QApplication::activeModalWidget() == nullptr;
}

void Tessel::Load() {
    bestWins_->Load_Best_Wins();
    const Settings kept = settings_.Open(User_Config_Folder());
    customDialogs_->Offer_Custom_Board(kept.equals, kept.couples);
    zoomCell_ = kept.cellPixels;
    keptCell_ = kept.cellPixels;
    startShape_ = kept.window;
    keptShape_ = kept.window;
    // The window stays hidden until the first game has sized it.
    Set_Kept_Values(state_, *this, kept);
    // The icon's pictures are decoded and handed to the window system once the window is on its way to the screen:
    // some 4.5 million instructions (a twentieth of the start) that the window's first frame does not need.
    QTimer::singleShot(0, this, [this] { setWindowIcon(Program_Icon()); });
    Play_New_Game(game_);
    boardView_->Show_Gate();
}

void Tessel::Set_Counter(Player who, int sets) {
    (who == Player::Human ? humCounter_ : pcCounter_)->Show_Sets(sets);
    // The counters follow the cards of a set taken at once.
    boardReading_->Announce_Changes();
}

void Tessel::Set_Bar_Range(Player who, int maximum) {
    QProgressBar* bar = who == Player::Human ? humBar_ : pcBar_;
    bar->setRange(0, maximum);
    Set_Bar(who, 0);
}

void Tessel::Set_Bar(Player who, int value) {
    QProgressBar* bar = who == Player::Human ? humBar_ : pcBar_;
    bar->setValue(value);
    // The bar skips repainting steps narrower than the style's chunk, so the
    // first set of 32 would not show; every set must.
    bar->update();
}

void Tessel::Set_Label_Colour(Player who, LabelColour colour) {
    QLabel* label = who == Player::Human ? humLab_ : pcLab_;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour == LabelColour::Red ? QColor(255, 0, 0) : QColor(0, 0, 0));
    label->setPalette(palette);
    // The red is not told: each turn change is news the game tells once (Announce), where a pair of labels would
    // tell it twice, and again from every turn that unwinds.
}

QString Tessel::Flip_Time_Text(int item) {
    // The key's & before the first of its digits; the seconds' text is ASCII.
    QString digits = QString::fromStdString(Flip_Time_Digits(item));
    digits.insert(digits.indexOf(QLatin1Char(Flip_Time_Key(item))), QLatin1Char('&'));
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    //: A flip time of whole seconds on the Flip Time menu; %1 is the number with its access key (&1), as the
    //: program writes it.
    if (point < 0) return tr("%1 Sec").arg(digits);
    //: A flip time with a fraction on the Flip Time menu: %1 the whole seconds, %2 the fraction (0.75 is %1 = 0,
    //: %2 = 75), one of them with the access key (&5), as the program writes them; write your language's decimal
    //: mark between them.
    return tr("%1.%2 Sec").arg(digits.left(point), digits.mid(point + 1));
}

void Tessel::Set_Time_Check(int item, bool checked) {
    if (item < 1 || item > static_cast<int>(kFlipTimes.size())) return;
    timeChecked_[static_cast<std::size_t>(item)] = checked;
    mnutime_[static_cast<std::size_t>(item)]->setChecked(checked);
}

void Tessel::Show_Piece(int col, int row, int cell, int slot) {
    FaceSlot* shown = faceSlots_.at(static_cast<std::size_t>(slot));
    const int image = Face_Image(state_.Board.at(static_cast<std::size_t>(cell)).Face);
    shown->setGeometry(boardView_->Slot_Geometry(col, row));
    shown->Set_Face(Face_Picture(image), image, cell);
    shown->raise();
    shown->show();
    focusRing_->raise();
    boardReading_->Announce_Changes();
}

void Tessel::Hide_Piece(int slot) {
    faceSlots_.at(static_cast<std::size_t>(slot))->hide();
    boardReading_->Announce_Changes();
}

void Tessel::Hide_All_Slots() {
    for (int k = 0; k <= 10; ++k) faceSlots_[static_cast<std::size_t>(k)]->hide();
}

void Tessel::Refresh_Board() {
    boardView_->repaint();
    // Only a deal refreshes the board.
    boardReading_->Announce_New_Board();
}

void Tessel::Set_Board_Drawn(bool drawn) { boardView_->BoardDrawn = drawn ? kFlagTrue : kFlagFalse; }

void Tessel::Place_Field(int rows, int cols) {
    layoutRows_ = rows;
    layoutCols_ = cols;
    const FieldLayout f = Field_Layout(rows, cols);
    // As wide as the board, or as the menu bar's titles where a language needs more room for them than a narrow
    // board gives: the bar would hide the last titles behind its extension button. The board then keeps its size
    // and its place at the left, where it lies in every language, with the window's grey beside it.
    int width = std::max(f.client.width(), menuBar()->sizeHint().width());
    // At Match Me the title is the one place that shows the computer's memory: it must not be cut off. The same
    // room as the window's title bar takes beside the text for its icon and buttons; other levels keep the width
    // of their board.
    if (matchMeCards_ > 0) {
        QFont bold = QGuiApplication::font();
        bold.setBold(true);
        width = std::max(width, QFontMetrics(bold).horizontalAdvance(windowTitle()) + kTitleBarRoom);
    }
    // The actual size is the smallest the window takes: the player may make it larger, never smaller. The game's
    // own size comes first, so that the new smallest size never resizes the window on its way to it.
    smallestClient_ = QSize(width, f.client.height());
    placing_ = true;
    setMinimumSize(0, 0);
    // A maximized or full-screen window keeps its size and place; the new board fills it.
    const bool normal = Shape() == WindowShape::Normal;
    if (normal) Size_For_Cell(zoomCell_);
    setMinimumSize(width, f.client.height() + Menu_Height(width));
    if (normal) {
        // Back to the same place at every new game, wherever the user moved it, as far as a grown window fits.
        Place_On_Screen(*this, 12, 10);
        Keep_On_Screen();
    }
    placing_ = false;
    Lay_Out_Client();
}

int Tessel::Menu_Height(int width) const {
    const int height = menuBar()->heightForWidth(width);
    return height > 0 ? height : menuBar()->sizeHint().height();
}

WindowShape Tessel::Shape() const {
    if (isFullScreen()) return WindowShape::FullScreen;
    if (isMaximized()) return WindowShape::Maximized;
    return WindowShape::Normal;
}

int Tessel::Cell_Fitting_Screen(int cell) const {
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown || layoutRows_ <= 0 || layoutCols_ <= 0) return std::max(cell, kCellPixels);
    // The window's frame, as the desktop draws it once the window is on screen; the menu bar on top.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    const QSize room = shown->availableGeometry().size() - frame - QSize(0, Menu_Height(smallestClient_.width()));
    return std::min(std::max(cell, kCellPixels),
                    Largest_Cell_Within(layoutRows_, layoutCols_, room, smallestClient_, std::max(cell, kCellPixels)));
}

void Tessel::Size_For_Cell(int cell) {
    const QSize client = Client_For_Cell(layoutRows_, layoutCols_, Cell_Fitting_Screen(cell), smallestClient_);
    askedSize_ = QSize(client.width(), client.height() + Menu_Height(client.width()));
    // On Wayland the compositor has the last word on a window's size, and one that keeps a floating window's size
    // (sway) answers a request for a smaller one with the old size unless the window may not be larger. So there
    // the window holds its largest size at what it asks for for a second, long enough for the compositor's answer;
    // Qt takes the size at once, before that answer, so the hold cannot end when the size is reached. An X window
    // manager and the offscreen screen give the size asked for.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && isVisible()) {
        setMaximumSize(askedSize_.expandedTo(minimumSize()));
        sizeHold_->start();
    }
    resize(askedSize_);
}

void Tessel::Lift_Size_Hold() {
    sizeHold_->stop();
    if (maximumSize() == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) return;
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Tessel::Keep_On_Screen() {
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown || Shape() != WindowShape::Normal) return;
    const QRect area = shown->availableGeometry();
    const QRect frame = frameGeometry();
    QPoint to = frame.topLeft();
    if (frame.right() > area.right()) to.setX(std::max(area.left(), area.right() - frame.width() + 1));
    if (frame.bottom() > area.bottom()) to.setY(std::max(area.top(), area.bottom() - frame.height() + 1));
    if (to != frame.topLeft()) move(to);
}

void Tessel::Lay_Out_Client() {
    if (layoutRows_ <= 0 || layoutCols_ <= 0 || isMinimized()) return;
    const FieldLayout layout = Field_Layout(layoutRows_, layoutCols_, client_->size(), smallestClient_);
    boardView_->setGeometry(layout.board);

    const QFont font = Status_Font(layout.statusScale);
    for (QWidget* text : {static_cast<QWidget*>(humLab_), static_cast<QWidget*>(humCounter_),
                          static_cast<QWidget*>(pcLab_), static_cast<QWidget*>(pcCounter_)}) {
        if (text->font() != font) text->setFont(font);
    }
    humLab_->setGeometry(layout.humLab);
    humCounter_->setGeometry(layout.humCounter);
    humBar_->setGeometry(layout.humBar);
    pcLab_->setGeometry(layout.pcLab);
    pcCounter_->setGeometry(layout.pcCounter);
    pcBar_->setGeometry(layout.pcBar);
    // The board decides the width: a longer caption moves its counter and takes the room from the bars; right to
    // left, the row is mirrored. The board itself is drawn alike in every language (BoardReading::Reading_Col).
    Fit_To_Texts(*client_, {humLab_, humCounter_, humBar_, pcLab_, pcCounter_, pcBar_}, FitWidth::Fixed);

    // Cards face up during a wait keep their cells at the new size.
    for (FaceSlot* slot : faceSlots_) {
        if (slot->isHidden() || slot->Cell() < 1) continue;
        const int col = (slot->Cell() - 1) % layoutCols_ + 1;
        const int row = (slot->Cell() - 1) / layoutCols_ + 1;
        slot->setGeometry(boardView_->Slot_Geometry(col, row));
        slot->Set_Face(Face_Picture(slot->Image()), slot->Image(), slot->Cell());
    }
}

void Tessel::Note_Players_Size() {
    // A normal window of another size than the game last gave it was sized by the player (or by a desktop that
    // tiles its windows): its cells are the zoom now, for the next board and the next start.
    if (placing_ || !isVisible() || Shape() != WindowShape::Normal || askedSize_.isEmpty() || size() == askedSize_) {
        return;
    }
    askedSize_ = size();
    if (Cell_Pixels() == zoomCell_) return;
    zoomCell_ = Cell_Pixels();
    Keep_Window_Later();
}

const QPixmap& Tessel::Face_Picture(int image) {
    const int cell = boardView_->Cell_Pixels();
    const qreal ratio = devicePixelRatioF();
    if (cell != facePicturesCell_ || ratio != facePicturesRatio_) {
        facePictures_.clear();
        facePicturesCell_ = cell;
        facePicturesRatio_ = ratio;
    }
    // No more than a turn's cards are up at once: a few pictures kept, not all 55 at a full screen's size.
    if (facePictures_.size() >= faceSlots_.size() && facePictures_.count(image) == 0) facePictures_.clear();
    auto [at, added] = facePictures_.try_emplace(image);
    if (added) at->second = Face_Pixmap(image, ratio, cell);
    return at->second;
}

void Tessel::Zoom_To(int cell) {
    if (isFullScreen() || isMaximized()) showNormal();
    zoomCell_ = Cell_Fitting_Screen(cell);
    Size_For_Cell(zoomCell_);
    Keep_On_Screen();
    Keep_Window_Later();
}

int Tessel::Cell_Pixels() const { return boardView_->Cell_Pixels(); }

void Tessel::Zoom_In() { Zoom_To(Zoom_In_Cell(Cell_Pixels())); }

void Tessel::Zoom_Out() { Zoom_To(Zoom_Out_Cell(Cell_Pixels())); }

void Tessel::Actual_Size() { Zoom_To(kCellPixels); }

void Tessel::Toggle_Full_Screen() {
    Lift_Size_Hold();
    if (isFullScreen()) {
        if (maximizedBeforeFullScreen_) {
            showMaximized();
        } else {
            showNormal();
        }
    } else {
        maximizedBeforeFullScreen_ = isMaximized();
        showFullScreen();
    }
    mnuFullScreen_->setChecked(isFullScreen());
    Keep_Window_Later();
}

void Tessel::Keep_Window_Later() { keepWindowTimer_->start(); }

void Tessel::Keep_Window_Now() {
    keepWindowTimer_->stop();
    const WindowShape shape = Shape();
    if (zoomCell_ == keptCell_ && shape == keptShape_) return;
    keptCell_ = zoomCell_;
    keptShape_ = shape;
    settings_.Window_Changed(zoomCell_, shape);
}

void Tessel::Resize() {
    if (freezeSize_ || isMinimized() || laying_out_) return;
    // Raising a size below the minimum stops here; the resize that follows runs
    // this handler again, at once for a visible window, at the show otherwise,
    // so a hidden window runs it now itself.
    const QSize outer = frameGeometry().size();
    if (outer.width() < Twips(2000)) {
        setMinimumWidth(Twips(2000));
        resize(Twips(2000), height());
        if (!isVisible()) Resize();
        return;
    }
    if (outer.height() < Twips(2000)) {
        setMinimumHeight(Twips(2000));
        resize(width(), Twips(2000));
        // The board keeps its place at the top and the room is left below it, at this smallest size too.
        smallestClient_.setHeight(std::max(smallestClient_.height(), Twips(2000) - Menu_Height(width())));
        if (!isVisible()) Resize();
        return;
    }
    // The client area holds whole cells, so a window raised to the minimum keeps the board at its cells and
    // leaves the extra space below.
    Lay_Out_Client();
    // Showing delivers the window's first resize event, which lands here again.
    laying_out_ = true;
    Show_Painted();
    laying_out_ = false;
}

void Tessel::Show_Painted() {
    if (isVisible()) return;
    // The first start opens the window as the player last had it.
    switch (startShape_) {
    case WindowShape::Maximized: showMaximized(); break;
    case WindowShape::FullScreen: showFullScreen(); break;
    case WindowShape::Normal: show(); break;
    }
    mnuFullScreen_->setChecked(isFullScreen());
    windowHandle()->installEventFilter(this);
    // The board is refreshed and the computer may play its first turn right
    // after this; both need a window the display has mapped, or the refresh
    // paints nothing and the turn plays on a blank screen. Only the program's
    // own start comes here, before any input can be waiting.
    QElapsedTimer waited;
    waited.start();
    while (!(windowHandle() && windowHandle()->isExposed()) && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

void Tessel::Show_Match_Me_Memory(int cards) {
    // Every change of the memory's text passes here, and only here: whatever else should tell the player of it (a
    // screen reader's announcement of the new title) belongs beside the title.
    matchMeCards_ = cards;
    // The number first: a title bar too narrow for the whole title cuts its end or its middle, and the number is
    // what the player looks for there.
    //: The window's title at Match Me: how many cards the computer keeps in mind in this game, then the level's
    //: name. Keep the number at the start: a narrow title bar cuts the end or the middle of a title.
    setWindowTitle(cards > 0 ? tr("%n card(s) in mind – Match Me", nullptr, cards) : tr("Tessel"));
}

void Tessel::Set_Pointer(int shape) {
    if (shape == pointer_) return;
    const bool wasBusy = pointer_ != PointerShape::Default;
    pointer_ = shape;
    boardView_->Show_Gate();
    if (shape == PointerShape::Default) {
        if (wasBusy) QApplication::restoreOverrideCursor();
        return;
    }
    const QCursor cursor(shape == PointerShape::Hourglass ? Qt::WaitCursor : Qt::ForbiddenCursor);
    if (wasBusy) {
        QApplication::changeOverrideCursor(cursor);
    } else {
        QApplication::setOverrideCursor(cursor);
    }
}

void Tessel::Pump_Events() {
    // The user's closing turn has no call of its own: its first pump shows that the board takes no pick.
    boardView_->Show_Gate();
    // What was held during the waits came first, so it is handled first.
    heldInput_.Release();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Tessel::Sleep(int milliseconds) {
    // A pause that follows the last one closely goes on from where that one
    // ended, so the work between the pauses of a turn (pumps, putting the
    // picture on screen) does not add up over the turn; after a longer gap,
    // such as the user's next click, the pause counts from now.
    constexpr qint64 kSameTimelineMs = 50;
    if (!paceClock_.isValid()) paceClock_.start();
    const qint64 now = paceClock_.elapsed();
    const bool goesOn = paceDeadline_ >= 0 && now - paceDeadline_ < kSameTimelineMs;
    paceDeadline_ = (goesOn ? paceDeadline_ : now) + milliseconds;
    // The window stays alive during the wait: it repaints, answers the window
    // manager and obeys the close box. The user's input waits for the game.
    const HeldInput::Wait wait(heldInput_);
    boardView_->Show_Gate();
    // A slot just shown or hidden, and the ring's look, are put on screen before the wait begins.
    // Showing a widget asks for its paint in two steps (UpdateLater, which
    // then posts UpdateRequest); hiding one takes the second step only.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const qint64 left = paceDeadline_ - paceClock_.elapsed();
    if (left <= 0) return;
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    end.start(static_cast<int>(left));
    loop.exec();
}

void Tessel::Announce(const Announcement& news) { announcer_->Announce(News_Text(news, *boardReading_)); }

void Tessel::Tell_Score() {
    // Each counter's own words, "You: 3 sets. Me: 4 sets.", so the score sounds as the counters read.
    announcer_->Announce(QStringLiteral("%1. %2.").arg(humCounter_->Reading(), pcCounter_->Reading()));
}

bool Tessel::Is_Score_Key(const QKeyEvent& key) {
    return key.key() == kScoreKey && key.modifiers() == Qt::NoModifier;
}

bool Tessel::Ask_Yes_No(const std::string& text, const std::string& title) {
    if (asker_) return asker_(text, title);
    QMessageBox box(this);
    box.setIcon(QMessageBox::NoIcon);
    // The logic's English words are the keys of their translations (core/LogicText.h).
    const QByteArray context(kLogicTextContext.data(), static_cast<qsizetype>(kLogicTextContext.size()));
    box.setWindowTitle(QCoreApplication::translate(context.constData(), title.c_str()));
    // Plain text keeps the leading blanks of the question.
    box.setTextFormat(Qt::PlainText);
    box.setText(QCoreApplication::translate(context.constData(), text.c_str()));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // The game's own words on the buttons, so the question speaks the game's language whether or not Qt's
    // translations are installed, and the pseudo-languages reach them too.
    box.button(QMessageBox::Yes)->setText(tr("&Yes"));
    box.button(QMessageBox::No)->setText(tr("&No"));
    box.setDefaultButton(QMessageBox::Yes);
    const bool yes = box.exec() == QMessageBox::Yes;
    // The question took the keys as it opened. As it closes a desktop's window manager gives them back to this
    // window, but on a display without one nobody does: the keys of the next game, and the screen reader that
    // follows the board's cell, would reach nothing. The X server drops a request stamped earlier than the
    // question's window went, and the toolkit stamps it with the last event it saw (the answer's key, say): it is
    // asked again once that request's own answer has brought a later stamp, from the next turn of events, which
    // the computer's turn also runs.
    activateWindow();
    QTimer::singleShot(0, this, [this] {
        if (!isActiveWindow()) activateWindow();
    });
    return yes;
}

void Tessel::Quit_Game() {
    // A resize not yet settled is the window's last size all the same.
    if (keepWindowTimer_->isActive()) Keep_Window_Now();
    // Results are written when a game ends; only what another game's lock kept out is left, and what still cannot
    // be written is said rather than lost without a word.
    // (A line for the log, as the system's own are: not translated.)
    if (!settings_.Save_Unsaved()) {
        std::fprintf(stderr, "tessel: the settings changed could not be written to %s\n",
                     settings_.Path().value_or(SettingsFile::kFileName).c_str());
    }
    if (!bestWins_->Save_Unsaved()) {
        std::fprintf(stderr, "tessel: the Best Wins changed could not be written to %s\n",
                     QDir(bestWins_->Folder()).filePath(QStringLiteral("tessel.dat")).toLocal8Bit().constData());
    }
    if (quitter_) quitter_();
    // Ending without unwinding leaves no handler of a running turn to continue.
    std::fflush(nullptr);
    std::_Exit(0);
}

void Tessel::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Resize();
}

void Tessel::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        Resize();
        if (!isMinimized()) {
            boardView_->update();
            mnuFullScreen_->setChecked(isFullScreen());
            // Maximized or full screen by the desktop's own commands too: the next start opens so.
            if (isVisible()) Keep_Window_Later();
        }
    }
}

bool Tessel::eventFilter(QObject* watched, QEvent* event) {
    // Qt would show the window's last picture again, which after a deal is
    // the plain grid; the board draws by state from then on.
    if (watched == windowHandle() && event->type() == QEvent::Expose) boardView_->update();
    if (watched == client_ && event->type() == QEvent::Resize) {
        Lay_Out_Client();
        Note_Players_Size();
    }
    if (event->type() == QEvent::MouseButtonPress && watched != windowHandle()) boardView_->Mouse_Used();
    return QMainWindow::eventFilter(watched, event);
}

void Tessel::closeEvent(QCloseEvent* event) {
    event->accept();
    Quit_Game();
}

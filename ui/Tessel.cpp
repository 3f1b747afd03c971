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
#include <QProgressBar>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <algorithm>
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

namespace {

// "MS Sans Serif" 8.25 point bold does not exist here; DejaVu Sans, which the
// set-up installs, at 10 pixels keeps "You:" clear of the counter beside it
// and every counter's digits inside their boxes.
QFont Status_Font() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setBold(true);
    return font;
}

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
    // No sizing frame and no maximize button: only the game sets the size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    Set_Background(*this, QPalette::Window);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);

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
    //: How long a card stays face up; the access key is on a digit.
    const std::array<QString, 6> times{QString(), tr("0.&5 Sec"), tr("0.&75 Sec"), tr("&1 Sec"), tr("&2 Sec"),
                                       tr("&3 Sec")};
    for (int i = 1; i <= 5; ++i) {
        QAction* item = Add_Item(flip, QStringLiteral("mnutime%1").arg(i).toLatin1().constData(), times[i]);
        item->setCheckable(true);
        // Qt has already toggled the item's mark when this runs; the mark goes
        // back to what the game set, and only the command moves it, through
        // Set_Time_Check. So a choice ignored while busy leaves it in place.
        connect(item, &QAction::triggered, this, [this, i] { mnutime_[i]->setChecked(timeChecked_[i]); });
        On_Command(item, [this, i] { mnutime_Click(game_, i); });
        mnutime_[i] = item;
    }
    Set_Time_Check(3, true);

    Add_Separator(game, "mnuLine1");
    //: The level whose computer keeps as many cards in mind as makes the game close for the player.
    const QString matchMe = tr("&Match Me");
    const std::array<QString, 6> levels{QString(), tr("&Beginner"), tr("&Intermediate"), tr("&Expert"),
                                        tr("&Custom"), matchMe};
    for (int i = 1; i <= 5; ++i) {
        mnuPlyLevel_[i] = Add_Item(game, QStringLiteral("mnuPlyLevel%1").arg(i).toLatin1().constData(), levels[i]);
        On_Command(mnuPlyLevel_[i], [this, i] { mnuPlyLevel_Click(game_, *customDialogs_, i); });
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
    // Best Wins lives beside the program and is named by its bare file name.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    bestWins_->Load_Best_Wins();
    const Settings kept = settings_.Open(User_Config_Folder());
    customDialogs_->Offer_Custom_Board(kept.equals, kept.couples);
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

void Tessel::Set_Time_Check(int item, bool checked) {
    if (item < 1 || item > 5) return;
    timeChecked_[static_cast<std::size_t>(item)] = checked;
    mnutime_[static_cast<std::size_t>(item)]->setChecked(checked);
}

void Tessel::Show_Piece(int col, int row, int cell, int slot) {
    FaceSlot* shown = faceSlots_.at(static_cast<std::size_t>(slot));
    shown->Set_Face(Face_Image(state_.Board.at(static_cast<std::size_t>(cell)).Face), cell);
    shown->setGeometry(Slot_Rect(col, row));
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
    const FieldLayout f = Field_Layout(rows, cols);
    client_->setFixedSize(f.client);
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
    const int menuHeight = menuBar()->heightForWidth(width);
    setFixedSize(width, f.client.height() + (menuHeight > 0 ? menuHeight : menuBar()->sizeHint().height()));
    // Back to the same place at every new game, wherever the user moved it.
    Place_On_Screen(*this, 12, 10);

    humLab_->setGeometry(f.humLab);
    humCounter_->setGeometry(f.humCounter);
    humBar_->setGeometry(f.humBar);
    pcLab_->setGeometry(f.pcLab);
    pcCounter_->setGeometry(f.pcCounter);
    pcBar_->setGeometry(f.pcBar);
    // The board decides the width: a longer caption moves its counter and takes the room from the bars; right to
    // left, the row is mirrored. The board itself is drawn alike in every language (BoardReading::Reading_Col).
    Fit_To_Texts(*client_, {humLab_, humCounter_, humBar_, pcLab_, pcCounter_, pcBar_}, FitWidth::Fixed);
}

void Tessel::Resize() {
    if (freezeSize_ || isMinimized() || laying_out_) return;
    // Raising a size below the minimum stops here; the resize that follows runs
    // this handler again, at once for a visible window, at the show otherwise,
    // so a hidden window runs it now itself.
    const QSize outer = frameGeometry().size();
    if (outer.width() < Twips(2000)) {
        setFixedWidth(Twips(2000));
        if (!isVisible()) Resize();
        return;
    }
    if (outer.height() < Twips(2000)) {
        setFixedHeight(Twips(2000));
        if (!isVisible()) Resize();
        return;
    }
    // The client area holds its own size, so a window raised to the minimum
    // keeps the board at whole cells and leaves the extra space below.
    const QSize client = client_->size();
    boardView_->setGeometry(0, 0, client.width(), client.height() - kStatusStripPixels);
    // Showing delivers the window's first resize event, which lands here again.
    laying_out_ = true;
    Show_Painted();
    laying_out_ = false;
}

void Tessel::Show_Painted() {
    if (isVisible()) return;
    show();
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
    return box.exec() == QMessageBox::Yes;
}

void Tessel::Quit_Game() {
    if (quitter_) quitter_();
    // Results are written when a game ends, so nothing is left to save; ending
    // without unwinding leaves no handler of a running turn to continue.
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
        if (!isMinimized()) boardView_->update();
    }
}

bool Tessel::eventFilter(QObject* watched, QEvent* event) {
    // Qt would show the window's last picture again, which after a deal is
    // the plain grid; the board draws by state from then on.
    if (watched == windowHandle() && event->type() == QEvent::Expose) boardView_->update();
    if (event->type() == QEvent::MouseButtonPress && watched != windowHandle()) boardView_->Mouse_Used();
    return QMainWindow::eventFilter(watched, event);
}

void Tessel::closeEvent(QCloseEvent* event) {
    event->accept();
    Quit_Game();
}

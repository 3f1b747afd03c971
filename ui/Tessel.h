// The main window: the game's window surface, its menus and status row; it wires the game and holds no rules.
// A turn runs inside the handler of the click that began it, waiting in nested event loops: docs/architecture.md.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/Game.h"
#include "core/GameState.h"
#include "core/WindowSurface.h"
#include "dialogs/DialogKeeper.h"
#include "opponent/PCPlayer.h"
#include "settings/SettingsFile.h"
#include "ui/HeldInput.h"

class Announcer;
class BestWinsService;
class BoardReading;
class BoardView;
class CustomFieldDialogsQt;
class FaceSlot;
class FocusRing;
class HelpMenu;
class MatchMeHistory;
class QAction;
class QKeyEvent;
class QLabel;
class QProgressBar;
class RandomSource;
class SetsCounter;

class Tessel final : public QMainWindow, public WindowSurface {
    // Its texts are translated in the context "Tessel".
    Q_DECLARE_TR_FUNCTIONS(Tessel)

public:
    // The end-of-game question; true for Yes.
    using Asker = std::function<bool(const std::string& text, const std::string& title)>;
    // Ends the program; must not return (tests throw from it).
    using Quitter = std::function<void()>;

    // random: the game's chance; null takes the window's own clock-seeded source.
    explicit Tessel(RandomSource* random = nullptr);
    ~Tessel() override;

    // The Load handler, run once at start: works in the program's directory, reads Best Wins and the settings
    // kept in the user's configuration folder (as the environment names it now), sets the level and flip time
    // they hold (Beginner and 1 s on a first run) and starts the first game, which shows the window (and, when the
    // computer begins, plays its turn). Before it runs, the window keeps no settings.
    void Load();

    Game& Game_Bundle() { return game_; }
    GameState& State() { return state_; }

    // Menu items: flip time 1..5 (mnutime), level 1..5 (mnuPlyLevel, 5 Match Me), Match Me History, Help Topics,
    // About Tessel.
    QAction* Time_Item(int item) const { return mnutime_.at(static_cast<std::size_t>(item)); }
    QAction* Level_Item(int level) const { return mnuPlyLevel_.at(static_cast<std::size_t>(level)); }
    QAction* Match_Me_Item() const { return mnuMatchMe_; }
    QAction* Help_Item() const { return mnuHelp_; }
    QAction* About_Item() const { return mnuAbout_; }

    // Stand-ins for the modal question and for ending the process.
    void Set_Asker(Asker asker) { asker_ = std::move(asker); }
    void Set_Quitter(Quitter quitter) { quitter_ = std::move(quitter); }

    // WindowSurface
    void Set_Counter(Player who, int sets) override;
    void Set_Bar_Range(Player who, int maximum) override;
    void Set_Bar(Player who, int value) override;
    void Set_Label_Colour(Player who, LabelColour colour) override;
    void Set_Time_Check(int item, bool checked) override;
    void Show_Piece(int col, int row, int cell, int slot) override;
    void Hide_Piece(int slot) override;
    void Hide_All_Slots() override;
    void Refresh_Board() override;
    void Set_Board_Drawn(bool drawn) override;
    void Place_Field(int rows, int cols) override;
    void Resize() override;
    void Set_Freeze_Size(bool frozen) override { freezeSize_ = frozen; }
    int Pointer() const override { return pointer_; }
    void Set_Pointer(int shape) override;
    void Pump_Events() override;
    void Sleep(int milliseconds) override;
    void Announce(const Announcement& news) override;
    bool Ask_Yes_No(const std::string& text, const std::string& title) override;
    [[noreturn]] void Quit_Game() override;
    // The window's title: "Tessel", or at Match Me the computer's memory. The one place that says it.
    void Show_Match_Me_Memory(int cards) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The board keeps no picture of its own: whenever the window is uncovered,
    // the board is painted anew by the cells' states. A press on a face-up
    // slot hides the keyboard's ring as a press on the board does.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The close box ends the program at any time, busy or not: nothing is unsaved.
    void closeEvent(QCloseEvent* event) override;

private:
    void Build_Status_Row();
    void Build_Menus();
    // Runs the command when the item is chosen, unless a modal window is open.
    void On_Command(QAction* item, std::function<void()> command);
    // Tells a screen reader both counters, as they read (the score key).
    void Tell_Score();
    static bool Is_Score_Key(const QKeyEvent& key);
    // Whether a key coming to that window goes to the board.
    bool Board_Has_The_Keys(const QObject* window) const;
    void Show_Painted();

    GameState state_;
    std::unique_ptr<RandomSource> ownRandom_;
    RandomSource& random_;
    std::unique_ptr<BestWinsService> bestWins_;
    PCPlayer pc_;
    SettingsFile settings_;
    Game game_;
    // The Custom level's dialogs and the Help menu's windows, kept as windows of this one.
    std::unique_ptr<CustomFieldDialogsQt> customDialogs_;
    std::unique_ptr<HelpMenu> helpMenu_;
    std::unique_ptr<DialogKeeper<MatchMeHistory>> matchMeHistory_;

    // Each control's object name, by which the tests find it, follows in a comment.
    QWidget* client_ = nullptr;              // client
    BoardView* boardView_ = nullptr;         // PieceUp
    // The board as a screen reader hears it; a child of the board picture.
    BoardReading* boardReading_ = nullptr;
    std::array<FaceSlot*, 12> faceSlots_{};  // Mould0..Mould11, the face-up slots
    FocusRing* focusRing_ = nullptr;         // FocusRing
    QLabel* humLab_ = nullptr;               // HumLab: "You:"
    SetsCounter* humCounter_ = nullptr;      // HumPerC: the user's sets
    QProgressBar* humBar_ = nullptr;         // SpielerBar
    QLabel* pcLab_ = nullptr;                // PCLab: "Me:"
    SetsCounter* pcCounter_ = nullptr;       // PCPerC: the computer's sets
    QProgressBar* pcBar_ = nullptr;          // PCBar
    // The game's news for a screen reader: a status bar without a size, drawing nothing.
    Announcer* announcer_ = nullptr;         // Announcer

    std::array<QAction*, 6> mnutime_{};      // 1..5
    std::array<bool, 6> timeChecked_{};      // what the game last set on mnutime(1..5)
    std::array<QAction*, 6> mnuPlyLevel_{};  // 1..5
    QAction* mnuMatchMe_ = nullptr;          // the Match Me window
    // The memory the title shows, 0 for none: at Match Me the window is as wide as that title needs.
    int matchMeCards_ = 0;
    QAction* mnuHelp_ = nullptr;
    QAction* mnuAbout_ = nullptr;

    // The user's input that arrives during a wait, for the next pump or the return to the event loop.
    HeldInput heldInput_;
    int pointer_ = PointerShape::Default;
    // FreezeSize: set by the game around its own layout, so that the resize handler stays idle.
    bool freezeSize_ = false;
    bool laying_out_ = false;
    Asker asker_;
    // The turn's timeline: when the last pause ends, on a clock running since start.
    QElapsedTimer paceClock_;
    qint64 paceDeadline_ = -1;
    Quitter quitter_;
};

// The main window: the game's window surface, its menus and status row; it wires the game and holds no rules.
// A turn runs inside the handler of the click that began it, waiting in nested event loops: docs/architecture.md.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/FlipTimes.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "core/Levels.h"
#include "core/WindowSurface.h"
#include "dialogs/DialogKeeper.h"
#include "opponent/PCPlayer.h"
#include "settings/SettingsFile.h"
#include "ui/FieldLayout.h"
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
class QTimer;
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

    // The Load handler, run once at start: reads Best Wins (beside the program, by its full path) and the settings
    // kept in the user's configuration folder (as the environment names it now), sets the level and flip time
    // they hold (Beginner and 1 s on a first run) and starts the first game, which shows the window (and, when the
    // computer begins, plays its turn). Before it runs, the window keeps no settings.
    void Load();

    Game& Game_Bundle() { return game_; }
    GameState& State() { return state_; }

    // Menu items: the flip time of these seconds (mnutime, one of kFlipTimes), the level (mnuPlyLevel, one of
    // kLevels), Match Me History, Help Topics, About Tessel.
    QAction* Time_Item(float seconds) const { return mnutime_.at(static_cast<std::size_t>(Flip_Time_Item(seconds))); }
    QAction* Level_Item(int level) const { return mnuPlyLevel_.at(static_cast<std::size_t>(level)); }
    QAction* Match_Me_Item() const { return mnuMatchMe_; }
    QAction* Help_Item() const { return mnuHelp_; }
    QAction* About_Item() const { return mnuAbout_; }

    // The View menu's commands. Each changes the window only, never the game, so each may come at any time.
    // Zoom In and Zoom Out grow and shrink the cells a step, Actual Size gives them their 28 pixels; a maximized
    // or full-screen window becomes a normal one of the size they ask for, within the screen's free area.
    void Zoom_In();
    void Zoom_Out();
    void Actual_Size();
    // F11: full screen, or back to how the window was before it.
    void Toggle_Full_Screen();
    // The side of a board cell as the window shows it now.
    int Cell_Pixels() const;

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
    // The close box ends the program at any time, busy or not: results are saved as they come, and only a save
    // another game's lock kept out is made at the end (Quit_Game).
    void closeEvent(QCloseEvent* event) override;

private:
    void Build_Status_Row();
    void Build_Menus();
    // A Flip Time item's caption in the user's language, with its access key: "0.&5 Sec".
    static QString Flip_Time_Text(int item);
    // Runs the command when the item is chosen, unless a modal window is open.
    void On_Command(QAction* item, std::function<void()> command);
    // Tells a screen reader both counters, as they read (the score key).
    void Tell_Score();
    static bool Is_Score_Key(const QKeyEvent& key);
    // Whether a key coming to that window goes to the board.
    bool Board_Has_The_Keys(const QObject* window) const;
    void Show_Painted();
    // The board, its face-up slots and ring, and the status row, laid out in the client area as it is now.
    void Lay_Out_Client();
    // After a resize: a size the player gave a normal window sets the zoom.
    void Note_Players_Size();
    // A normal window sized for cells of `cell` pixels, or as large as the screen's free area allows.
    void Size_For_Cell(int cell);
    void Lift_Size_Hold();
    // The largest cell up to `cell` whose window fits the screen's free area.
    int Cell_Fitting_Screen(int cell) const;
    // Moves a normal window back inside the screen's free area where it juts out.
    void Keep_On_Screen();
    void Zoom_To(int cell);
    // The menu bar's height for a window of this width.
    int Menu_Height(int width) const;
    // A face's picture for the cells as they are now, drawn once for each face at each cell size and pixel ratio.
    const QPixmap& Face_Picture(int image);
    WindowShape Shape() const;
    // The window's cell size and shape go to the settings file once a resize has settled, and at once on exit.
    void Keep_Window_Later();
    void Keep_Window_Now();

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

    std::array<QAction*, kFlipTimes.size() + 1> mnutime_{};  // 1..kFlipTimes.size()
    std::array<bool, kFlipTimes.size() + 1> timeChecked_{};  // what the game last set on mnutime
    std::array<QAction*, kLevels.size() + 1> mnuPlyLevel_{};  // 1..kLevels.size()
    QAction* mnuMatchMe_ = nullptr;          // the Match Me window
    // The memory the title shows, 0 for none: at Match Me the window is as wide as that title needs.
    int matchMeCards_ = 0;
    QAction* mnuHelp_ = nullptr;
    QAction* mnuAbout_ = nullptr;
    QAction* mnuFullScreen_ = nullptr;

    // The board the window was last laid out for.
    int layoutRows_ = 0;
    int layoutCols_ = 0;
    // The actual size's client area: the window is never smaller.
    QSize smallestClient_;
    // The player's cell size for a normal window: a level whose board would not fit the screen at it takes a
    // smaller one, and the next smaller board has it again.
    int zoomCell_ = kCellPixels;
    // The size the window last gave itself: a normal window of another size was sized by the player.
    QSize askedSize_;
    // While the game sizes the window for a new board: the sizes on the way are the game's, not the player's.
    bool placing_ = false;
    // How the first game shows the window: as the settings file keeps it.
    WindowShape startShape_ = WindowShape::Normal;
    // Whether the window was maximized when it went full screen, so F11 gives it back so.
    bool maximizedBeforeFullScreen_ = false;
    std::map<int, QPixmap> facePictures_;
    int facePicturesCell_ = 0;
    qreal facePicturesRatio_ = 0;
    QTimer* keepWindowTimer_ = nullptr;
    // Runs while the window holds its largest size at the size it asked for (Size_For_Cell).
    QTimer* sizeHold_ = nullptr;
    // What the settings file holds of the window, so that an unchanged window writes nothing.
    int keptCell_ = kCellPixels;
    WindowShape keptShape_ = WindowShape::Normal;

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

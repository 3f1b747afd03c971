// Owns the Best Wins table, its dialog's lifetime and where tessel.dat lives; the main window holds one.
#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "core/BestWinsUpdater.h"
#include "records/BestWinsTable.h"

class BestWins;
class BestWinsDiskFile;
class BestWinsKeeper;
class QWidget;
class WindowSurface;
struct GameState;

class BestWinsService final : public BestWinsUpdater {
public:
    // tessel.dat goes beside the program, or to the user's data folder if that cannot be written
    // (see Best_Wins_Place).
    BestWinsService(const GameState& state, const WindowSurface& surface, QWidget* parent);
    // tessel.dat goes into this folder, whatever it is.
    BestWinsService(const GameState& state, const WindowSurface& surface, QWidget* parent, const QString& folder);
    ~BestWinsService() override;
    BestWinsService(const BestWinsService&) = delete;
    BestWinsService& operator=(const BestWinsService&) = delete;

    void Load_Best_Wins();                    // at startup; decides the file's folder once
    void Update_Best_Wins(int pct) override;  // end of game
    void mnuBest_Click();                     // does nothing unless May_Command(state, surface)
    // Writes this run's changes that no save could write yet. True when none is left.
    bool Save_Unsaved();

    // The folder of tessel.dat; empty until Load_Best_Wins has decided it.
    QString Folder() const { return folder_; }
    // The table as this run last saw it: filled by Load_Best_Wins, looked up again in the file by
    // Update_Best_Wins and mnuBest_Click, with this run's changes.
    BestWinsTable& Table();

private:
    class Holder;
    // The file and the rules on it, made at the first use, when the file's folder is decided.
    BestWinsKeeper& Keeper();

    const GameState& state_;  // read for the level and whether a command may run
    const WindowSurface& surface_;
    std::unique_ptr<Holder> dialog_;
    QString folder_;
    std::unique_ptr<BestWinsDiskFile> file_;
    std::unique_ptr<BestWinsKeeper> keeper_;
};

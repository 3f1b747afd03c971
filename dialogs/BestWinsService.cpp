/*
 * Builds the Best Wins machinery on first use. The first call that needs the keeper picks
 * tessel.dat's location, wraps it in a disk file and ties a keeper to the game state, the window
 * surface, the dialog holder and that file. Each public action then forwards to that one keeper.
 */
#include "dialogs/BestWinsService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "dialogs/BestWins.h"
#include "dialogs/DialogKeeper.h"
#include "disk/UserFolders.h"
#include "records/BestWinsDiskFile.h"
#include "records/BestWinsRules.h"
#include "records/BestWinsView.h"

class BestWinsService::Holder final : public BestWinsDialogHolder {
public:
    explicit Holder(QWidget* parent) : keeper_(parent) {}
    BestWinsView& Touch() override { return keeper_.Touch(); }

private:
    DialogKeeper<BestWins> keeper_;
};

BestWinsService::BestWinsService(const GameState& state, const WindowSurface& surface, QWidget* parent)
    : BestWinsService(state, surface, parent, QString()) {}

BestWinsService::BestWinsService(const GameState& state, const WindowSurface& surface, QWidget* parent,
                                 const QString& folder)
    : state_(state), surface_(surface), dialog_(std::make_unique<Holder>(parent)), folder_(folder) {}

BestWinsService::~BestWinsService() = default;

BestWinsKeeper& BestWinsService::Keeper() {
    if (!keeper_) {
        // An empty folder_ means the place is chosen from the program folder and the user data
        // folder. folder_ then takes the folder the file ended up in, so later calls reuse it.
        if (folder_.isEmpty()) {
            const std::filesystem::path programDir(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
            const BestWinsPlace place = Best_Wins_Place(programDir, User_Data_Folder());
            folder_ = QFile::decodeName(QByteArray::fromStdString(place.file.parent_path().string()));
            file_ = std::make_unique<BestWinsDiskFile>(place);
        } else {
            const QString path = QDir(folder_).filePath(QStringLiteral("tessel.dat"));
            file_ = std::make_unique<BestWinsDiskFile>(QFile::encodeName(path).toStdString());
        }
        keeper_ = std::make_unique<BestWinsKeeper>(state_, surface_, *dialog_, *file_);
    }
    return *keeper_;
}

void BestWinsService::Load_Best_Wins() { Keeper().Load_Best_Wins(); }

void BestWinsService::Update_Best_Wins(int pct) { Keeper().Update_Best_Wins(pct); }

void BestWinsService::mnuBest_Click() { Keeper().mnuBest_Click(); }

// With no keeper yet, nothing has been loaded or changed, so the call reports true without
// touching the disk.
bool BestWinsService::Save_Unsaved() { return !keeper_ || keeper_->Save_Unsaved(); }

// Asking for the table builds the keeper too, choosing and opening the file if that has not
// happened yet.
BestWinsTable& BestWinsService::Table() { return Keeper().Book().table; }

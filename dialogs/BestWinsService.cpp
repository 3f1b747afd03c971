#include "dialogs/BestWinsService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "dialogs/BestWins.h"
#include "dialogs/BestWinsDialogHolder.h"
#include "dialogs/BestWinsDiskFile.h"
#include "dialogs/BestWinsFolder.h"
#include "dialogs/BestWinsTable.h"

class BestWinsService::Holder final : public BestWinsDialogHolder {
public:
    explicit Holder(QWidget* parent) : parent_(parent) {}
    // A dialog the parent has not already destroyed goes with its holder.
    ~Holder() override { delete dialog_.data(); }

    BestWinsView& Touch() override {
        // Destroyed here rather than when the close box was used: nobody is inside it now.
        if (dialog_ && dialog_->Closed_By_Close_Box()) delete dialog_.data();
        if (!dialog_) dialog_ = new BestWins(parent_);
        return *dialog_;
    }

private:
    QWidget* parent_;
    QPointer<BestWins> dialog_;
};

BestWinsService::BestWinsService(GameState& state, const WindowSurface& surface, QWidget* parent)
    : BestWinsService(state, surface, parent, QString()) {}

BestWinsService::BestWinsService(GameState& state, const WindowSurface& surface, QWidget* parent, const QString& folder)
    : state_(state), surface_(surface), dialog_(std::make_unique<Holder>(parent)), folder_(folder) {}

BestWinsService::~BestWinsService() = default;

BestWinsDiskFile& BestWinsService::File() {
    if (!file_) {
        if (folder_.isEmpty()) {
            folder_ = Best_Wins_Folder(QCoreApplication::applicationDirPath(),
                                       QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        }
        const QString path = QDir(folder_).filePath(QStringLiteral("tessel.dat"));
        file_ = std::make_unique<BestWinsDiskFile>(QFile::encodeName(path).toStdString());
    }
    return *file_;
}

void BestWinsService::Load_Best_Wins() { ::Load_Best_Wins(state_, File()); }

void BestWinsService::Update_Best_Wins(int pct) { ::Update_Best_Wins(state_, *dialog_, File(), pct); }

void BestWinsService::mnuBest_Click() { ::mnuBest_Click(state_, surface_, *dialog_, File()); }

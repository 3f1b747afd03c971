// One whole game played headless to its end, as the game plays it (its flow, the computer player, a simulated user
// who forgets nothing), whose result goes to tessel.dat through the game's own Best Wins keeper on the real disk;
// a record is accepted under the name given. Two of them started side by side show whether both records are kept
// (two_games_test.sh).
// Usage: record_game FOLDER LEVEL NAME SEED READY GO
//   Reads FOLDER/tessel.dat as the game does at its start, makes the file READY, waits for the file GO (at most
//   a minute), plays a game at LEVEL (1..3) and prints "NAME LEVEL PCT SHOWINGS": the share of the sets the user
//   took, and how often the record dialog was shown. Exit status 0 when the game ended by its rules.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "core/BestWinsUpdater.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "core/Levels.h"
#include "flow/GameFlow.h"
#include "opponent/PCPlayer.h"
#include "records/BestWinsDiskFile.h"
#include "records/BestWinsRules.h"
#include "records/BestWinsView.h"
#include "testkit/FakeSurface.h"
#include "testkit/GameInvariants.h"
#include "testkit/RecordingSettings.h"
#include "testkit/RememberingUser.h"
#include "testkit/SeededRandom.h"
#include "testkit/WholeGame.h"

namespace {

namespace fs = std::filesystem;

// The user at the record dialog: types the name into the one box it may edit and presses OK.
class AcceptingDialog final : public BestWinsView, public BestWinsDialogHolder {
public:
    explicit AcceptingDialog(std::string name) : name_(std::move(name)) {}

    BestWinsView& Touch() override { return *this; }
    void Set_Text(int box, const std::string& text) override { text_[box] = text; }
    std::string Text(int box) const override { return text_[box]; }
    void Set_Editable(int box, bool editable) override { editable_[box] = editable; }
    DialogTag Tag() const override { return tag_; }
    void Set_Tag(DialogTag tag) override { tag_ = tag; }
    void Hide() override {}
    void Show_Modal() override {
        ++showings;
        for (int box = 1; box <= 3; ++box) {
            if (editable_[box]) text_[box] = name_;
        }
        OKBut_Click(*this);
    }

    int showings = 0;

private:
    std::string name_;
    std::string text_[7];
    bool editable_[7]{};
    DialogTag tag_ = DialogTag::None;
};

// The keeper, and the share of the sets the game offered it.
class ResultTaker final : public BestWinsUpdater {
public:
    explicit ResultTaker(BestWinsKeeper& keeper) : keeper_(keeper) {}
    void Update_Best_Wins(int pct) override {
        offered = pct;
        keeper_.Update_Best_Wins(pct);
    }
    int offered = -1;

private:
    BestWinsKeeper& keeper_;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: record_game FOLDER LEVEL NAME SEED READY GO\n");
        return 2;
    }
    const fs::path folder = argv[1];
    const int level = std::atoi(argv[2]);
    const std::string name = argv[3];
    const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[4], nullptr, 10));
    if (level < 1 || level > 3) {
        std::fprintf(stderr, "record_game: level %s is not 1..3\n", argv[2]);
        return 2;
    }

    GameState state;
    Set_Start_Values(state);
    Set_Fixed_Level(state, level);
    FakeSurface surface;
    surface.recording = false;
    surface.answers = {false};  // no second game: the program ends
    SeededRandom random(seed);
    PCPlayer pc;
    RecordingSettings settings;
    AcceptingDialog dialog(name);
    BestWinsDiskFile file(folder / "tessel.dat");
    BestWinsKeeper keeper(state, surface, dialog, file);
    ResultTaker results(keeper);
    Game game{state, surface, random, results, pc, settings};

    // The game's start: the table read once, as the window's Load does.
    keeper.Load_Best_Wins();
    std::ofstream(argv[5]) << "loaded\n";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!fs::exists(argv[6])) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "record_game: %s never came\n", argv[6]);
            return 2;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    RememberingUser user(10000, seed);  // forgets no card: wins nearly every set, a record on a fresh table
    GameInvariants rules(state, pc.PCRecall, [&surface](int cell) { return surface.Face_Up(cell); });
    const GameEnd end = Play_Whole_Game(game, surface, user, rules, 100000, [&game] { Play_New_Game(game); });
    std::printf("%s %d %d %d\n", name.c_str(), level, results.offered, dialog.showings);
    if (end != GameEnd::Finished) {
        std::fprintf(stderr, "record_game: the game did not end by its rules: %s\n", rules.Broken().c_str());
        return 1;
    }
    return 0;
}

// For speech_vs_time.sh: the news a screen reader is told through scripted computer's turns at Beginner with the
// flip time of 1 s, in the player's language (LANGUAGE), each with the moment of the game's clock it is told at.
// Prints one line a piece of news: <turn> <TAB> <milliseconds from the turn's "My turn."> <TAB> <words>, the turn
// ending with the hand-over ("Your turn."). The turns:
//   set      the computer takes a set, then turns two cards that differ;
//   no-set   it turns two cards that differ;
//   longest  it turns the two faces with the longest names in the language, which differ.
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "assets/Assets.h"
#include "core/Board.h"
#include "core/FaceImages.h"
#include "flow/GameFlow.h"
#include "core/Game.h"
#include "core/Levels.h"
#include "opponent/PCPlayer.h"
#include "testkit/FakeSurface.h"
#include "testkit/RecordingBestWins.h"
#include "testkit/RecordingSettings.h"
#include "testkit/ScriptedRandom.h"
#include "testkit/TurnHelpers.h"
#include "translations/Language.h"
#include "ui/BoardReading.h"
#include "ui/NewsText.h"

namespace {

struct Told {
    long long atMs;
    QString words;
};

// The recording surface, keeping each news as the window would word it.
class WordingSurface : public FakeSurface {
public:
    void Announce(const Announcement& news) override {
        FakeSurface::Announce(news);
        if (reading != nullptr) told.push_back({nowMs, News_Text(news, *reading)});
    }
    const BoardReading* reading = nullptr;
    std::vector<Told> told;
};

// A Beginner game at the flip time of 1 s that the user begins, told in words.
struct Scenario {
    Scenario() {
        Set_Start_Values(state);
        Set_Fixed_Level(state, 1);
        state.FlipTime = 1.0f;
        random.afterReseed[random.reseeds + 2] = {0.0f};
        Play_New_Game(game);
        surface.reading = &reading;
        surface.told.clear();
    }
    void Pick(int cell) { Play_Human_Pick(game, Col_Of(state, cell), Row_Of(state, cell)); }
    int Image(int cell) const { return Face_Image(state.Board[static_cast<std::size_t>(cell)].Face); }
    void Computer_Draws(const std::vector<std::vector<int>>& turns) {
        Script_Computer_Draws(random, state.CellCount, turns);
    }
    // Two cells of different faces, of none of the faces of `avoid`: cards the computer cannot match from memory.
    std::vector<int> Differing(const std::vector<int>& avoid) {
        std::vector<int> out;
        for (int c = 1; out.size() < 2 && c <= state.CellCount; ++c) {
            bool seen = false;
            for (int a : avoid) seen = seen || Image(a) == Image(c);
            if (seen || (!out.empty() && Image(out[0]) == Image(c))) continue;
            out.push_back(c);
        }
        return out;
    }

    GameState state;
    WordingSurface surface;
    ScriptedRandom random{1};
    RecordingBestWins bestWins{&surface};
    PCPlayer pc;
    RecordingSettings settings{&surface};
    Game game{state, surface, random, bestWins, pc, settings};
    std::unique_ptr<QWidget> board = std::make_unique<QWidget>();
    std::array<FaceSlot*, 12> faceSlots{};
    BoardReading reading{state, faceSlots, board.get()};
};

void Play(const char* name, Scenario& t, const std::vector<int>& user, const std::vector<std::vector<int>>& pc) {
    t.Computer_Draws(pc);
    t.Pick(user[0]);
    t.Pick(user[1]);
    long long start = -1;
    const QString myTurn = QCoreApplication::translate("GameText", "My turn.");
    for (const Told& n : t.surface.told) {
        if (start < 0 && n.words != myTurn) continue;
        if (start < 0) start = n.atMs;
        std::printf("%s\t%lld\t%s\n", name, n.atMs - start, n.words.toUtf8().constData());
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Install_Translations(app, Translations_Beside_Program());
    for (const std::string name : {"set", "no-set", "longest"}) {
        Scenario t;
        const std::vector<int> user = t.Differing({});
        std::vector<std::vector<int>> pc;
        if (name == "set") {
            int theirs = t.Differing(user).front();
            int pair = 1;
            while (pair == theirs || t.Image(pair) != t.Image(theirs)) ++pair;
            pc = {{theirs, pair}, t.Differing({user[0], user[1], theirs})};
        } else if (name == "no-set") {
            pc = {t.Differing(user)};
        } else {
            // One cell of each of the two faces on the board with the longest names in this language.
            std::vector<int> cells;
            for (int c = 1; c <= t.state.CellCount; ++c) {
                if (t.Image(c) != t.Image(user[0]) && t.Image(c) != t.Image(user[1])) cells.push_back(c);
            }
            std::stable_sort(cells.begin(), cells.end(), [&t](int a, int b) {
                return Face_Name(t.Image(a)).size() > Face_Name(t.Image(b)).size();
            });
            std::vector<int> two{cells[0]};
            for (int c : cells) {
                if (t.Image(c) != t.Image(cells[0])) {
                    two.push_back(c);
                    break;
                }
            }
            pc = {two};
        }
        Play(name.c_str(), t, user, pc);
    }
    return 0;
}

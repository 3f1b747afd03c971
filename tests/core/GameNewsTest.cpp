// What the game tells a screen reader: whose turn it is, the computer's cards, each set and the result, each once,
// at the moment it happens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/Board.h"
#include "core/FaceImages.h"
#include "core/Game.h"
#include "core/GameNews.h"
#include "core/GameState.h"
#include "core/Levels.h"
#include "flow/GameFlow.h"
#include "opponent/PCPlayer.h"
#include "testkit/FakeSurface.h"
#include "testkit/ProgramEnded.h"
#include "testkit/RecordingBestWins.h"
#include "testkit/RecordingSettings.h"
#include "testkit/ScriptedRandom.h"
#include "testkit/TestGame.h"
#include "testkit/TurnHelpers.h"
#include "testkit/UserModel.h"

namespace {

bool Starts(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

// The recording surface, which also notes, with each piece of news, the counts it was told with and the face of the
// card shown last.
class NewsSurface : public FakeSurface {
public:
    explicit NewsSurface(const GameState& g) : g_(g) {}

    struct Moment {
        int humSets, pcSets, totalSets, lastFace;
    };
    std::vector<Moment> moments;  // one for each piece of news, in order

    void Show_Piece(int col, int row, int cell, int slot) override {
        lastFace_ = Face_Image(g_.Board[static_cast<std::size_t>(cell)].Face);
        FakeSurface::Show_Piece(col, row, cell, slot);
    }
    void Announce(const Announcement& news) override {
        moments.push_back({g_.HumSets, g_.PCSets, g_.TotalSets, lastFace_});
        FakeSurface::Announce(news);
    }

private:
    const GameState& g_;
    int lastFace_ = 0;
};

struct NewsGame {
    explicit NewsGame(std::uint32_t seed) : random(seed) { Set_Start_Values(state); }

    GameState state;
    NewsSurface surface{state};
    ScriptedRandom random;
    RecordingBestWins bestWins{&surface};
    PCPlayer pc;
    RecordingSettings settings{&surface};
    Game game{state, surface, random, bestWins, pc, settings};
};

// Walks the recorded calls of whole games and checks the news against what the window was told: a deal and each
// change of the red label are told as a turn (the computer's ahead of its label, with the user's last card of a turn
// without a set, whose covering follows), every card shown, by either player, as its cell, every count
// that rises as that player's set with its face and count, and the last set of a game with the result. Each is
// told once, by the very next call, so at the same moment; nothing else is told. Returns the games that ended.
int Check_News(const NewsSurface& s) {
    enum class Who { Nobody, Human, Computer };
    Who red = Who::Nobody;
    bool turnToTell = false;
    bool toldAhead = false;  // the computer's turn told with the user's last card, its label still to change
    std::string toTell;  // the news the next call must be, if any
    bool setWithCard = false;  // the card just told made the computer's set, and told it
    int sets[2] = {0, 0};
    std::size_t news = 0;
    int ends = 0;
    for (std::size_t i = 0; i < s.calls.size(); ++i) {
        const std::string& text = s.calls[i].text;
        SCOPED_TRACE(::testing::Message() << "call " << i << ": " << text);
        if (!toTell.empty()) {
            // The card that makes the computer's set is told by its place, with the set.
            const std::string asSet = "Announce(place " + toTell.substr(toTell.find(' ') + 1) + ", my set.)";
            if (Starts(toTell, "cell ") && text == asSet) {
                setWithCard = true;
            } else {
                EXPECT_EQ(text, "Announce(" + toTell + ")") << "told late, or not at all";
            }
            toTell.clear();
            if (Starts(text, "Announce(")) {
                ++news;
                continue;
            }
        }
        if (Starts(text, "Announce(")) {
            if (news >= s.moments.size()) {
                ADD_FAILURE() << "news without its moment";
                return -1;
            }
            const NewsSurface::Moment m = s.moments[news++];
            if (text == "Announce(My turn.)" && red == Who::Human && !turnToTell) {
                EXPECT_FALSE(toldAhead) << "the computer's turn told twice";
                EXPECT_TRUE(i >= 3 && Starts(s.calls[i - 3].text, "Announce(cell "))
                    << "the computer's turn told ahead, but not with the user's last card";
                toldAhead = true;
            } else if (text == "Announce(Your turn.)" || text == "Announce(My turn.)") {
                EXPECT_TRUE(turnToTell) << "a turn told that did not change";
                EXPECT_EQ(red, text == "Announce(Your turn.)" ? Who::Human : Who::Computer);
                turnToTell = false;
            } else if (Starts(text, "Announce(You take a set: ") || text.find("my set.)") != std::string::npos) {
                ADD_FAILURE() << "a set told that no counter showed";
            } else if (m.humSets + m.pcSets == m.totalSets && Starts(text, "Announce(Game over")) {
                ADD_FAILURE() << "the result told apart from the last set";
            } else {
                ADD_FAILURE() << "unexpected news";
            }
            continue;
        }
        EXPECT_FALSE(turnToTell && (Starts(text, "Show_Piece(") || Starts(text, "Sleep(") ||
                                    Starts(text, "Ask_Yes_No(") || Starts(text, "Pump_Events(")))
            << "the turn was not told before the game went on";
        int a = 0, b = 0, cell = 0, slot = 0;
        char who[16] = {};
        if (text == "Refresh_Board()") {
            red = Who::Nobody;  // a deal: who begins is told
        } else if (text == "Set_Label_Colour(Human,Red)" || text == "Set_Label_Colour(Computer,Red)") {
            const Who now = text == "Set_Label_Colour(Human,Red)" ? Who::Human : Who::Computer;
            if (now != red) turnToTell = !(now == Who::Computer && toldAhead);
            if (now == Who::Computer) toldAhead = false;
            red = now;
        } else if (std::sscanf(text.c_str(), "Show_Piece(%d,%d,%d,%d)", &a, &b, &cell, &slot) == 4) {
            EXPECT_FALSE(toldAhead) << "a card shown after the computer's turn was told, before the turn passed";
            toTell = "cell " + std::to_string(cell);
        } else if (std::sscanf(text.c_str(), "Set_Bar_Range(%15[^,],%d)", who, &a) == 2) {
            sets[std::string(who) == "Human" ? 0 : 1] = 0;
        } else if (std::sscanf(text.c_str(), "Set_Bar(%15[^,],%d)", who, &a) == 2) {
            const bool human = std::string(who) == "Human";
            int& had = sets[human ? 0 : 1];
            if (a != had) {
                EXPECT_EQ(a, had + 1);
                had = a;
                // The next call is the set; the result, when it was the last, follows it, checked below.
                if (news >= s.moments.size()) {
                    ADD_FAILURE() << "a set not told";
                    return -1;
                }
                const NewsSurface::Moment m = s.moments[news];
                // The computer's set was told with its last card, the only one that said so.
                EXPECT_EQ(setWithCard, !human) << "the computer's set not told with its card, or told for a set of "
                                                  "the user's";
                setWithCard = false;
                toTell = human ? "You take a set: face " + std::to_string(m.lastFace) + ". You have " +
                                     std::to_string(a) + " set(s)."
                               : "";
                const std::size_t told = human ? 1 : 0;  // calls of the set's news before the result
                if (m.humSets + m.pcSets == m.totalSets) {
                    if (i + told + 1 >= s.calls.size()) {
                        ADD_FAILURE() << "the last set or the result not told";
                        return -1;
                    }
                    if (human) {
                        EXPECT_EQ(s.calls[i + 1].text, "Announce(" + toTell + ")");
                    }
                    std::string result;
                    if (m.humSets > m.pcSets) {
                        result = "Game over: you win, " + std::to_string(m.humSets) + " set(s) to " +
                                 std::to_string(m.pcSets) + ".";
                    } else if (m.pcSets > m.humSets) {
                        result = "Game over: I win, " + std::to_string(m.pcSets) + " set(s) to " +
                                 std::to_string(m.humSets) + ".";
                    } else {
                        result = "Game over: a draw, " + std::to_string(m.humSets) + " set(s) each.";
                    }
                    EXPECT_EQ(s.calls[i + told + 1].text, "Announce(" + result + ")");
                    news += told + 1;
                    i += told + 1;
                    toTell.clear();
                    ++ends;
                }
            }
        }
    }
    EXPECT_TRUE(toTell.empty()) << "not told: " << toTell;
    EXPECT_FALSE(setWithCard) << "a card told the computer's set, and no count rose";
    EXPECT_EQ(news, s.told.size());
    return ends;
}

// Plays whole games for a fresh simulated user each until the end-of-game question is answered No; false when one
// runs too long.
bool Play_Games(NewsGame& t, UserKind kind, std::mt19937& rng) {
    std::unique_ptr<SimulatedUser> user;
    int lastTurn = 0;
    t.surface.onShow = [&](int cell) { user->Saw(t.state, cell); };
    try {
        user = Make_User(kind, rng());
        Play_New_Game(t.game);
        for (int picks = 0; picks < 200000; ++picks) {
            // A new game was dealt from the question, inside the last pick: a new player for it.
            if (t.state.TurnNo < lastTurn) user = Make_User(kind, rng());
            lastTurn = t.state.TurnNo;
            const int cell = user->Choose(t.state);
            Play_Human_Pick(t.game, Col_Of(t.state, cell), Row_Of(t.state, cell));
        }
    } catch (const ProgramEnded&) {
        t.surface.onShow = nullptr;
        return true;
    }
    t.surface.onShow = nullptr;
    return false;
}

// Rule: through whole games of every fixed level and of Custom boards, for users who play well and badly, and with a
// new game begun from the end-of-game question, each turn change, each card turned, each set and each result is told
// once, at once, and nothing else is.
TEST(GameNews, WholeGamesTellEachChangeOnce) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    struct Plan {
        int level;  // 4: a Custom board of equals x couples
        int equals, couples;
        UserKind user;
        int games;
    };
    int played = 0;
    for (const Plan p : {Plan{1, 0, 0, UserKind::PerfectMemory, 20}, Plan{1, 0, 0, UserKind::Random, 10},
                         Plan{2, 0, 0, UserKind::Best, 5}, Plan{3, 0, 0, UserKind::Best, 3},
                         Plan{4, 3, 10, UserKind::Best, 10}, Plan{4, 2, 11, UserKind::PerfectMemory, 10}}) {
        for (int n = 0; n < p.games; ++n) {
            NewsGame t(rng());
            if (p.level == 4) {
                Set_Custom_Level(t.state, p.equals, p.couples, 2);
            } else {
                Set_Fixed_Level(t.state, p.level);
            }
            // Every other game plays a second one from the end-of-game question, inside the first one's turn.
            t.surface.answers = n % 2 == 0 ? std::deque<bool>{true, false} : std::deque<bool>{false};
            ASSERT_TRUE(Play_Games(t, p.user, rng)) << "level " << p.level << ", game " << n << " did not end";
            EXPECT_EQ(Check_News(t.surface), n % 2 == 0 ? 2 : 1) << "level " << p.level << ", game " << n;
            ++played;
        }
    }
    EXPECT_EQ(played, 58);
}

// A game the user begins, at Beginner with the flip time of 1 s.
struct Turns : TestGame {
    Turns() {
        Deal_User_Begins(1, 1.0f);
        surface.ClearCalls();
    }
    void Pick(int cell) { Play_Human_Pick(game, Col_Of(state, cell), Row_Of(state, cell)); }
    void Computer_Draws(const std::vector<std::vector<int>>& turns) {
        Script_Computer_Draws(random, state.CellCount, turns);
    }
    std::vector<int> Other_Cells_Of_Face_Of(int cell) {
        std::vector<int> out;
        for (int c : Cells_Of_Face(state, state.Board[static_cast<std::size_t>(cell)].Face)) {
            if (c != cell) out.push_back(c);
        }
        return out;
    }
    std::string Face_Of(int cell) {
        return "face " + std::to_string(Face_Image(state.Board[static_cast<std::size_t>(cell)].Face));
    }
};

// Rule: each card is told as it is shown, the user's as the computer's; the user's set is told with its face and
// count after its last card, and the user plays on, untold; a turn without a set passes the turn, told once; the
// computer's set is told by its last card, by the card's place (its face was told with the card before), and the
// turn it gives back once, however many sets it took before.
TEST(GameNews, TurnsCardsAndSetsAreToldInTheirOrder) {
    Turns t;
    const int mine = 1;
    const int pair = t.Other_Cells_Of_Face_Of(mine).front();
    const std::vector<int> differ = Cells_Of_Different_Faces(t.state, 2, t.state.Board[mine].Face);
    // The computer: first a set, then two cards that differ.
    int theirs = 1;
    while (t.state.Board[static_cast<std::size_t>(theirs)].Face == t.state.Board[mine].Face ||
           theirs == differ[0] || theirs == differ[1]) {
        ++theirs;
    }
    const int theirPair = t.Other_Cells_Of_Face_Of(theirs).front();
    std::vector<int> last;
    for (int c = 1; last.size() < 2; ++c) {
        const auto face = t.state.Board[static_cast<std::size_t>(c)].Face;
        if (face == t.state.Board[mine].Face || face == t.state.Board[theirs].Face) continue;
        if (!last.empty() && t.state.Board[static_cast<std::size_t>(last[0])].Face == face) continue;
        last.push_back(c);
    }
    t.Computer_Draws({{theirs, theirPair}, {last[0], last[1]}});

    t.Pick(mine);
    t.Pick(pair);
    EXPECT_EQ(t.surface.told, (std::vector<std::string>{
                                  "cell " + std::to_string(mine),
                                  "cell " + std::to_string(pair),
                                  "You take a set: " + t.Face_Of(mine) + ". You have 1 set(s).",
                              }));
    t.surface.ClearCalls();
    t.Pick(differ[0]);
    t.Pick(differ[1]);
    EXPECT_EQ(t.surface.told, (std::vector<std::string>{
                                  "cell " + std::to_string(differ[0]),
                                  "cell " + std::to_string(differ[1]),
                                  "My turn.",
                                  "cell " + std::to_string(theirs),
                                  "place " + std::to_string(theirPair) + ", my set.",
                                  "cell " + std::to_string(last[0]),
                                  "cell " + std::to_string(last[1]),
                                  "Your turn.",
                              }));
    // Each at the moment of what it tells: a card with its showing, the turn with the labels.
    for (const int cell : {differ[0], differ[1], theirs, theirPair, last[0], last[1]}) {
        const int shown = std::max(t.surface.IndexOf("Announce(cell " + std::to_string(cell) + ")"),
                                   t.surface.IndexOf("Announce(place " + std::to_string(cell) + ", my set.)")) - 1;
        ASSERT_GE(shown, 0);
        EXPECT_TRUE(Starts(t.surface.calls[static_cast<std::size_t>(shown)].text, "Show_Piece(")) << cell;
        EXPECT_NE(t.surface.calls[static_cast<std::size_t>(shown)].text.find("," + std::to_string(cell) + ","),
                  std::string::npos);
    }
    EXPECT_EQ(t.surface.TimeOf("Announce(Your turn.)"), t.surface.TimeOf("Set_Label_Colour(Human,Red)"));
    EXPECT_EQ(t.surface.Count("Announce(Your turn.)"), 1);
    EXPECT_EQ(t.surface.Count("Set_Label_Colour(Human,Red)"), 2) << "the frames unwinding set the labels again";
}

// Rule: the last set is followed at once by the result, from the winner's side, with both counts; any other set is
// not.
TEST(GameNews, TheLastSetTellsTheResult) {
    struct Case {
        Player taker;
        int humSets, pcSets, totalSets;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {Player::Human, 3, 1, 5, {"You take a set: face 7. You have 3 set(s)."}},
        {Player::Human, 3, 2, 5, {"You take a set: face 7. You have 3 set(s).", "Game over: you win, 3 set(s) to 2."}},
        {Player::Computer, 1, 1, 2, {"Game over: a draw, 1 set(s) each."}},
        {Player::Computer, 0, 10, 10, {"Game over: I win, 10 set(s) to 0."}},
        {Player::Computer, 1, 2, 5, {}},
        {Player::Human, 4, 6, 10, {"You take a set: face 7. You have 4 set(s).", "Game over: I win, 6 set(s) to 4."}},
    };
    for (const Case& c : cases) {
        GameState g;
        g.HumSets = static_cast<std::int16_t>(c.humSets);
        g.PCSets = static_cast<std::int16_t>(c.pcSets);
        g.TotalSets = static_cast<std::int16_t>(c.totalSets);
        FakeSurface s;
        Announce_Set_Taken(s, g, c.taker, Face_Id(7));
        EXPECT_EQ(s.told, c.told) << c.humSets << " to " << c.pcSets << " of " << c.totalSets;
    }
}

}  // namespace

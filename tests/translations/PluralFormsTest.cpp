// A count in words takes the plural form its language gives it: the status row's bars and counters tell a screen
// reader the sets taken, and so does the game's news.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QProgressBar>
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/FaceImages.h"
#include "core/GameNews.h"
#include "core/GameState.h"
#include "core/Levels.h"
#include "core/WindowSurface.h"
#include "flow/GameFlow.h"
#include "testkit/ProgramEnded.h"
#include "testkit/UserBeginsRandom.h"
#include "tests/translations/TestLanguage.h"
#include "ui/Announcer.h"
#include "ui/Tessel.h"

namespace {

// The cases of the shipped languages, in their order; a shipped language without a case fails the test, so that a
// new language cannot pass without its forms being looked at. A case of a language not shipped is left out.
template <typename Case, std::size_t N>
std::vector<Case> Every_Shipped_Language(const Case (&cases)[N]) {
    std::vector<Case> found;
    for (const std::string& language : Shipped_Languages()) {
        const auto it = std::find_if(std::begin(cases), std::end(cases),
                                     [&](const Case& c) { return language == c.language; });
        if (it == std::end(cases)) {
            ADD_FAILURE() << "no case for the shipped language " << language << ": add its forms to the table";
        } else {
            found.push_back(*it);
        }
    }
    return found;
}

// Rule: a bar reads as the counter beside it, in the counter's words and plural forms, never as a share of the sets.
TEST(PluralForms, TheBarsReadAsTheirCounters) {
    for (const std::string& language : Shipped_Languages()) {
        SCOPED_TRACE(language);
        const TestLanguage speaking(QString::fromStdString(language));
        UserBeginsRandom random;
        Tessel window(&random);
        window.Set_Quitter([] { throw ProgramEnded{}; });
        Set_Start_Values(window.State());
        Play_New_Game(window.Game_Bundle());
        for (auto [bar, counter, who] : {std::tuple{"SpielerBar", "HumPerC", Player::Human},
                                         std::tuple{"PCBar", "PCPerC", Player::Computer}}) {
            auto read = [&window](const char* name) {
                return QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(QString::fromLatin1(name)));
            };
            for (int sets : {0, 1, 2}) {
                window.Set_Counter(who, sets);
                window.Set_Bar(who, sets);
                EXPECT_EQ(read(bar)->text(QAccessible::Name), read(counter)->text(QAccessible::Name)) << sets;
                EXPECT_EQ(read(bar)->role(), QAccessible::StaticText);
            }
        }
    }
}

struct NewsCase {
    const char* language;
    const char* yourCounter;  // the user's counter at 1
    const char* myCounter;    // the computer's at 2
    const char* yourSet;      // the user's first set, of red circles
    const char* result;       // the computer wins 2 to 1
};

// Rule: the counters read their caption with the count, and the news its count, in the forms of the language; the
// face in the news is named in the language too.
TEST(PluralForms, TheCountersAndTheNewsCountInTheirLanguage) {
    const NewsCase cases[] = {
        {"en", "You: 1 set", "Me: 2 sets", "You take a set: red circle. You have 1 set.",
         "Game over: I win, 2 sets to 1."},
        {"de", "Du: 1 Satz", "Ich: 2 Sätze", "Du räumst einen Satz ab: roter Kreis. Du hast 1 Satz.",
         "Spielende: Ich gewinne, 2 Sätze zu 1."},
        {"fr", "Vous\u00a0: 1 série", "Moi\u00a0: 2 séries",
         "Vous prenez une série\u00a0: cercle rouge. Vous avez 1 série.",
         "Fin de la partie\u00a0: je gagne, 2 séries à 1."},
        {"es", "Tú: 1 grupo", "Yo: 2 grupos", "Ganas un grupo: círculo rojo. Tienes 1 grupo.",
         "Fin de la partida: gano yo, 2 grupos a 1."},
    };
    for (const NewsCase& c : Every_Shipped_Language(cases)) {
        SCOPED_TRACE(c.language);
        const TestLanguage speaking(QString::fromLatin1(c.language));
        UserBeginsRandom random;
        Tessel window(&random);
        window.Set_Quitter([] { throw ProgramEnded{}; });
        Set_Start_Values(window.State());
        Play_New_Game(window.Game_Bundle());
        auto read = [&window](const char* counter) {
            return QAccessible::queryAccessibleInterface(window.findChild<QLineEdit*>(QString::fromLatin1(counter)))
                ->text(QAccessible::Name);
        };
        window.Set_Counter(Player::Human, 1);
        window.Set_Counter(Player::Computer, 2);
        EXPECT_EQ(read("HumPerC"), QString::fromUtf8(c.yourCounter));
        EXPECT_EQ(read("PCPerC"), QString::fromUtf8(c.myCounter));

        Announcer* announcer = Announcer::In(&window);
        ASSERT_NE(announcer, nullptr);
        GameState g;
        g.HumSets = 1;
        g.TotalSets = 3;
        Announce_Set_Taken(window, g, Player::Human, Face_Id(1));
        EXPECT_EQ(announcer->Latest()->accessibleName(), QString::fromUtf8(c.yourSet));
        g.PCSets = 2;
        Announce_Set_Taken(window, g, Player::Computer, Face_Id(1));
        EXPECT_EQ(announcer->Latest()->accessibleName(), QString::fromUtf8(c.result));
    }
}

}  // namespace

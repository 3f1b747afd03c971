// A count in words takes the plural form its language gives it: the status row's bars tell a screen reader the
// sets taken.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <memory>

#include "core/GameState.h"
#include "core/Levels.h"
#include "core/WindowSurface.h"
#include "flow/GameFlow.h"
#include "testkit/ProgramEnded.h"
#include "testkit/UserBeginsRandom.h"
#include "tests/translations/TestLanguage.h"
#include "ui/Tessel.h"

namespace {

struct PluralCase {
    const char* language;
    const char* none;  // 0 sets
    const char* one;   // 1 set
    const char* two;   // 2 sets
};

// Rule: English says "1 set", "2 sets"; French counts 0 as one; each language with its own forms.
TEST(PluralForms, TheBarsCountTheSetsInTheirLanguage) {
    const PluralCase cases[] = {
        {"en", "0 sets taken", "1 set taken", "2 sets taken"},
        {"de", "0 Sätze abgeräumt", "1 Satz abgeräumt", "2 Sätze abgeräumt"},
        {"fr", "0 série prise", "1 série prise", "2 séries prises"},
        {"es", "0 grupos ganados", "1 grupo ganado", "2 grupos ganados"},
    };
    for (const PluralCase& c : cases) {
        SCOPED_TRACE(c.language);
        const TestLanguage speaking(QString::fromLatin1(c.language));
        UserBeginsRandom random;
        Tessel window(&random);
        window.Set_Quitter([] { throw ProgramEnded{}; });
        Set_Start_Values(window.State());
        Play_New_Game(window.Game_Bundle());
        auto* bar = window.findChild<QProgressBar*>(QStringLiteral("SpielerBar"));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->accessibleDescription(), QString::fromUtf8(c.none)) << "after the deal";
        window.Set_Bar(Player::Human, 1);
        EXPECT_EQ(bar->accessibleDescription(), QString::fromUtf8(c.one));
        window.Set_Bar(Player::Human, 2);
        EXPECT_EQ(bar->accessibleDescription(), QString::fromUtf8(c.two));
    }
}

}  // namespace

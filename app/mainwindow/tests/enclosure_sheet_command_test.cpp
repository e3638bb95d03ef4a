// "Fiche fabrication armoire...": shown as its stored option says, enabled on
// a project whose current distribution is none yet or a board.
#include "mainwindow/command_rules.h"
#include "main_window_fixture.h"

#include <QAction>
#include <gtest/gtest.h>

using namespace fer;
using fer::test_support::kVersionKey;

namespace {

// Checks the two things that govern the enclosure sheet command: the rule that enables it and the
// stored option that shows it. The rule is tested alone on hand-filled contexts, without a window,
// while visibility is read from the action of a real main window.
const QString kCommand = QStringLiteral("ActDistFicheFabArmoire");

TEST(EnclosureSheetCommand, IsEnabledOnAProjectWhoseCurrentDistributionIsNoneOrABoard)
{
    struct Case {
        bool p, found, tab, transfo, enabled;
    } cases[] = {{false, false, false, false, false},
                 {true, false, false, false, true},
                 {true, true, true, false, true},
                 {true, true, false, true, true},
                 {true, true, false, false, false}}; // a busbar trunking
    for (const Case& k : cases) {
        TCommandContext c;
        c.p = k.p;
        c.curDistFound = k.found;
        c.curDistIsTab = k.tab;
        c.curDistIsTransfo = k.transfo;
        // Comparing with a filled optional also requires the rule to know the command: an empty
        // result would fail even in the rows that expect false.
        EXPECT_EQ(CommandEnabled(kCommand, c), std::optional<bool>(k.enabled))
            << k.p << k.found << k.tab << k.transfo;
    }
}

using EnclosureSheetCommandShown = fer::test_support::FrenchStartupFixture;

TEST_F(EnclosureSheetCommandShown, ShowsAsTheStoredOptionSays)
{
    for (const bool stored : {false, true}) {
        setUserValue(kVersionKey + QStringLiteral("\\FRA"), QStringLiteral("InfoArmoireVisible"),
                     stored ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        // The option is written before the window is built, and each pass builds a new one.
        TMainFerlan5 window;
        window.show();
        QAction* a = window.Command(kCommand);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->isVisible(), stored);
    }
}

} // namespace

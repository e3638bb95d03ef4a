// The user's own tool bars: names and captions never clash, only known
// commands go on them, and what is stored comes back without what a later
// version no longer knows.
#include "mainwindow/custom_toolbars.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// The command names that AddCommand and Decode are given as known in these tests. A name outside
// this list, such as ActFormatDisk or ActGone, is refused when added and dropped when read back.
const QStringList kKnown{QStringLiteral("ActFileNew"), QStringLiteral("ActFileSave"), QStringLiteral("ActCirCalcul")};
// Captions already held by the program's own bars. "Custom 2" has the form of a generated caption,
// so it makes Create skip a number; "Affaire" serves the clash in another letter case in the
// rename test.
const QStringList kProgramCaptions{QStringLiteral("Affaire"), QStringLiteral("Custom 2")};

TEST(CustomToolbars, NewBarsTakeTheFirstFreeNameAndCaption)
{
    TCustomToolbars bars;
    EXPECT_EQ(bars.Create(kProgramCaptions).caption, QStringLiteral("Custom 1"));
    // "Custom 2" is a program bar's caption: skipped with its name.
    const TCustomToolbar second = bars.Create(kProgramCaptions);
    // Name and caption share one number. Number 1 is in use and "Custom 2" is taken, so both move
    // on to 3, although the name CustomBar2 itself is free.
    EXPECT_EQ(second.caption, QStringLiteral("Custom 3"));
    EXPECT_EQ(second.name, QStringLiteral("CustomBar3"));
    // Removing a bar frees its number. With bars 1 and 3 present and 1 removed, the next Create
    // searches from the start again and gives CustomBar1, not CustomBar4.
    ASSERT_TRUE(bars.Remove(QStringLiteral("CustomBar1")));
    const TCustomToolbar again = bars.Create(kProgramCaptions);
    EXPECT_EQ(again.name, QStringLiteral("CustomBar1"));
    EXPECT_EQ(bars.Bars().size(), 2u);
    EXPECT_FALSE(bars.Remove(QStringLiteral("CustomBar9")));
}

TEST(CustomToolbars, RenameRefusesEmptyAndTakenCaptions)
{
    TCustomToolbars bars;
    const QString a = bars.Create(kProgramCaptions).name;
    const QString b = bars.Create(kProgramCaptions).name;
    // The rows run in order on the same two bars, so each expected caption depends on the rows
    // before it. "Calculs", set by the Trimmed row, has to survive the three refusals that follow,
    // until "calculs" replaces it. A new or moved row changes what the later ones must expect.
    const struct {
        const char* label;
        QString name;
        QString caption;
        bool accepted;
        QString result; // a's caption afterwards
    } cases[] = {
        {"Plain", a, QStringLiteral("Mes outils"), true, QStringLiteral("Mes outils")},
        {"Trimmed", a, QStringLiteral("  Calculs "), true, QStringLiteral("Calculs")},
        {"Empty", a, QStringLiteral("   "), false, QStringLiteral("Calculs")},
        {"ProgramBar", a, QStringLiteral("affaire"), false, QStringLiteral("Calculs")},
        {"OtherUserBar", a, QStringLiteral("CUSTOM 3"), false, QStringLiteral("Calculs")},
        {"SameBarOtherCase", a, QStringLiteral("calculs"), true, QStringLiteral("calculs")},
        {"UnknownBar", QStringLiteral("CustomBar7"), QStringLiteral("X"), false, QStringLiteral("calculs")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bars.Rename(c.name, c.caption, kProgramCaptions), c.accepted) << c.label;
        // Bar a is looked up in every row, also in the one that renames an unknown bar, to show
        // that a refused call leaves its caption as it was.
        EXPECT_EQ(bars.Find(a)->caption, c.result) << c.label;
    }
    // The second bar is number 3 because of the program's "Custom 2". That is what makes "CUSTOM
    // 3" in the table a clash with another user bar.
    EXPECT_EQ(bars.Find(b)->caption, QStringLiteral("Custom 3"));
}

TEST(CustomToolbars, OnlyKnownCommandsGoOnceOnABar)
{
    TCustomToolbars bars;
    const QString a = bars.Create({}).name;
    EXPECT_TRUE(bars.AddCommand(a, QStringLiteral("ActFileSave"), kKnown));
    EXPECT_TRUE(bars.AddCommand(a, QStringLiteral("ActFileNew"), kKnown));
    // A command already on the bar is refused, so a bar holds each command at most once. The next
    // two calls fail for an unknown command and for an unknown bar.
    EXPECT_FALSE(bars.AddCommand(a, QStringLiteral("ActFileSave"), kKnown));
    EXPECT_FALSE(bars.AddCommand(a, QStringLiteral("ActFormatDisk"), kKnown));
    EXPECT_FALSE(bars.AddCommand(QStringLiteral("CustomBar9"), QStringLiteral("ActFileNew"), kKnown));
    // Commands keep the order in which they were added, not their order in kKnown, where
    // ActFileNew comes before ActFileSave.
    EXPECT_EQ(bars.Find(a)->commands, (QStringList{QStringLiteral("ActFileSave"), QStringLiteral("ActFileNew")}));
    EXPECT_TRUE(bars.RemoveCommand(a, QStringLiteral("ActFileSave")));
    EXPECT_FALSE(bars.RemoveCommand(a, QStringLiteral("ActFileSave")));
    EXPECT_EQ(bars.Find(a)->commands, QStringList{QStringLiteral("ActFileNew")});
}

TEST(CustomToolbars, StoredBarsComeBackInOrder)
{
    TCustomToolbars bars;
    const QString a = bars.Create({}).name;
    const QString b = bars.Create({}).name;
    // Accented letters and guillemets show that a caption outside ASCII survives being encoded and
    // decoded.
    bars.Rename(b, QStringLiteral("Études « été »"), {});
    bars.AddCommand(b, QStringLiteral("ActCirCalcul"), kKnown);
    bars.AddCommand(b, QStringLiteral("ActFileNew"), kKnown);
    const TCustomToolbars back = TCustomToolbars::Decode(bars.Encode(), kKnown);
    ASSERT_EQ(back.Bars().size(), 2u);
    EXPECT_EQ(back.Bars()[0].name, a);
    EXPECT_EQ(back.Bars()[0].caption, QStringLiteral("Custom 1"));
    // The first bar never received a command. It is stored and read back all the same: an empty
    // bar is valid.
    EXPECT_TRUE(back.Bars()[0].commands.isEmpty());
    EXPECT_EQ(back.Bars()[1].caption, QStringLiteral("Études « été »"));
    EXPECT_EQ(back.Bars()[1].commands,
              (QStringList{QStringLiteral("ActCirCalcul"), QStringLiteral("ActFileNew")}));
}

TEST(CustomToolbars, WhatIsNotUnderstoodIsLeftOut)
{
    // Each row gives stored bytes, the bar names expected after decoding, in order, and the
    // commands expected on the first of them. Decoding keeps what it can: one bad entry is left
    // out and its neighbours stay, as in the ForeignName row, where only CustomBar2 remains.
    const struct {
        const char* label;
        const char* stored;
        QStringList names;
        QStringList firstCommands;
    } cases[] = {
        {"Garbage", "not json", {}, {}},
        {"NotAList", R"({"name":"CustomBar1"})", {}, {}},
        {"UnknownCommandDropped",
         R"([{"name":"CustomBar1","caption":"A","commands":["ActFileNew","ActGone","ActFileNew"]}])",
         {QStringLiteral("CustomBar1")},
         {QStringLiteral("ActFileNew")}},
        {"ForeignName", R"([{"name":"RibbonHost","caption":"A","commands":[]},{"name":"CustomBar2","caption":"B"}])",
         {QStringLiteral("CustomBar2")},
         {}},
        {"EmptyCaption", R"([{"name":"CustomBar1","caption":"  "}])", {}, {}},
        {"SecondOfOneName",
         R"([{"name":"CustomBar1","caption":"A"},{"name":"CustomBar1","caption":"B"}])",
         {QStringLiteral("CustomBar1")},
         {}},
        {"SecondOfOneCaption",
         R"([{"name":"CustomBar1","caption":"A"},{"name":"CustomBar2","caption":"a"}])",
         {QStringLiteral("CustomBar1")},
         {}},
    };
    for (const auto& c : cases) {
        // Decode reports no error. Bytes that are not JSON, or JSON that is not a list, give a set
        // without bars.
        const TCustomToolbars back = TCustomToolbars::Decode(QByteArray(c.stored), kKnown);
        QStringList names;
        for (const TCustomToolbar& bar : back.Bars())
            names << bar.name;
        EXPECT_EQ(names, c.names) << c.label;
        // Rows that expect no bar have no first element to read, so the commands are compared only
        // when a bar came back.
        if (!back.Bars().empty()) {
            EXPECT_EQ(back.Bars()[0].commands, c.firstCommands) << c.label;
        }
    }
}

} // namespace

// The distributions around a circuit as the circuit sheet prepares them for
// its pages "Amont" and "Aval".
#include "circuitsheet/distribution_page_rules.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

// Builds the circuit that the tests below hang their distributions on. The record starts
// value-initialised, so a test sees just the reference C5, the location Atelier, the contents
// tc3PNT and the mode it passes. In the tables, mode 1 feeds as normal, 2 as normal and backup, 3
// as backup alone.
TRecCir Feeder(uint8_t mode)
{
    TRecCir c{};
    c.DataSais.RepCir.setText(QStringLiteral("C5"));
    c.DataSais.PtRecepteur.setText(QStringLiteral("Atelier"));
    c.DataSais.ModeCir = mode;
    c.DataSais.CabContenu = TContenu::tc3PNT;
    return c;
}

// PrepareTabAval changes the board in place and returns the mode for the form, so each case checks
// both the return value and the three texts of the board.
TEST(DistributionPageRules, TheBoardFedTakesTheFeederAndTellsItsMode)
{
    struct Case {
        const char* what;
        uint8_t mode;
        const char* backupBefore;
        // The returned mode can differ from the circuit's own: a mode 1 feeder on a board whose
        // backup C9 is already set gives 2, because the board then has both supplies.
        uint8_t formMode;
        const char* normal;
        const char* backup;
        const char* location;
    };
    // In mode 2 the same circuit C5 lands in both feeder fields. In mode 3 nothing is written, not
    // even the location: TD0, C9 and Hall all come back.
    const Case cases[] = {
        {"normal feeder", 1, "", 1, "C5", "", "Atelier"},
        {"normal and backup", 2, "", 2, "C5", "C5", "Atelier"},
        {"normal feeder of a board with its own backup", 1, "C9", 2, "C5", "C9", "Atelier"},
        {"backup feeder only: the board untouched", 3, "C9", 3, "TD0", "C9", "Hall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRecTab board{};
        // TD0 and Hall differ from the circuit's C5 and Atelier, so a field that was overwritten
        // can be told from one that was left.
        board.TabData.CircAmontN.setText(QStringLiteral("TD0"));
        board.TabData.CircAmontS.setText(QLatin1String(c.backupBefore));
        board.TabData.PtTab.setText(QStringLiteral("Hall"));
        EXPECT_EQ(PrepareTabAval(Feeder(c.mode), board), c.formMode);
        EXPECT_EQ(board.TabData.CircAmontN.text(), QLatin1String(c.normal));
        EXPECT_EQ(board.TabData.CircAmontS.text(), QLatin1String(c.backup));
        EXPECT_EQ(board.TabData.PtTab.text(), QLatin1String(c.location));
    }
}

// The first part starts from records with just a kind and an installation and expects the gaps
// filled. The second starts from set values and expects them kept.
TEST(DistributionPageRules, ATrunkingFedGetsItsDefaultsAndTheProjectsFileByKind)
{
    struct Case {
        uint8_t kind;
        uint8_t pose;
        // The kind picks between the two file names passed in: kind 5 takes the second, KAS.cat,
        // while 1, 4 and an unset 0 take KAN.cat.
        const char* file;
        uint8_t kindAfter;
        // The factor follows the installation: 0 and 1 give 1.0, 2 and 3 give 0.8.
        float kn;
    };
    const Case cases[] = {
        {1, 0, "KAN.cat", 1, 1.0f}, // no installation given: the first, factor 1
        {4, 2, "KAN.cat", 4, 0.8f}, {5, 1, "KAS.cat", 5, 1.0f},
        {0, 3, "KAN.cat", 1, 0.8f}, // an unset kind is the first, with its file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        TRecKan kan{};
        kan.KanData.TypDistrKan = c.kind;
        kan.KanData.PoseKan = c.pose;
        // The result tells whether a length is known, not whether the call did its work: it is
        // false here, yet the fields checked below have been filled.
        EXPECT_FALSE(PrepareKanAval(Feeder(1), kan, QStringLiteral("KAN.cat"), QStringLiteral("KAS.cat")))
            << "no length";
        EXPECT_EQ(kan.KanData.CircAmontKan.text(), "C5");
        EXPECT_EQ(kan.KanData.FicConstKan.text(), QLatin1String(c.file));
        EXPECT_EQ(kan.KanData.TypDistrKan, c.kindAfter);
        EXPECT_EQ(kan.KanData.KTKan, 1.0f);
        EXPECT_EQ(kan.KanData.ContenuKan, TContenu::tc3PNT);
        EXPECT_FLOAT_EQ(kan.KanData.KNKan, c.kn);
    }
    // What is set stays; a length is told.
    TRecKan kan{};
    // Each value set here differs from what the call would fill in (KAN.cat, a factor of 1, the
    // feeder's tc3PNT), so an overwrite would show.
    kan.KanData.FicConstKan.setText(QStringLiteral("MINE.cat"));
    kan.KanData.KTKan = 0.9f;
    kan.KanData.KNKan = 0.7f;
    kan.KanData.ContenuKan = TContenu::tc3PT;
    // The length is what turns the result to true.
    kan.KanData.LongKan = 40;
    EXPECT_TRUE(PrepareKanAval(Feeder(1), kan, QStringLiteral("KAN.cat"), QStringLiteral("KAS.cat")));
    EXPECT_EQ(kan.KanData.FicConstKan.text(), "MINE.cat");
    EXPECT_FLOAT_EQ(kan.KanData.KTKan, 0.9f);
    EXPECT_FLOAT_EQ(kan.KanData.KNKan, 0.7f);
    EXPECT_EQ(kan.KanData.ContenuKan, TContenu::tc3PT);
}

// The first argument of PrepareTrAval decides how much is written: with true the reference,
// neutral and ratings are completed too, with false the transformer keeps its reference and power.
TEST(DistributionPageRules, AnIncompleteTransformerIsCompletedByItsKind)
{
    struct Case {
        uint8_t type;
        float power, ucc;
    };
    // The passed power 10 replaces 63 for types 0 and 1, with a Ucc of 5 or 2. Type 2 keeps its 63
    // and 4, though its neutral is still replaced.
    const Case cases[] = {{0, 10, 5}, {1, 10, 2}, {2, 63, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        TRecTab t{};
        t.TypeTransfo = c.type;
        t.BilanData.PTrBT = 63;
        t.BilanData.UccTrBT = 4;
        // The neutral starts at 1 so that the 3 passed as last argument is seen to replace it.
        t.TabData.TabNeutre = 1;
        PrepareTrAval(true, Feeder(2), t, 10, 3);
        EXPECT_EQ(t.TabData.RepTab.text(), "C5");
        EXPECT_FLOAT_EQ(t.BilanData.PTrBT, c.power);
        EXPECT_FLOAT_EQ(t.BilanData.UccTrBT, c.ucc);
        EXPECT_EQ(t.TabData.TabNeutre, 3);
        EXPECT_EQ(t.TabData.CircAmontN.text(), "C5");
        EXPECT_EQ(t.TabData.CircAmontS.text(), "C5") << "normal and backup";
        EXPECT_EQ(t.TabData.PtTab.text(), "Atelier");
    }
    // Complete: only the feeder and location follow the circuit.
    TRecTab t{};
    t.TabData.RepTab.setText(QStringLiteral("TR1"));
    t.BilanData.PTrBT = 63;
    // The circuit is in mode 1, so the backup feeder stays empty, unlike in the mode 2 cases
    // above.
    PrepareTrAval(false, Feeder(1), t, 10, 3);
    EXPECT_EQ(t.TabData.RepTab.text(), "TR1");
    EXPECT_FLOAT_EQ(t.BilanData.PTrBT, 63);
    EXPECT_EQ(t.TabData.CircAmontN.text(), "C5");
    EXPECT_TRUE(t.TabData.CircAmontS.isEmpty());

    // The checks of TrAvalIncomplet go on with the same transformer, so they rest on the
    // reference, feeder and power left by the call above.
    TRecCir c = Feeder(1);
    c.DataSais.TypRecepteur = 9;
    t.TabData.UsTab = 400;
    // One missing voltage is enough: 400 with a U0Tab of 0 is incomplete, and 230 completes it.
    t.TabData.U0Tab = 0;
    EXPECT_TRUE(TrAvalIncomplet(c, t));
    t.TabData.U0Tab = 230;
    EXPECT_FALSE(TrAvalIncomplet(c, t));
    // A voltage is missing again, but the receiver type is now 6 instead of 9, so the answer is
    // false whatever the voltages are.
    t.TabData.UsTab = 0;
    c.DataSais.TypRecepteur = 6;
    EXPECT_FALSE(TrAvalIncomplet(c, t)) << "only a transformer feeder";
}

// The mode is worked out from which feeder texts are filled, then handed to FeederOfTabAmont to
// pick one of them.
TEST(DistributionPageRules, TheUpstreamBoardReadsTheFeederOfItsMode)
{
    struct Case {
        const char* normal;
        const char* backup;
        uint8_t mode;
        const char* feeder;
    };
    // With both feeders the mode is 2 and the normal one is read. A normal feeder made of spaces
    // counts as none, so GE is taken in mode 3. Two empty texts also give mode 3, with an empty
    // feeder.
    const Case cases[] = {
        {"C1", "C2", 2, "C1"}, {"C1", "", 1, "C1"}, {"", "C2", 3, "C2"}, {"  ", "GE", 3, "GE"}, {"", "", 3, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.normal);
        TRecTab board{};
        board.TabData.CircAmontN.setText(QLatin1String(c.normal));
        board.TabData.CircAmontS.setText(QLatin1String(c.backup));
        EXPECT_EQ(ModeTabAmont(board), c.mode);
        EXPECT_EQ(FeederOfTabAmont(board, ModeTabAmont(board)), QLatin1String(c.feeder));
    }
}

TEST(DistributionPageRules, OnlyFeedersOfADistributionShowTheDownstreamPage)
{
    // The loop runs past the three feeding kinds on both sides, so a kind wrongly let in shows up.
    // The false argument hides the page even for 6, 7 and 9.
    for (int kind = 0; kind <= 12; ++kind) {
        const bool feeds = kind == 6 || kind == 7 || kind == 9;
        EXPECT_EQ(DistribAvalVisible(true, uint8_t(kind)), feeds) << kind;
        EXPECT_FALSE(DistribAvalVisible(false, uint8_t(kind))) << kind;
    }
}

// The button to the distribution fed: the view and the sheet's state decide.
TEST(DistributionPageRules, TheDownstreamButtonNeedsAFedDistributionWithCircuits)
{
    // The base context enables the button, and each case changes a copy of it, so a disabled
    // result comes from that case's change. FromWorkView is left at its default, which has to be
    // true for the first case to pass.
    TDistribButtonsContext base;
    base.CircuitInList = true;
    base.Kind = 6;
    base.RepAval = QStringLiteral("TD1");
    base.AvalHasCircuits = true;
    struct Case {
        const char* what;
        void (*change)(TDistribButtonsContext&);
        bool enabled;
    } cases[] = {
        {"a board with circuits", [](TDistribButtonsContext&) {}, true},
        {"a new circuit", [](TDistribButtonsContext& c) { c.CircuitInList = false; }, false},
        {"no circuits downstream", [](TDistribButtonsContext& c) { c.AvalHasCircuits = false; }, false},
        {"upstream page edited", [](TDistribButtonsContext& c) { c.AmontEdited = true; }, false},
        {"synoptic", [](TDistribButtonsContext& c) { c.SynopticActive = true; }, false},
        {"synoptic, general diagram", [](TDistribButtonsContext& c) { c.SynopticActive = c.GeneralDiagram = true; }, true},
        {"not from a view", [](TDistribButtonsContext& c) { c.FromWorkView = false; }, false},
        {"a final circuit", [](TDistribButtonsContext& c) { c.Kind = 1; }, false},
        {"a busbar", [](TDistribButtonsContext& c) { c.Kind = 10; c.BusbarFed = true; }, false},
        {"a fed busbar, general diagram",
         [](TDistribButtonsContext& c) { c.Kind = 10; c.BusbarFed = c.GeneralDiagram = true; c.AvalHasCircuits = false; },
         true},
    };
    // The general diagram lifts two conditions: the synoptic no longer disables the button, and a
    // fed busbar of kind 10 needs no circuits downstream.
    for (const Case& k : cases) {
        TDistribButtonsContext c = base;
        k.change(c);
        const TDistribButtonState s = DistribAvalButton(c);
        EXPECT_EQ(s.Enabled, k.enabled) << k.what;
        // A disabled button keeps the title of its hint, without the line break and the name.
        EXPECT_EQ(s.Hint, k.enabled ? QStringLiteral("Distribution aval:\nTD1") : QStringLiteral("Distribution aval:"))
            << k.what;
    }
}

// The button to the distribution upstream: the feeder on the supply shown,
// named with its board, or the busbar the circuit hangs on.
TEST(DistributionPageRules, TheUpstreamButtonNamesTheFeederOnTheSupplyShown)
{
    // Both supplies are filled with different names, so the hint shows which one was read: TGBT/C5
    // for the normal, TGS/C40 for the backup.
    TDistribButtonsContext base;
    base.DistribFound = true;
    base.AmontN = QStringLiteral("C5");
    base.FeederBoardN = QStringLiteral("TGBT");
    base.AmontS = QStringLiteral("C40");
    base.FeederBoardS = QStringLiteral("TGS");
    base.SourceN = QStringLiteral("SRC");
    base.SourceS = QStringLiteral("GE");
    struct Case {
        const char* what;
        void (*change)(TDistribButtonsContext&);
        const char* hint; // null: disabled
    } cases[] = {
        {"normal feeder", [](TDistribButtonsContext&) {}, "TGBT/C5"},
        {"backup shown", [](TDistribButtonsContext& c) { c.NormalSelected = false; }, "TGS/C40"},
        {"backup shown, none",
         [](TDistribButtonsContext& c) { c.NormalSelected = false; c.AmontS.clear(); c.FeederBoardS.clear(); }, "TGBT/C5"},
        {"on a busbar", [](TDistribButtonsContext& c) { c.JdbAmont = QStringLiteral("JDB1"); }, "JDB1"},
        {"fed by the supply", [](TDistribButtonsContext& c) { c.AmontN = QStringLiteral("src"); }, nullptr},
        {"backup fed by its supply",
         [](TDistribButtonsContext& c) { c.NormalSelected = false; c.AmontS = QStringLiteral("GE"); }, nullptr},
        {"unknown distribution", [](TDistribButtonsContext& c) { c.DistribFound = false; }, nullptr},
        {"upstream page edited", [](TDistribButtonsContext& c) { c.AmontEdited = true; }, nullptr},
        {"backup, upstream page edited",
         [](TDistribButtonsContext& c) { c.NormalSelected = false; c.AmontEdited = true; }, "TGS/C40"},
    };
    // A backup that is shown but empty falls back to the normal feeder, and a busbar goes before
    // the feeder. The feeder src matches the source SRC, so case is ignored and the button is off.
    // An edited upstream page disables the normal supply's button but not the backup's.
    for (const Case& k : cases) {
        TDistribButtonsContext c = base;
        k.change(c);
        const TDistribButtonState s = DistribAmontButton(c);
        EXPECT_EQ(s.Enabled, k.hint != nullptr) << k.what;
        EXPECT_EQ(s.Hint, k.hint ? QStringLiteral("Distribution amont:\n") + QLatin1String(k.hint)
                                 : QStringLiteral("Distribution amont:"))
            << k.what;
    }
}

} // namespace
} // namespace fer

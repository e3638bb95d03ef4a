/*
 * Exercises what surrounds the writing of a board: the values it takes from the circuit that feeds
 * it, the loading of the distribution behind a circuit, the resolving of its catalogue file, and
 * the panel sizes kept in the preferences. The tests are independent of one another. Those on
 * boards store records, call one window method, then read back the record or the window's working
 * copies.
 */
#include "undo_fixture.h"

#include "catalogues/fic_const.h"
#include "catalogues/catalogue_files.h"

using namespace fer;
using namespace fer::undotest;

// ProtUCN selects the sensitivity. Code 5 fills an unset 0 with 500 but leaves 250 alone, code 6
// resets 30 to 0, and codes 0 and 9 leave 12 as it is. The location and the state are taken over
// whatever the code.
TEST_F(ProjectFixture, DownstreamBoardTakesSensitivityAndState)
{
    Add(Board("TGBT", ""));
    TRecCir feeder = Circuit("C1", "TGBT", 6);
    feeder.DataSais.PtRecepteur.setText("Local 2");
    Add(feeder);
    TRecTab td = Board("TD1", "C1");
    td.HorsData.ErroneTab = 5;
    Add(td);

    struct Case {
        uint8_t protUC;
        double before, after;
    } cases[] = {{5, 0, 500}, {5, 250, 250}, {2, 0, 300}, {3, 1, 30}, {4, 1, 10}, {6, 30, 0}, {0, 12, 12}, {9, 12, 12}};
    for (const Case& c : cases) {
        TRecTab t{};
        ASSERT_TRUE(window->LitTab(2, t));
        // The rows share one stored board, so each starts from what the previous one wrote; old
        // must be copied before the row's own values go in.
        const TRecTab old = t;
        t.TabData.ProtUCN = c.protUC;
        t.NSData.IrDiffTN = c.before;
        TRecCir cir{};
        window->LitCir(QString("C1"), cir);
        window->EcritTabAval(2, cir, old, t);
        ASSERT_TRUE(window->LitTab(2, t));
        EXPECT_EQ(t.NSData.IrDiffTN, c.after) << int(c.protUC);
        EXPECT_EQ(t.TabData.PtTab.text(), "Local 2");
        EXPECT_EQ(t.HorsData.ErroneTab, 2) << "a calculated circuit leaves its board to recalculate";
    }
}

TEST_F(ProjectFixture, LoadingTheDistributionFedByACircuit)
{
    Add(Board("TGBT", ""));
    Add(Circuit("C1", "TGBT", 6));
    Add(Board("TD1", "C1"));
    EXPECT_TRUE(window->ChargeAval(6, "C1"));
    EXPECT_EQ(window->FRecFer.Aval.Tab.TabData.RepTab.text(), "TD1");
    EXPECT_EQ(window->FRecFer.OldAval.Tab.TabData.RepTab.text(), "TD1");
    EXPECT_TRUE(window->ChargeAval(3, "L1"));
    // Kind 3 feeds no distribution: the call succeeds and leaves Aval blank, even though L1 is not
    // in the project. For kind 6 an unknown feeder is a failure.
    EXPECT_EQ(window->FRecFer.Aval.DebR.tRec, 0);
    EXPECT_FALSE(window->ChargeAval(6, "C9"));
}

TEST_F(ProjectFixture, BoardWriteResolvesItsCatalogueFile)
{
    QTemporaryDir base;
    TEnTeteDis header;
    header.Signature = kIdFicBaseSignature;
    header.Version = NumVersionDe(".dug");
    header.CodeConstrTKR = "MAKR1";
    // One record of zero bytes is enough, since the test relies on the header's constructor code
    // and not on any device.
    ASSERT_TRUE(WriteCatalogueFile(QDir(base.path()).filePath("disj.dug"), header,
                                   QByteArray(GetRecordSizeOfFicExt(".dug"), '\0')));
    TFicConst fic(base.path() + "/", base.path() + "/");
    std::vector<QString> messages;
    TCatalogueFiles catalogues(base.path(), &fic, [&](const QString& t, bool, int) { messages.push_back(t); });
    window->FCatalogues = &catalogues;
    window->FOptCalc.NameCons.DisFichier.setText("disj.dug");

    Add(Circuit("C1", "", 6));
    TRecTab td = Board("TD1", "C1");
    td.TabData.ProtTabN = 1;
    td.DataAuxiliaireN.AuxiliaireProtDispo.setText("OF");
    Add(td);
    TRecTab t{};
    ASSERT_TRUE(window->LitTab(1, t));
    window->EcritTab(1, t);
    ASSERT_TRUE(window->LitTab(1, t));
    EXPECT_EQ(t.NSData.FicConstTN.text(), "disj.dug");
    EXPECT_EQ(t.DataComplementN.ProtCodeConstTKR.text(), "MAKR1");
    EXPECT_EQ(t.DataAuxiliaireN.AuxiliaireProtDispo.text(), "OF-");
    EXPECT_TRUE(messages.empty());

    // A project naming a file outside the catalogue folder gets it emptied.
    window->FOptCalc.NameCons.DisFichier.setText("../../etc/passwd");
    // Emptied so that EcritTab has to take the name from the options again, as in the first write.
    t.NSData.FicConstTN.clear();
    window->EcritTab(1, t);
    ASSERT_TRUE(window->LitTab(1, t));
    EXPECT_TRUE(t.NSData.FicConstTN.isEmpty());
    EXPECT_EQ(messages.size(), 1u);
    // The window holds a plain pointer to a local object, so it must be dropped before catalogues
    // goes out of scope.
    window->FCatalogues = nullptr;
}

TEST_F(ProjectFixture, StoredPanelSizesComeBackIntoTheWindow)
{
    // The widget that shows the document gives the sizes.
    QWidget host;
    host.resize(900, 600);
    window->SetHostWidget(&host);
    TPreferencesAfr p = window->FOptGen;
    p.OptAffiche.HostBottomPanelHeight = 5;
    p.OptAffiche.HostRightPanelWidth = 200;
    p.OptAffiche.GraphWinSize = 2000;
    p.OptAffiche.TypeArbo = 2;
    window->FOptGen = p;
    // Cleared so that the flag seen at the end can only come from the adjustment itself.
    window->SetAffModified(false);
    window->AjusteOptAffiche();
    // With a host of 900 by 600, a height of 5 is raised to 200, a width of 200 is kept, a
    // GraphWinSize of 2000 is cut to 180 and a TypeArbo of 2 becomes 1.
    EXPECT_EQ(window->FOptGen.OptAffiche.HostBottomPanelHeight, 200);
    EXPECT_EQ(window->FOptGen.OptAffiche.HostRightPanelWidth, 200);
    EXPECT_EQ(window->FOptGen.OptAffiche.GraphWinSize, 180);
    EXPECT_EQ(window->FOptGen.OptAffiche.TypeArbo, 1);
    EXPECT_TRUE(window->AffModified());
}

// Set-up after loading: board voltages and contents from their feeders, the
// project's symbol library and the alternate symbol of the preferences.
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_tab.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "sample_project_fixture.h"
#include "projectwindow/log_dial.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

// The supply board TGBT is fixed at 400 V, so a board fed by one of its circuits has a known
// voltage to take over.
struct ProjectSetup : SampleProjectTest {
    TLogDial log;
    void SetUp() override
    {
        SampleProjectTest::SetUp();
        // A fatal assertion in the base set-up only returns from that function; without this test
        // the lines below would use a project that may not be loaded.
        if (HasFatalFailure())
            return;
        doc->SetLogDial(&log);
        TRecTab tgbt = Board("TGBT");
        tgbt.TabData.UsTab = 400;
        tgbt.HorsData.ContenuTab = TContenu::tc3PNT;
        doc->EcritTab(doc->Tableaux().NoItem("TGBT"), tgbt);
    }
    // Gives a copy of the stored record: a change to it counts only once written back with
    // EcritTab. A failed read is reported but does not stop the test.
    TRecTab Board(const QString& rep)
    {
        TRecTab t{};
        EXPECT_TRUE(doc->LitTab(doc->Tableaux().NoItem(rep), t));
        return t;
    }
    // Reads the record first so that fields not set here keep the sample's values.
    void SetBoard(const QString& rep, int16_t us, TContenu content, const QString& feeder)
    {
        TRecTab t = Board(rep);
        t.TabData.UsTab = us;
        t.HorsData.ContenuTab = content;
        t.TabData.CircAmontN.setText(feeder);
        doc->EcritTab(doc->Tableaux().NoItem(rep), t);
    }
};

} // namespace

TEST_F(ProjectSetup, ABoardWithoutVoltageTakesItsFeedersDistributionVoltage)
{
    SetBoard("TD1", 0, TContenu::tc3PNT, "C5");
    // Emptied after the preparation, so the line count below covers the check alone.
    log.Clear();
    doc->VerifTensionsDistrib();
    EXPECT_EQ(Board("TD1").TabData.UsTab, 400);
    EXPECT_GT(Board("TD1").TabData.U0Tab, 0);
    ASSERT_EQ(log.Lines().size(), 1);
    EXPECT_TRUE(log.Lines().first().startsWith("TD1"));
    EXPECT_TRUE(log.Lines().first().endsWith("Tension de distribution incorrecte (corrigé)"));
}

TEST_F(ProjectSetup, ABoardWithoutContentTakesTheFeedersContentAndOnlyThatWarning)
{
    // Both voltage and content are missing here. The content comes from circuit C5's cable, while
    // the voltage stays 0 and no voltage correction is logged.
    SetBoard("TD1", 0, TContenu::tcNeant, "C5");
    TRecCir c5{};
    ASSERT_TRUE(doc->LitCir("C5", c5));
    log.Clear();
    doc->VerifTensionsDistrib();
    EXPECT_EQ(Board("TD1").HorsData.ContenuTab, c5.DataSais.CabContenu);
    EXPECT_EQ(Board("TD1").TabData.UsTab, 0);
    ASSERT_EQ(log.Lines().size(), 1);
    EXPECT_TRUE(log.Lines().first().endsWith("TD1: Alimentation non définie"));
}

TEST_F(ProjectSetup, ABoardWithAnUnknownFeederIsLeftAlone)
{
    // No circuit bears this name, so the 0 V stays and nothing is logged.
    SetBoard("TD1", 0, TContenu::tc3PNT, "NOWHERE");
    log.Clear();
    doc->VerifTensionsDistrib();
    EXPECT_EQ(Board("TD1").TabData.UsTab, 0);
    EXPECT_TRUE(log.Lines().isEmpty());
}

TEST_F(ProjectSetup, AnAlternateSymbolMissingFromTheLibraryIsReset)
{
    TPreferencesAfr prefs = doc->FOptGen;
    prefs.AlternateSymbAfr = 12;
    doc->SetOptGen(prefs);
    // Cleared after SetOptGen, so that a modified project at the end is the work of
    // CheckAlternateSymbol.
    doc->SetAffModified(false);
    doc->CheckAlternateSymbol();
    EXPECT_EQ(doc->FOptGen.AlternateSymbAfr, 0);
    EXPECT_TRUE(doc->AffModified());
}

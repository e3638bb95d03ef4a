// The command editor's changes applied to the sample project: terminal
// blocks of a circuit or of the current distribution's incoming device, and
// article numbers of a circuit, a supply and the current distribution.
#include "circuits/list_circuits.h"
#include "editing/diagram_order.h"
#include "projectwindow/cmd_editor_updates.h"
#include "records/tt_rec.h"
#include "sample_project_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace fer;
using namespace fer::test;

namespace {

// The enclosing quotes are dropped and a doubled quote inside them stands for one, so "say ""2"""
// becomes say "2". Braces stay part of the field, and an empty line gives one empty field, not an
// empty list.
TEST(CmdEditorLine, FieldsAreSplitAtCommasOutsideQuotes)
{
    const struct {
        const char* line;
        QStringList fields;
    } cases[] = {
        {"{A-1},\"X1\",\"1-4\"", {"{A-1}", "X1", "1-4"}},
        {"{A-1},\"X,1\",\"say \"\"2\"\"\"", {"{A-1}", "X,1", "say \"2\""}},
        {"-,12,34,3", {"-", "12", "34", "3"}},
        {"{A-1},X2,5", {"{A-1}", "X2", "5"}},
        {"", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitCmdEditorLine(QString::fromUtf8(c.line)), c.fields) << c.line;
}

// Each array is searched on its own, so one call can replace two numbers: 7 is found at devices[1]
// and at symbols[9], while the second 7, at devices[2], stays.
TEST(CmdEditorLine, OnlyTheFirstMatchingArticleOfEachArrayIsReplaced)
{
    int32_t devices[10] = {5, 7, 7, 0, 0, 0, 0, 0, 0, 0};
    int32_t symbols[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
    EXPECT_TRUE(ReplaceFirstArticle(devices, symbols, 7, 9));
    EXPECT_EQ(devices[1], 9);
    EXPECT_EQ(devices[2], 7);
    EXPECT_EQ(symbols[9], 9);
    EXPECT_FALSE(ReplaceFirstArticle(devices, symbols, 42, 9));
    // devices[2] still holds 7 at this point, so the false answer comes from the old and new
    // numbers being equal, not from a failed search.
    EXPECT_FALSE(ReplaceFirstArticle(devices, symbols, 7, 7));
    EXPECT_EQ(devices[2], 7);
}

struct CmdEditorUpdates : SampleProjectTest {
    // A circuit of the current distribution that has a GUID, and its number.
    int circuit = 0;
    // The record of that circuit as it was before the test. The search in SetUp stops as soon as
    // circuit is set, so no later read overwrites it.
    TRecCir rec{};
    void SetUp() override
    {
        SampleProjectTest::SetUp();
        ASSERT_FALSE(doc->FCurDistrib.FName.isEmpty());
        // Circuits are numbered from 1, which leaves 0 free to mean that none has been found yet.
        for (int i = 1; i <= doc->Circuits().Count() && circuit == 0; ++i)
            if (doc->LitCir(i, rec) && !rec.CirEx.GUID.isEmpty() &&
                rec.DataSais.TabAmont.equals(doc->FCurDistrib.FName, Qt::CaseInsensitive))
                circuit = i;
        ASSERT_GT(circuit, 0);
    }
    // Reads the stored record afresh, so the checks see what was written to the project and not
    // the copy in rec. The check is an EXPECT because an ASSERT cannot be used in a function that
    // returns a value.
    TRecCir read(int no)
    {
        TRecCir r{};
        EXPECT_TRUE(doc->LitCir(no, r));
        return r;
    }
    QString guid() const { return rec.CirEx.GUID.text(); }
};

// The expected texts give the widths: the 19 characters of the block name are cut to 15 and the 13
// of the terminal numbers to 10, even where that leaves a trailing dash.
TEST_F(CmdEditorUpdates, TerminalsOfACircuitAreCutToTheirFieldsWidth)
{
    const uint8_t extra = rec.Bornier.NbBornesSup;
    // The GUID in other letter case finds the circuit.
    UpdateCirTJFromCmdEditor(*doc, guid().toLower() + QStringLiteral(",\"XBORNIER-0123456789\",\"1-2-3-4-5-6-7\""));
    const TRecCir after = read(circuit);
    EXPECT_EQ(after.Bornier.NumBornier.text(), QStringLiteral("XBORNIER-012345"));
    EXPECT_EQ(after.Bornier.BorneNum.text(), QStringLiteral("1-2-3-4-5-"));
    EXPECT_EQ(after.Bornier.NbBornesSup, extra);
}

// A circuit that feeds the current distribution gives its terminals to that
// distribution's incoming device; the circuit itself keeps its own.
TEST_F(CmdEditorUpdates, AFeederGivesItsTerminalsToTheCurrentDistributionsIncomingDevice)
{
    // Looks for a circuit of receiver type 6 that names what it feeds in RepAval. The GUID is
    // required because the update line designates the circuit by it.
    int feeder = 0;
    TRecCir feed{};
    for (int i = 1; i <= doc->Circuits().Count() && feeder == 0; ++i)
        if (doc->LitCir(i, feed) && feed.DataSais.TypRecepteur == 6 && !feed.CirEx.GUID.isEmpty() &&
            !feed.CtrlX2.RepAval.isEmpty())
            feeder = i;
    ASSERT_GT(feeder, 0);
    const QString board = feed.CtrlX2.RepAval.text();
    // Making the fed board current is what turns this circuit into the feeder of the current
    // distribution. It also takes the fixture's circuit out of the current distribution, which the
    // last part of the test relies on.
    ASSERT_TRUE(SetCurrentDistribution(*doc, board));
    ASSERT_EQ(doc->FCurDistrib.FName, board);
    // A precondition of the checks below, which expect the terminals in BornierN and not in
    // BornierS.
    ASSERT_EQ(feed.DataSais.ModeCir, 1);
    UpdateCirTJFromCmdEditor(*doc, feed.CirEx.GUID.text() + QStringLiteral(",\"XA\",\"1-2\""));
    TTRec dist{};
    ASSERT_TRUE(doc->LitTabKan(board, dist));
    EXPECT_EQ(dist.Tab.BornierN.NumBornier.text(), QStringLiteral("XA"));
    EXPECT_EQ(dist.Tab.BornierN.BorneNum.text(), QStringLiteral("1-2"));
    EXPECT_NE(dist.Tab.BornierS.NumBornier.text(), QStringLiteral("XA"));
    EXPECT_EQ(read(feeder).Bornier.NumBornier.text(), feed.Bornier.NumBornier.text());
    // A circuit neither in the current distribution nor feeding it changes nothing.
    UpdateCirTJFromCmdEditor(*doc, guid() + QStringLiteral(",\"XZ\",\"9\""));
    EXPECT_EQ(read(circuit).Bornier.NumBornier.text(), rec.Bornier.NumBornier.text());
    ASSERT_TRUE(doc->LitTabKan(board, dist));
    EXPECT_EQ(dist.Tab.BornierN.NumBornier.text(), QStringLiteral("XA"));
}

TEST_F(CmdEditorUpdates, AnUnknownGuidChangesNothing)
{
    std::vector<TRecCir> before;
    for (int i = 1; i <= doc->Circuits().Count(); ++i)
        before.push_back(read(i));
    UpdateCirTJFromCmdEditor(*doc, QStringLiteral("{00000000-0000-0000-0000-000000000000},\"X9\",\"1\""));
    UpdateCirTKRFromCmdEditor(*doc, QStringLiteral("{00000000-0000-0000-0000-000000000000},0,77"));
    // With no GUID in the first field, the line must not be matched with a circuit that has none
    // either.
    UpdateCirTJFromCmdEditor(*doc, QStringLiteral(",\"X9\",\"1\""));
    for (int i = 1; i <= doc->Circuits().Count(); ++i) {
        const TRecCir after = read(i);
        // Compares whole records, so a change to any field shows and not only one to the terminals
        // or articles. The index is shifted by one because circuits count from 1 and the vector
        // from 0.
        EXPECT_EQ(std::memcmp(&after, &before[size_t(i - 1)], sizeof after), 0) << i;
    }
}

// The old number is placed twice among the devices, at 2 and 3, and once among the symbols, at 3.
// Only the first device and the symbol may become 424243; the device at 3 keeps 424242.
TEST_F(CmdEditorUpdates, ACircuitsArticleIsReplacedInBothArraysAndAMissingOneWritesNothing)
{
    const int32_t old = 424242;
    int32_t devices[10] = {1, 2, old, old, 0, 0, 0, 0, 0, 0};
    int32_t symbols[10] = {0, 0, 0, old, 0, 0, 0, 0, 0, 0};
    std::memcpy(&rec.IdArticlesAppareils, devices, sizeof devices);
    std::memcpy(&rec.DataUnif.IdArticles, symbols, sizeof symbols);
    // The prepared numbers must be stored first, since the update works from the project's record
    // and not from rec.
    ASSERT_TRUE(doc->EcritCir(circuit, rec, false, nullptr));
    UpdateCirTKRFromCmdEditor(*doc, QStringLiteral("%1,%2,%3").arg(guid()).arg(old).arg(old + 1));
    TRecCir after = read(circuit);
    int32_t afterDevices[10];
    int32_t afterSymbols[10];
    std::memcpy(afterDevices, &after.IdArticlesAppareils, sizeof afterDevices);
    std::memcpy(afterSymbols, &after.DataUnif.IdArticles, sizeof afterSymbols);
    EXPECT_EQ(afterDevices[2], old + 1);
    EXPECT_EQ(afterDevices[3], old);
    EXPECT_EQ(afterSymbols[3], old + 1);

    // An old number in neither array changes nothing.
    UpdateCirTKRFromCmdEditor(*doc, QStringLiteral("%1,%2,%3").arg(guid()).arg(-999).arg(12));
    const TRecCir again = read(circuit);
    EXPECT_EQ(std::memcmp(&again, &after, sizeof after), 0);
}

TEST_F(CmdEditorUpdates, TheCurrentDistributionsArticlesFollowTheSupplySide)
{
    TTRec dist{};
    ASSERT_TRUE(doc->LitTabKan(doc->FCurDistrib.FName, dist));
    ASSERT_NE(dist.recordType(), 27);
    // The numbers are taken from the project, whatever they are. Position 0 is used because a
    // search for its own value stops there first, and the offsets 17 and 31 differ so that an
    // update applied to the wrong side would show.
    int32_t normal[10];
    int32_t backup[10];
    std::memcpy(normal, &dist.Tab.IdArticlesAppareilsN, sizeof normal);
    std::memcpy(backup, &dist.Tab.IdArticlesAppareilsS, sizeof backup);
    // Supply 3 is the backup side; any other value, or none, the normal one.
    UpdateDistTKRFromCmdEditor(*doc, QStringLiteral("-,%1,%2,3").arg(backup[0]).arg(backup[0] + 31));
    UpdateDistTKRFromCmdEditor(*doc, QStringLiteral("-,%1,%2").arg(normal[0]).arg(normal[0] + 17));
    TTRec after{};
    ASSERT_TRUE(doc->LitTabKan(doc->FCurDistrib.FName, after));
    int32_t afterNormal[10];
    int32_t afterBackup[10];
    std::memcpy(afterNormal, &after.Tab.IdArticlesAppareilsN, sizeof afterNormal);
    std::memcpy(afterBackup, &after.Tab.IdArticlesAppareilsS, sizeof afterBackup);
    EXPECT_EQ(afterNormal[0], normal[0] + 17);
    EXPECT_EQ(afterBackup[0], backup[0] + 31);
}

// The name is matched whatever its letter case. An unknown name answers false and leaves the
// terminals at the XB written just before.
TEST_F(CmdEditorUpdates, OperationsAreFoundByName)
{
    EXPECT_TRUE(RunCmdEditorUpdate(*doc, QStringLiteral("updatecirtjfromcmdeditor"),
                                   guid() + QStringLiteral(",\"XB\",\"7\"")));
    EXPECT_EQ(read(circuit).Bornier.NumBornier.text(), QStringLiteral("XB"));
    EXPECT_FALSE(RunCmdEditorUpdate(*doc, QStringLiteral("UpdateEverything"), guid() + QStringLiteral(",\"XC\",\"8\"")));
    EXPECT_EQ(read(circuit).Bornier.NumBornier.text(), QStringLiteral("XB"));
}

} // namespace

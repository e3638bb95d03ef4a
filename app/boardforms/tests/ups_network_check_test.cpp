/*
 * Verifies the text rows that TVerifResASI builds for a board or circuit behind a UPS, their
 * cutting into grid cells and the window that shows them. The fixture fills the upstream UPS data
 * and the network results with values that differ by side and slot, so a figure taken from the
 * wrong place shows up in the text. Board makes a distribution record, and Lines runs the check on
 * it: it sets the date, calls SaveToFile and then reads the rows from ListElem. The last test
 * covers the copy of a board record into the larger distribution buffer.
 */
#include "boardforms/ups_network_check.h"
#include "boardforms/ups_network_check_window.h"

#include "calculation/c_amont.h"
#include "document/rec_can.h"
#include "platform/testing/test_application.h"

#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>

namespace fer {
namespace {

// A UPS whose Max and Min pairs differ in every fault kind.
TDataAsi Ups()
{
    TDataAsi asi{};
    asi.nI3Max = 300, asi.t3Max = 100, asi.nI3Min = 150, asi.t3Min = 200;
    asi.nI2Max = 260, asi.t2Max = 110, asi.nI2Min = 130, asi.t2Min = 210;
    // The Ik1 and If rows both draw on this pair: in the normal board test Ik1 Max shows 200 and
    // 220 in mode 3, and If Max shows 400 and 120 in mode 4.
    asi.nI1Max = 400, asi.t1Max = 120, asi.nI1Min = 200, asi.t1Min = 220;
    return asi;
}

class UpsCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt needs an application object before a widget can be built, which the window test does.
        platform::test_support::app();
        amont.FDonAsiN.Data = Ups();
        amont.FDonAsiS.Data = Ups();
        // The one figure in which the two sides' UPS data differ: 999 in a row tells that the
        // backup data was read, 300 the normal data.
        amont.FDonAsiS.Data.nI3Max = 999;
        can = std::make_unique<TRecCan>();
        // The slot number is part of each value, so a row tells which slot it read. For Ik3 Max,
        // 1000.00 and 500.00 are slot 0 while 0.05000 and 0.00500 are slot 4; for Ik3 Min, 1004.00
        // and 504.00 are slot 4 while 0.01000 and 0.00100 are slot 0.
        for (int k = 0; k < 8; ++k) {
            can->Res2.N.Ik[k] = 1000.f + float(k);
            can->ResASI.N.Ik[k] = 500.f + float(k);
            can->ResASI.N.R[k] = 0.01f * float(k + 1);
            can->ResASI.N.X[k] = 0.001f * float(k + 1);
            can->Res2.S.Ik[k] = 2000.f + float(k);
            can->ResASI.S.Ik[k] = 700.f + float(k);
        }
    }

    // In these tests mode 1 gives the normal block, mode 3 the backup block and mode 2 both, one
    // after the other.
    TTRec Board(uint8_t kind, uint8_t mode)
    {
        TRecTab tab{};
        tab.DebR.tRec = kind;
        tab.TabData.RepTab.setText("TD1");
        tab.HorsData.ModeTab = mode;
        // The eight normal currents all differ, and so do the backup ones below, so a row that
        // reads a neighbouring field is noticed.
        tab.NSData.ICCMaxTabTriN = 5000;
        tab.TabEx.Ik2MaxN = 4300;
        tab.NSData.ICCMaxTabMonoN = 3000;
        tab.NSData.IDTabN = 2000;
        tab.CalculASI.Ik3MinN = 1500;
        tab.Ik2MinN = 1300;
        tab.NSData.ICC1TabN = 1000;
        tab.IfMinN = 800;
        tab.NSData.ICCMaxTabTriS = 6000;
        tab.TabEx.Ik2MaxS = 5200;
        tab.NSData.ICCMaxTabMonoS = 3600;
        tab.NSData.IDTabS = 2400;
        tab.CalculASI.Ik3MinS = 1600;
        tab.Ik2MinS = 1400;
        tab.NSData.ICC1TabS = 1100;
        tab.IfMinS = 900;
        // One mode per row, in the order of the rows. The backup side's modes keep the zero from
        // tab{}, which is why its rows show "..".
        tab.CalculASI.ModeFncASIN = TModeFncASI{1, 2, 3, 4, 0, 1, 2, 3};
        return TTRec::from(tab);
    }

    QStringList Lines(const TTRec& dist, const TRecCir& cir = TRecCir{}, bool isCircuit = false,
                      const TCAmont* up = nullptr)
    {
        // A null up stands for the fixture's own amont, so the test without upstream data has to
        // build its check directly.
        TVerifResASI check(up ? up : &amont, *can, cir, dist, isCircuit);
        // A fixed date makes the title row predictable; it must be set before SaveToFile builds
        // the rows.
        check.FDate = QStringLiteral("29/12/2026");
        EXPECT_FALSE(check.SaveToFile());
        return check.ListElem();
    }

    TCAmont amont;
    std::unique_ptr<TRecCan> can;
};

TEST_F(UpsCheck, NormalBoardGivesTitleColumnsAndEightCases)
{
    const QStringList lines = Lines(Board(26, 1));
    // A title, the column captions and eight fault rows.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], QStringLiteral("TD1\tNORMAL\t29/12/2026\t \t \r\n"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Type Ik\tIk Retenu (A)\tMode Fnc\t")));
    // Mode 1: Max pair; the maximum case shows the UPS network's minimum loop
    // (slot 4 of the R and X arrays).
    EXPECT_EQ(lines[2], QStringLiteral("Ik3 Max(N)\t5000.00\tGénérateur de courant Niv 1\t300.00\t100\t1000.00\t500.00\t"
                                       "0.05000\t0.00500\r\n"));
    // Mode 2 on a two-phase case: Min pair.
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Ik2 Max (N)\t4300.00\tGénérateur de courant Niv 2\t130.00\t210\t")));
    // Mode 3 on a single-phase case: Min pair; mode 4 the Max pair.
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Ik1 Max (N)\t3000.00\tGénérateur de tension\t200.00\t220\t")));
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("If Max (N)\t2000.00\tRéseau 2\t400.00\t120\t")));
    // Mode 0: ".." with the Max pair; a minimum case shows the maximum loop (slot 0).
    EXPECT_EQ(lines[6], QStringLiteral("Ik3 Min(N)\t1500.00\t..\t300.00\t100\t1004.00\t504.00\t0.01000\t0.00100\r\n"));
    EXPECT_TRUE(lines[9].startsWith(QStringLiteral("If Min (N)\t800.00\t")));
}

TEST_F(UpsCheck, BackupAndBothSupplyModes)
{
    const QStringList backup = Lines(Board(28, 3));
    ASSERT_EQ(backup.size(), 10);
    EXPECT_TRUE(backup[0].startsWith(QStringLiteral("TD1\tSECOURS\t")));
    EXPECT_TRUE(backup[1].startsWith(QStringLiteral("Type Ik\t")));
    // The backup side's UPS data and the backup results of the UPS network.
    EXPECT_TRUE(backup[2].startsWith(QStringLiteral("Ik3 Max(S)\t6000.00\t..\t999.00\t100\t2000.00\t700.00\t")));

    const QStringList both = Lines(Board(26, 2));
    // The captions are not repeated for the second block: 10 lines for the normal side, then a
    // title and eight rows for the backup side.
    ASSERT_EQ(both.size(), 19);
    EXPECT_TRUE(both[0].startsWith(QStringLiteral("TD1\tNORMAL\t")));
    EXPECT_TRUE(both[10].startsWith(QStringLiteral("TD1\tSECOURS\t")));
    EXPECT_TRUE(both[11].startsWith(QStringLiteral("Ik3 Max(S)\t")));
}

TEST_F(UpsCheck, RowsAtOrBelowTheThresholdAreLeftOut)
{
    TTRec dist = Board(26, 1);
    dist.Tab.TabEx.Ik2MaxN = 0.0001f;
    dist.Tab.IfMinN = 0;
    const QStringList lines = Lines(dist);
    // The two currents set above drop their rows, leaving 8 of the 10 lines; title and captions
    // stay.
    EXPECT_EQ(lines.size(), 8);
    EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("Ik2 Max (N)")));
}

TEST_F(UpsCheck, RetourBiOnlyOnSingleAndFaultRows)
{
    amont.FRetourBiSurASI = true;
    const QStringList lines = Lines(Board(26, 1));
    // Starts at 2 to pass over the title and the captions.
    for (int i = 2; i < lines.size(); ++i) {
        const bool mono = lines[i].startsWith(QStringLiteral("Ik1")) || lines[i].startsWith(QStringLiteral("If"));
        EXPECT_EQ(lines[i].contains(QStringLiteral(" (Retour Bi)")), mono) << lines[i].toStdString();
    }
}

TEST_F(UpsCheck, NothingWithoutUpstreamDataOrForATrunking)
{
    TVerifResASI none(nullptr, *can, TRecCir{}, Board(26, 1), false);
    none.SaveToFile();
    EXPECT_TRUE(none.ListElem().isEmpty());
    TRecKan kan{};
    kan.DebR.tRec = 27;
    // Not even a title is written for a record of kind 27.
    EXPECT_TRUE(Lines(TTRec::from(kan)).isEmpty());
}

TEST_F(UpsCheck, BackupCircuitUsesBackupUpsDataButNormalNetworkResults)
{
    TRecCir cir{};
    cir.DataSais.RepCir.setText("C5");
    cir.DataSais.ModeCir = 3;
    cir.CtrlX1.ICC3 = 4000;
    cir.CtrlX1.ID = 0.00001f; // at the circuit's threshold: left out
    cir.DataASI.ModeFncASI = TModeFncASI{4, 0, 0, 0, 0, 0, 0, 0};
    const QStringList lines = Lines(TTRec{}, cir, true);
    // Title, captions and the one row for ICC3; the currents left at zero give no row, nor does
    // ID.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("C5\tSECOURS\t")));
    // The 999.00 is the backup UPS data, while 1000.00 and 500.00 are the normal results; the
    // backup ones would read 2000.00 and 700.00.
    EXPECT_EQ(lines[2], QStringLiteral("Ik3 Max\t4000.00\tRéseau 2\t999.00\t100\t1000.00\t500.00\t0.05000\t0.00500\r\n"));
    cir.DataSais.ModeCir = 2;
    // A circuit on both supplies gets one title naming both, where a board gets two blocks.
    EXPECT_TRUE(Lines(TTRec{}, cir, true)[0].startsWith(QStringLiteral("C5\tNORMAL-SECOURS\t")));
}

TEST(UpsCheckGrid, LinesCutIntoNineCells)
{
    const QStringList cells = CellsOfCheckLine(QStringLiteral("TD1\tNORMAL\t29/12/2026\t \t \r\n"));
    ASSERT_EQ(cells.size(), 9);
    EXPECT_EQ(cells[0], QStringLiteral("TD1"));
    EXPECT_EQ(cells[4], QStringLiteral(" "));
    // No tab left: every remaining cell holds the whole rest.
    EXPECT_EQ(cells[5], QStringLiteral(" "));
    EXPECT_EQ(cells[8], QStringLiteral(" "));
    // The last piece has no tab after it, so it runs to the end of the line, without the line
    // break.
    EXPECT_EQ(CellsOfCheckLine(QStringLiteral("a\tb\r\n"))[1], QStringLiteral("b"));
}

TEST_F(UpsCheck, WindowKeepsEveryLineAndItsColumnWidths)
{
    TVerifResASI check(&amont, *can, TRecCir{}, Board(26, 2), false);
    TFenVerifASI window(check);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vérification réseau ASI"));
    // Stops the test before item(18, 0), which would be null if the grid had fewer rows. The title
    // is grid row 0, so the 19th line is at row 18.
    ASSERT_GE(window.gdASI->rowCount(), 19);
    EXPECT_EQ(window.gdASI->item(18, 0)->text(), QStringLiteral("If Min (S)"));
    EXPECT_EQ(window.gdASI->columnWidth(0), 125);
    EXPECT_EQ(window.gdASI->columnWidth(2), 262);
    EXPECT_EQ(window.gdASI->columnWidth(3), 200);
    EXPECT_EQ(window.gdASI->columnWidth(8), 125);
}

TEST(UpsCheckCopy, BoardRecordGoesIntoAZeroedBuffer)
{
    // A board's record is shorter than the distribution buffer: nothing past
    // it is read.
    TRecTab tab{};
    tab.DebR.tRec = 26;
    const TTRec copy = TTRec::from(tab);
    // Covers the 7828 - 6657 = 1171 bytes past the board record.
    for (std::size_t i = sizeof(TRecTab); i < sizeof(TTRec); ++i)
        ASSERT_EQ(copy.Bytes[i], 0) << i;
    // Pins the record sizes at compile time, so a field added to or resized in either type stops
    // the build here.
    static_assert(sizeof(TRecTab) == 6657);
    static_assert(sizeof(TTRec) == 7828);
}

} // namespace
} // namespace fer

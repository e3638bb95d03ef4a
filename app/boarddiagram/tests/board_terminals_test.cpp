// The terminals of a board's terminal blocks on its diagram, as the page that
// the screen, the printer, the PDF and the DXF play: the incoming line's
// terminal when the board takes its feeder on a terminal block (never on the
// main board of that side), a power circuit's when the block takes its
// sections, none for an internal circuit; a busbar trunking's likewise.
#include "boarddiagram/board_drawing.h"
#include "boarddiagram/board_model.h"
#include "calculated_sample.h"
#include "document/tests/circuit_records.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "dxfexport/dxf_markers.h"
#include "editing/diagram_order.h"
#include "helpers/dxf_export_flag.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile_canvas.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

struct BoardTerminals : test::CalculatedSample {
    std::unique_ptr<TBoardDiagram> model;
    TBoardGeometry geometry;
    // The terminal blocks of the page drawn for a DXF export, in column order.
    QList<int> TerminalColumns(const QString& board)
    {
        EXPECT_TRUE(SetCurrentDistribution(*doc, board));
        model = std::make_unique<TBoardDiagram>(*doc);
        model->BuildDonDist(true);
        const int n = model->SymbScr.Count();
        for (int c = 2; c <= n; ++c)
            model->LoadCir(c);
        platform::TMetafile page(geometry.ColumnWidth() * n, geometry.PageHeight());
        DxfExportFlag = true;
        {
            platform::TMetafileCanvas canvas(page);
            DrawBoardPage(canvas.painter(), *model, geometry, 1, n);
            canvas.End();
        }
        DxfExportFlag = false;
        QList<int> columns;
        const QString begin = DxfMarker(dxfBeginBlock) + QStringLiteral("BORNE");
        lastBlocks.clear();
        for (const platform::TMetaRecord& r : page.Records())
            if (r.Type == platform::emr::GDICOMMENT && CommentText(r.Data).startsWith(begin)) {
                columns << CommentText(r.Data).section(QLatin1Char(' '), 1, 1).toInt();
                lastBlocks << CommentText(r.Data).mid(DxfMarker(dxfBeginBlock).size());
            }
        return columns;
    }
    // The terminal blocks' names as the page writes them ("BORNE<kind> x y 1").
    QStringList TerminalBlocks(const QString& distribution)
    {
        TerminalColumns(distribution);
        return lastBlocks;
    }
    QStringList lastBlocks;
    void SetBoard(const char* board, const std::function<void(TRecTab&)>& change)
    {
        TTRec rec{};
        ASSERT_TRUE(doc->LitTabKan(QLatin1String(board), rec));
        change(rec.Tab);
        doc->EcritTabKan(QLatin1String(board), rec);
    }
    void SetCircuit(const char* mark, const std::function<void(TRecCir&)>& change)
    {
        test_support::ChangeCircuit(*doc, mark, change);
    }
};

TEST_F(BoardTerminals, TheIncomingLineAndThePowerCircuitsGetTheirTerminalsWhereTheBlocksTakeThem)
{
    OpenCopy();
    EXPECT_TRUE(TerminalColumns(QStringLiteral("TD1")).isEmpty());
    SetBoard("TD1", [](TRecTab& t) {
        t.BornierN.CablageBorne = true;
        t.Schematique.BornierPuissance = true;
        t.BornesSectionMax = 0;
    });
    for (const char* mark : {"C5", "C6", "C7"})
        SetCircuit(mark, [](TRecCir& c) { c.Bornier.CablageBorne = true; });
    // TD1: its feeder C5, then C6 and C7.
    EXPECT_EQ(TerminalColumns(QStringLiteral("TD1")).size(), 3);

    // An internal circuit leaves through no terminal.
    SetCircuit("C7", [](TRecCir& c) { c.CirInterne = true; });
    EXPECT_EQ(TerminalColumns(QStringLiteral("TD1")).size(), 2);
    // Without the incoming block, the feeder's terminal goes.
    SetBoard("TD1", [](TRecTab& t) { t.BornierN.CablageBorne = false; });
    EXPECT_EQ(TerminalColumns(QStringLiteral("TD1")).size(), 1);
    SetBoard("TD1", [](TRecTab& t) { t.BornierN.CablageBorne = true; });

    // A block whose largest section is below the circuits' takes none of them.
    SetBoard("TD1", [](TRecTab& t) { t.BornesSectionMax = 0.5f; });
    EXPECT_TRUE(TerminalColumns(QStringLiteral("TD1")).isEmpty());
}

TEST_F(BoardTerminals, TheMainBoardOfTheNormalSupplyShowsNoIncomingTerminal)
{
    OpenCopy();
    SetBoard("TGBT", [](TRecTab& t) {
        t.BornierN.CablageBorne = true;
        t.Schematique.BornierPuissance = false;
    });
    ASSERT_TRUE(SetCurrentDistribution(*doc, QStringLiteral("TGBT")));
    bool pe = true, arrive = true, asso = true, puissance = true;
    doc->CheckBorniers(pe, arrive, asso, puissance);
    EXPECT_FALSE(arrive);
    EXPECT_FALSE(puissance);
    EXPECT_TRUE(TerminalColumns(QStringLiteral("TGBT")).isEmpty());
}

// A busbar trunking's diagram: its incoming line's terminal when its one block
// takes the feeder, its circuits' when its power block takes them; a PE block
// makes each terminal one of the PE kinds.
TEST_F(BoardTerminals, ABusbarTrunkingDrawsItsIncomingAndPowerTerminals)
{
    OpenCopy();
    // C7 of TD1 feeds the trunking KA1, which feeds C8; both wired on terminals.
    SetCircuit("C7", [](TRecCir& c) {
        c.DebR.tRec = 7;
        c.DataSais.TypRecepteur = 7;
        c.CtrlX2.RepAval.setText(QStringLiteral("KA1"));
        c.Bornier.CablageBorne = true;
    });
    TRecKan kan{};
    kan.KanData.RepKan.setText(QStringLiteral("KA1"));
    kan.KanData.CircAmontKan.setText(QStringLiteral("C7"));
    ASSERT_GT(TRecordStore(*doc).AddRecord(doc->KanaPrefs(), &kan), 0);
    TRecCir c8{};
    c8.DebR.tRec = 2;
    c8.DataSais.TypRecepteur = 2;
    c8.DataSais.RepCir.setText(QStringLiteral("C8"));
    c8.DataSais.TabAmont.setText(QStringLiteral("KA1"));
    c8.DataSais.ModeCir = 1;
    c8.DataSais.Longueur = 20;
    c8.Bornier.CablageBorne = true;
    ASSERT_GT(TRecordStore(*doc).AddRecord(doc->Circuits(), &c8), 0);
    const auto setTrunking = [this](const std::function<void(TRecKan&)>& change) {
        TTRec rec{};
        ASSERT_TRUE(doc->LitTabKan(QStringLiteral("KA1"), rec));
        ASSERT_EQ(rec.DebR.tRec, kRecKan);
        change(rec.Kan);
        doc->EcritTabKan(QStringLiteral("KA1"), rec);
    };
    struct Case {
        const char* name;
        bool incoming, power, pe;
        int terminals, kind; // the terminals drawn, the block kind of each
    };
    for (const Case& c : {Case{"no block", false, false, false, 0, 0}, Case{"incoming only", true, false, false, 1, 0},
                          Case{"power only", false, true, false, 1, 0}, Case{"both", true, true, false, 2, 0},
                          Case{"both on a PE block", true, true, true, 2, 10}}) {
        SCOPED_TRACE(c.name);
        setTrunking([&c](TRecKan& k) {
            k.Bornier.CablageBorne = c.incoming;
            k.Schematique.BornierPuissance = c.power;
            k.Schematique.BornierPE = c.pe;
        });
        const QStringList blocks = TerminalBlocks(QStringLiteral("KA1"));
        EXPECT_EQ(blocks.size(), c.terminals) << blocks.join('|').toStdString();
        for (const QString& b : blocks)
            EXPECT_TRUE(b.startsWith(QStringLiteral("BORNE%1 ").arg(c.kind))) << b.toStdString();
    }
    // C8 internal to the trunking leaves through no terminal.
    SetCircuit("C8", [](TRecCir& c) { c.CirInterne = true; });
    EXPECT_EQ(TerminalColumns(QStringLiteral("KA1")).size(), 1);
}

// The four options read from the current distribution's record: a board's
// incoming block only off the main board of its side, a trunking's from its
// one block.
TEST_F(BoardTerminals, TheOptionsOfABoardAndOfATrunking)
{
    OpenCopy();
    ASSERT_TRUE(SetCurrentDistribution(*doc, QStringLiteral("TGBT")));
    struct Case {
        const char* name;
        bool normal, backup, tgbtN, arrive;
    };
    // TGBT is the normal side's main board and no backup side's.
    for (const Case& c : {Case{"normal on the main board", true, false, true, false},
                          Case{"backup on the normal main board", false, true, true, true},
                          Case{"neither", false, false, true, false}}) {
        SCOPED_TRACE(c.name);
        doc->DonDist.Tab.BornierN.CablageBorne = c.normal;
        doc->DonDist.Tab.BornierS.CablageBorne = c.backup;
        doc->DonDist.Tab.Schematique.BornierPE = true;
        doc->DonDist.Tab.Schematique.BornierAsso = false;
        bool pe = false, arrive = false, asso = true, puissance = false;
        doc->CheckBorniers(pe, arrive, asso, puissance);
        EXPECT_EQ(arrive, c.arrive);
        EXPECT_TRUE(pe);
        EXPECT_FALSE(asso);
    }
    TTRec kan{};
    kan.DebR.tRec = kRecKan;
    kan.Kan.Bornier.CablageBorne = true;
    kan.Kan.Schematique.BornierAsso = true;
    doc->DonDist = kan;
    bool pe = true, arrive = false, asso = false, puissance = true;
    doc->CheckBorniers(pe, arrive, asso, puissance);
    EXPECT_TRUE(arrive);
    EXPECT_TRUE(asso);
    EXPECT_FALSE(pe);
    EXPECT_FALSE(puissance);
}

} // namespace

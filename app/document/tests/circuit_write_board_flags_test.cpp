// What a circuit's write tells the board that feeds it: its diagram is to be
// drawn again when what the diagram shows of the circuit changed (texts
// compared as they stand), its terminals are to be worked out again when the
// circuit's terminals or cables changed (cable names compared ignoring case).
#include "records/rec_cir.h"
#include "records/tt_rec.h"
#include "sample_project_fixture.h"

#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

struct BoardFlags {
    bool redraw;
    TBorneState terminals;
};

BoardFlags FlagsOf(TMDIChild& doc, const QString& board)
{
    TTRec dist{};
    EXPECT_TRUE(doc.LitTabKan(board, dist));
    return {bool(dist.Tab.RecalculerMeA), dist.Tab.BornesModifies};
}

void ClearFlags(TMDIChild& doc, const QString& board)
{
    TTRec dist{};
    ASSERT_TRUE(doc.LitTabKan(board, dist));
    dist.Tab.RecalculerMeA = false;
    dist.Tab.BornesModifies = TBorneState::tbs_Actualiser;
    doc.EcritTabKanInterne(board, dist);
    const BoardFlags now = FlagsOf(doc, board);
    ASSERT_FALSE(now.redraw);
    ASSERT_EQ(now.terminals, TBorneState::tbs_Actualiser);
}

TEST_F(SampleProjectTest, ACircuitsWriteMarksItsBoardForWhatChangedOnly)
{
    TRecCir c3{};
    ASSERT_TRUE(doc->LitCir(QStringLiteral("C3"), c3));
    const QString board = c3.DataSais.TabAmont.text();
    // The circuit as it stands before each change.
    TRecCir base = c3;
    base.DataResult.Cable.setText(QStringLiteral("5G10"));
    base.DataResult.PE.setText(QStringLiteral("1G10"));
    base.DataForc.RefInterne.setText(QStringLiteral("DZCX 13A"));
    base.DataSais.RepereCable.setText(QStringLiteral("W1"));

    struct Case {
        const char* what;
        void (*change)(TRecCir&);
        bool redraw;
        bool terminals;
    };
    const Case cases[] = {
        {"nothing", [](TRecCir&) {}, false, false},
        {"the designation", [](TRecCir& r) { r.DataSais.zDesiCir.setText(QStringLiteral("Pompe n° 2")); }, false, false},
        {"the cable's letter case",
         [](TRecCir& r) { r.DataResult.Cable.setText(r.DataResult.Cable.text().toLower()); }, true, false},
        {"the cable", [](TRecCir& r) { r.DataResult.Cable.setText(QStringLiteral("5G16")); }, true, true},
        {"the PE", [](TRecCir& r) { r.DataResult.PE.setText(QStringLiteral("1G25")); }, true, true},
        {"the cable mark", [](TRecCir& r) { r.DataSais.RepereCable.setText(QStringLiteral("W99")); }, true, false},
        {"the internal reference's letter case",
         [](TRecCir& r) { r.DataForc.RefInterne.setText(r.DataForc.RefInterne.text().toLower()); }, false, false},
        {"the internal reference", [](TRecCir& r) { r.DataForc.RefInterne.setText(QStringLiteral("XYZ 1")); }, true,
         false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(doc->EcritCir(QStringLiteral("C3"), base, nullptr)) << c.what;
        ClearFlags(*doc, board);
        TRecCir rec{};
        ASSERT_TRUE(doc->LitCir(QStringLiteral("C3"), rec));
        const TRecCir before = rec;
        c.change(rec);
        ASSERT_TRUE(doc->EcritCir(QStringLiteral("C3"), rec, &before)) << c.what;
        const BoardFlags after = FlagsOf(*doc, board);
        EXPECT_EQ(after.redraw, c.redraw) << c.what;
        EXPECT_EQ(after.terminals == TBorneState::tbs_Recalculer, c.terminals) << c.what;
    }
}

// A board bearing one mark already gets the other from a write that calls
// for both; bearing both, it keeps them (and is not written again).
TEST_F(SampleProjectTest, ACircuitsWriteSetsTheMarkItsBoardDoesNotBearYet)
{
    TRecCir c3{};
    ASSERT_TRUE(doc->LitCir(QStringLiteral("C3"), c3));
    const QString board = c3.DataSais.TabAmont.text();
    const struct {
        bool redraw;
        TBorneState terminals;
    } cases[] = {
        {false, TBorneState::tbs_Actualiser}, {true, TBorneState::tbs_Actualiser}, {false, TBorneState::tbs_ok},
        {false, TBorneState::tbs_Recalculer}, {true, TBorneState::tbs_Recalculer},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.redraw)) + "/" + std::to_string(int(c.terminals)));
        TTRec dist{};
        ASSERT_TRUE(doc->LitTabKan(board, dist));
        dist.Tab.RecalculerMeA = c.redraw;
        dist.Tab.BornesModifies = c.terminals;
        doc->EcritTabKanInterne(board, dist);
        ASSERT_EQ(FlagsOf(*doc, board).redraw, c.redraw);
        TRecCir rec{};
        ASSERT_TRUE(doc->LitCir(QStringLiteral("C3"), rec));
        const TRecCir before = rec;
        // The cable changes: the terminals and the drawing both.
        rec.DataResult.Cable.setText(QStringLiteral("5G%1").arg(25 + 10 * ++n));
        ASSERT_TRUE(doc->EcritCir(QStringLiteral("C3"), rec, &before));
        const BoardFlags after = FlagsOf(*doc, board);
        EXPECT_TRUE(after.redraw);
        EXPECT_EQ(after.terminals, TBorneState::tbs_Recalculer);
    }
}

} // namespace

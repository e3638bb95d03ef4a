// The supply view of a project window and its study list.
#include "document/source_data.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/supply_view.h"
#include "records/rec_source.h"
#include "sample_project_fixture.h"

#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

// Checks the zoom conversion, the study list and the switch of supply. The conversion needs no
// project; the other test opens the sample, compares its single row with the normal supply's
// record, then switches the supply and reads the choice stored in the display options.
struct SupplyView : ProjectFolderTest {};

TEST(SynopticZoom, AboveAHundredTheMainZoomTakesAThird)
{
    struct Case {
        int position, zoom;
    } cases[] = {{50, 50}, {100, 100}, {160, 120}, {250, 150}, {101, 100}, {102, 101}};
    // Above 100 a third of the excess is added, rounded to the nearest: 250 gives 100 + 150/3 =
    // 150, 101 stays at 100 and 102 gives 101.
    for (const Case& c : cases)
        EXPECT_EQ(MainZoomFromSynoptic(c.position), c.zoom) << c.position;
}

TEST_F(SupplyView, TheStudyListShowsTheSuppliesAndTheSwitchKeepsTheChoice)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    TMDIChild& doc = w.Document();
    const TRecSource& normal = doc.SourceNormale()->FData;
    const std::vector<TStudyRow> rows = StudyRows(doc, {"Transformateur", "Groupe"}, {"IT sans N", "TT", "TN"});
    ASSERT_EQ(rows.size(), 1u) << "no backup supply";
    EXPECT_EQ(rows[0].repere, normal.Repere.text());
    ASSERT_EQ(rows[0].cells.size(), 6);
    EXPECT_EQ(rows[0].cells[0], doc.RepereTGBTN());
    EXPECT_EQ(rows[0].cells[2], QStringLiteral("%1 kVA").arg(int(normal.PSource)));
    EXPECT_EQ(rows[0].cells[3], QStringLiteral("%1 V").arg(int(normal.UTransfo)));
    // The supply's nature counts from 1 and the images from 0.
    EXPECT_EQ(rows[0].image, int(normal.NatSource) - 1);
    ChangeCurrentSource(doc, 1);
    EXPECT_EQ(doc.FOptGen.OptAffiche.TypeArbo, 3);
    EXPECT_FALSE(doc.FInChangeCurrentSource);
    ChangeCurrentSource(doc, 0);
    EXPECT_EQ(doc.FOptGen.OptAffiche.TypeArbo, 1);
    // A switch asked while one runs stores the choice and leaves the rest to it.
    doc.FInChangeCurrentSource = true;
    // The flag raised by hand plays a switch under way. The inner call must leave it raised, since
    // lowering it belongs to the outer switch.
    ChangeCurrentSource(doc, 1);
    EXPECT_EQ(doc.FOptGen.OptAffiche.TypeArbo, 3);
    EXPECT_TRUE(doc.FInChangeCurrentSource);
    doc.FInChangeCurrentSource = false;
}

} // namespace

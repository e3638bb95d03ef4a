// The items of the board diagram's popup menu, by the active cell and the
// picture selection.
#include "boarddiagram/board_popup.h"

#include "boarddiagram/board_model.h"
#include "document/tests/sample_project_fixture.h"
#include "editing/diagram_order.h"
#include "symbols/base_dao.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// The empty fixture gives these tests a suite name of their own while keeping the sample document
// of the base.
struct PopupItems : test::SampleProjectTest {};

TEST_F(PopupItems, TheItemsFollowTheCellAndThePictureSelection)
{
    doc->SetDocState(tsOperational);
    ASSERT_TRUE(doc->Dao());
    doc->Dao()->FRepCfg = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/");
    ASSERT_TRUE(SetCurrentDistribution(*doc, QStringLiteral("TGBT")));
    TBoardDiagram model(*doc);
    model.BuildDonDist(true);
    const int n = model.SymbScr.Count();
    // The lock is set on the model's column after BuildDonDist has filled the columns; the
    // circuit's record is left alone. Entry 3 is column 4.
    model.SymbScr.At(4 - 1).isLocked = true; // C3
    // Each case changes one thing against the first. The text row drops the symbol and text items,
    // the lock drops only the text item, and a selected picture also drops Editer. One column past
    // the last keeps EditImage alone, while column 0 enables nothing.
    struct Case {
        const char* what;
        int col, row;
        bool image;
        bool editer, schema, editImage, symbol, text;
    } cases[] = {
        {"a symbol of C2", 3, 2, false, true, true, false, true, true},
        {"C2's text row", 3, 11, false, true, true, false, false, false},
        {"a picture selected", 3, 2, true, false, true, true, false, false},
        {"a locked column", 4, 2, false, true, true, false, true, false},
        {"the empty column after the last", n + 1, 2, false, false, true, false, false, false},
        {"no column", 0, 2, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const TPopupEnables e = PopupEnables(model, c.col, c.row, c.image);
        EXPECT_EQ(e.Editer, c.editer) << c.what;
        EXPECT_EQ(e.Schema, c.schema) << c.what;
        EXPECT_EQ(e.EditImage, c.editImage) << c.what;
        // The table has no field for this item because it is expected to follow the picture
        // selection exactly, whatever the cell.
        EXPECT_EQ(e.ImageProperties, c.image) << c.what;
        EXPECT_EQ(e.SymbolProperties, c.symbol) << c.what;
        EXPECT_EQ(e.EditText, c.text) << c.what;
    }
}

} // namespace

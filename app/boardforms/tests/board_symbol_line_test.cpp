// The board form on the shipped sample: a new incoming device rebuilds the
// symbols of the board's arrival column, kept in the board's record or, for
// the main board, in its source's; Cancel keeps them as they were.
#include "document/tests/sample_project_fixture.h"

#include "boardforms/board_edit.h"
#include "boardforms/board_form.h"
#include "boards/board_list.h"
#include "boards/ups_list.h"
#include "controls/record_dataset.h"
#include "document/source_data.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "symbols/base_dao.h"

#include <QPushButton>

namespace fer {
namespace {

struct BoardSymbolLine : test::SampleProjectTest {
    void SetUp() override
    {
        test::SampleProjectTest::SetUp();
        doc->SetDocState(tsOperational);
        ASSERT_NE(doc->Dao(), nullptr);
        doc->Dao()->FRepCfg = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/");
    }
    TRecTab Board(const char* mark)
    {
        TRecTab rec{};
        doc->LitTab(doc->Tableaux().NoItem(QLatin1String(mark)), rec);
        return rec;
    }
    // Opens the board's form, picks the incoming device kind, then OK or Cancel.
    void ChangeDevice(const char* mark, uint8_t kind, bool ok)
    {
        TBoardEditContext ctx{*doc, doc->Tableaux(), doc->AsiList(),
                              [this](int index, const TRecTab& rec) { doc->EcritTab(index, rec); },
                              [this](int index, const TRecASI& rec) { doc->EcritAsi(index, rec); },
                              [&](TDistributionFormBase& base) {
                                  auto& form = dynamic_cast<TTabForm&>(base);
                                  platform::TcxDBEditorRow* row =
                                      form.InspTableau->RowByFieldName(QStringLiteral("ProtTabN"));
                                  form.Dataset().FieldByName(QStringLiteral("ProtTabN")).SetValue(kind);
                                  row->Properties().EditProperties().OnChange(row);
                                  if (!ok)
                                      return false;
                                  form.BtnOK->click();
                                  return form.result() == QDialog::Accepted;
                              }};
        ShowBoard(ctx, QLatin1String(mark), QString());
    }
    // The protection block of a line agrees with the protection table for a device kind.
    bool Agrees(const TSymboles16& symbols, uint8_t kind, uint8_t uc)
    {
        TProt3 p{};
        doc->Dao()->GetProt3Line(p, TSymbolLine::From(symbols), kind, uc);
        return doc->Dao()->AgreementTest(kind, uc, p);
    }
};

TEST_F(BoardSymbolLine, ASwitchReplacesTheNoDeviceOfABoardFedByACircuitAndCancelKeepsTheLine)
{
    const TRecTab before = Board("TD1");
    ASSERT_TRUE(before.TabData.ProtTabN == 0 || before.TabData.ProtTabN == 15) << "no device of its own";
    ChangeDevice("TD1", 11, false);
    EXPECT_EQ(TSymbolLine::From(Board("TD1").DataUnifN.Symboles), TSymbolLine::From(before.DataUnifN.Symboles));
    ChangeDevice("TD1", 11, true);
    const TRecTab after = Board("TD1");
    EXPECT_EQ(after.TabData.ProtTabN, 11);
    EXPECT_NE(TSymbolLine::From(after.DataUnifN.Symboles), TSymbolLine::From(before.DataUnifN.Symboles));
    EXPECT_TRUE(Agrees(after.DataUnifN.Symboles, 11, after.TabData.ProtUCN)) << "the protection table's block of a switch";
    EXPECT_FALSE(Agrees(before.DataUnifN.Symboles, 11, after.TabData.ProtUCN));
}

TEST_F(BoardSymbolLine, TheMainBoardsArrivalIsItsSourcesColumn)
{
    const TRecTab before = Board("TGBT");
    TSourceData* source = doc->SourceNormale();
    ASSERT_NE(source, nullptr);
    const TSymbolLine sourceBefore = TSymbolLine::From(source->FData.DataUnif[0].Symboles);
    ChangeDevice("TGBT", 11, true);
    const TRecTab after = Board("TGBT");
    EXPECT_EQ(after.TabData.ProtTabN, 11);
    EXPECT_NE(TSymbolLine::From(doc->SourceNormale()->FData.DataUnif[0].Symboles), sourceBefore);
    EXPECT_TRUE(Agrees(doc->SourceNormale()->FData.DataUnif[0].Symboles, 11, after.TabData.ProtUCN));
    EXPECT_EQ(TSymbolLine::From(after.DataUnifN.Symboles), TSymbolLine::From(before.DataUnifN.Symboles))
        << "the board's own copy is not the one the diagram shows";
}

} // namespace
} // namespace fer

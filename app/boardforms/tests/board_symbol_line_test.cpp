// The board form on the shipped sample: a new incoming device rebuilds the
// symbols of the board's arrival column, kept in the board's record or, for
// the main board, in its source's; Cancel keeps them as they were.
#include "document/tests/sample_project_fixture.h"
#include "services/tests/aux_labels.h"

#include "boardforms/board_edit.h"
#include "projectwindow/distribution_info.h"
#include "boardforms/board_form.h"
#include "protection/aux_choice_form.h"
#include "boards/board_list.h"
#include "boards/ups_list.h"
#include "controls/record_dataset.h"
#include "document/source_data.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/dbcontrols/vertical_grid_model.h"
#include "services/aux_controller.h"
#include "symbols/base_dao.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <functional>
#include <QTimer>

#include <QPushButton>

namespace fer {
namespace {

// Changes a board's incoming device through its form and checks what follows in the symbols,
// marks, auxiliaries and pictures. ChangeDevice plays the edit, Board reads the stored record, and
// Agrees compares a symbol block with the protection table held by the document's Dao. Tests that
// need a particular starting state write it with EcritTab before opening the form, because the
// form works from the stored record. Those that only look at the open form return false from their
// callback, so the edit ends as a cancel.
struct BoardSymbolLine : test::SampleProjectTest {
    void SetUp() override
    {
        test::SampleProjectTest::SetUp();
        doc->SetDocState(tsOperational);
        ASSERT_NE(doc->Dao(), nullptr);
        // The protection table used by Agrees is looked up through this Dao, so its configuration
        // directory is set before any test opens a form.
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
        TBoardEditContext ctx = BoardEditContext(*doc, [&](TDistributionFormBase& base) {
                                  auto& form = dynamic_cast<TTabForm&>(base);
                                  platform::TcxDBEditorRow* row =
                                      form.InspTableau->RowByFieldName(QStringLiteral("ProtTabN"));
                                  form.Dataset().FieldByName(QStringLiteral("ProtTabN")).SetValue(kind);
                                  // Called after the field is written, so the handler sees the new
                                  // kind, as it would after a pick in the grid.
                                  row->Properties().EditProperties().OnChange(row);
                                  // By now the handler has run and the form holds the new device;
                                  // returning false has to keep it out of the document.
                                  if (!ok)
                                      return false;
                                  form.BtnOK->click();
                                  return form.result() == QDialog::Accepted;
                              });
        // The result is not passed on, so callers learn whether the edit was stored by reading the
        // record again.
        ShowBoard(ctx, QLatin1String(mark), QString());
    }
    // The protection block of a line agrees with the protection table for a device kind.
    bool Agrees(const TSymboles16& symbols, uint8_t kind, uint8_t uc)
    {
        TProt3 p{};
        // The stored symbols are first turned into a line, from which p is filled for the given
        // kind and uc; the test then judges p for the same pair. One block can therefore agree for
        // one kind and not for another.
        doc->Dao()->GetProt3Line(p, TSymbolLine::From(symbols), kind, uc);
        return doc->Dao()->AgreementTest(kind, uc, p);
    }
};

TEST_F(BoardSymbolLine, ASwitchReplacesTheNoDeviceOfABoardFedByACircuitAndCancelKeepsTheLine)
{
    const TRecTab before = Board("TD1");
    // Both 0 and 15 count as no device here. With a switch already in place, the change below
    // would prove nothing.
    ASSERT_TRUE(before.TabData.ProtTabN == 0 || before.TabData.ProtTabN == 15) << "no device of its own";
    // Cancel comes first, while the stored line is still the one in before; the accepted edit then
    // starts from that same record.
    ChangeDevice("TD1", 11, false);
    EXPECT_EQ(TSymbolLine::From(Board("TD1").DataUnifN.Symboles), TSymbolLine::From(before.DataUnifN.Symboles));
    ChangeDevice("TD1", 11, true);
    const TRecTab after = Board("TD1");
    EXPECT_EQ(after.TabData.ProtTabN, 11);
    EXPECT_NE(TSymbolLine::From(after.DataUnifN.Symboles), TSymbolLine::From(before.DataUnifN.Symboles));
    EXPECT_TRUE(Agrees(after.DataUnifN.Symboles, 11, after.TabData.ProtUCN)) << "the protection table's block of a switch";
    // The counterproof: the old block must fail the same check, which shows that Agrees does not
    // accept just any symbols.
    EXPECT_FALSE(Agrees(before.DataUnifN.Symboles, 11, after.TabData.ProtUCN));
}

TEST_F(BoardSymbolLine, TheMainBoardsArrivalIsItsSourcesColumn)
{
    const TRecTab before = Board("TGBT");
    TSourceData* source = doc->SourceNormale();
    ASSERT_NE(source, nullptr);
    // Held by value, so it keeps the old line while the source's data changes. The source itself
    // is asked for again after the edit instead of reusing the pointer.
    const TSymbolLine sourceBefore = TSymbolLine::From(source->FData.DataUnif[0].Symboles);
    ChangeDevice("TGBT", 11, true);
    const TRecTab after = Board("TGBT");
    EXPECT_EQ(after.TabData.ProtTabN, 11);
    EXPECT_NE(TSymbolLine::From(doc->SourceNormale()->FData.DataUnif[0].Symboles), sourceBefore);
    EXPECT_TRUE(Agrees(doc->SourceNormale()->FData.DataUnif[0].Symboles, 11, after.TabData.ProtUCN));
    EXPECT_EQ(TSymbolLine::From(after.DataUnifN.Symboles), TSymbolLine::From(before.DataUnifN.Symboles))
        << "the board's own copy is not the one the diagram shows";
}

TEST_F(BoardSymbolLine, ASwitchWithoutCommandDeviceOrRelayLosesTheirMarksAndRating)
{
    TRecTab td1 = Board("TD1");
    // Marks and a rating are planted first, since finding them empty afterwards means something
    // only if they were filled: KM1 and F1 must become empty, and 40 must become 0.
    td1.RepereAppN.RepereContact.setText(QStringLiteral("KM1"));
    td1.RepereAppN.RepereRelaisTh.setText(QStringLiteral("F1"));
    td1.Appareil2N.CalibreAppareil2 = 40;
    doc->EcritTab(doc->Tableaux().NoItem(QStringLiteral("TD1")), td1);
    ChangeDevice("TD1", 11, true);
    const TRecTab after = Board("TD1");
    EXPECT_TRUE(after.RepereAppN.RepereContact.isEmpty());
    EXPECT_TRUE(after.RepereAppN.RepereRelaisTh.isEmpty());
    EXPECT_EQ(after.Appareil2N.CalibreAppareil2, 0.0f);
}

// The symbol pictures take the head protection of the supply whose inspector
// holds the row: a protection cell of that supply's line; nothing for a row
// elsewhere, nor once the board has no incoming device.
TEST_F(BoardSymbolLine, TheHeadProtectionCellIsThatOfTheInspectorsSupply)
{
    // The context is built by hand with writers that do nothing, and the callback returns false,
    // so looking at the form leaves the stored board alone.
    const auto open = [this](const std::function<void(TTabForm&)>& check) {
        TBoardEditContext ctx{*doc, doc->Tableaux(), doc->AsiList(), [](int, const TRecTab&) {},
                              [](int, const TRecASI&) {}, [&](TDistributionFormBase& base) {
                                  check(dynamic_cast<TTabForm&>(base));
                                  return false;
                              }};
        ShowBoard(ctx, QStringLiteral("TD1"), QString());
    };
    // The sample's TD1 has no incoming device: a switch first.
    ChangeDevice("TD1", 11, true);
    bool seen = false;
    open([&](TTabForm& form) {
        // Set before the first assertion, because a failed ASSERT leaves only this lambda. The
        // check after the call then fails just when the form was never shown, which would
        // otherwise pass unnoticed.
        seen = true;
        ASSERT_EQ(form.DataTab.TabData.ProtTabN, 11);
        ASSERT_FALSE(form.ProtNInspector->AllRows().isEmpty());
        platform::TcxCustomRow* row = form.ProtNInspector->AllRows().first();
        const int cell = form.IndexSymboleProt(row);
        // The result 0 means no cell, so a real one lies from 1 to 10. The range is asserted
        // before the value is used as an index into FSymbolesTabN.
        ASSERT_GE(cell, 1);
        ASSERT_LE(cell, 10);
        EXPECT_NE(form.FSymbolesTabN[cell], 0);
        EXPECT_TRUE(form.SymbolePresent(1, false));
        EXPECT_EQ(form.IndexSymboleProt(form.InspTableau->AllRows().first()), 0) << "not an inspector's row";
        EXPECT_EQ(form.IndexSymboleProt(nullptr), 0);
    });
    EXPECT_TRUE(seen);
    TRecTab td1 = Board("TD1");
    // Written straight to the record, without the form. The same first row that gave a cell above
    // must now give 0, so the answer depends on the board's device as well as on the row.
    td1.TabData.ProtTabN = 15;
    doc->EcritTab(doc->Tableaux().NoItem(QStringLiteral("TD1")), td1);
    open([&](TTabForm& form) {
        EXPECT_EQ(form.IndexSymboleProt(form.ProtNInspector->AllRows().first()), 0) << "no incoming device";
        EXPECT_FALSE(form.SymbolePresent(1, false));
    });
}

// The device categories of each inspector show their symbol: the switch's
// drawn, no command device and no relay left white.
TEST_F(BoardSymbolLine, TheDeviceCategoriesShowTheSymbolsOfTheArrivalColumn)
{
    ChangeDevice("TD1", 11, true);
    // One pixel that is not white is enough to return false. A null picture has no pixels to
    // visit, so it counts as blank too.
    const auto blank = [](const QPixmap& picture) {
        const QImage image = picture.toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != QColor(Qt::white))
                    return false;
        return true;
    };
    bool seen = false;
    TBoardEditContext ctx{
        *doc,
        doc->Tableaux(),
        doc->AsiList(),
        [](int, const TRecTab&) {},
        [](int, const TRecASI&) {},
        [&](TDistributionFormBase& base) {
            auto& form = dynamic_cast<TTabForm&>(base);
            seen = true;
            for (platform::TcxDBVerticalGrid* grid : {form.ProtNInspector, form.ProtSInspector})
                EXPECT_EQ(grid->Images.size(), 6);
            const QList<QPixmap>& images = form.ProtNInspector->Images;
            // The indexes below need all six pictures, and QList::at must not be called out of
            // range. The expectation above has already recorded the failure, so leaving here hides
            // nothing.
            if (images.size() != 6)
                return false;
            EXPECT_FALSE(blank(images.at(0))) << "the switch";
            // SymbolePresent counts devices from 1 and the picture list from 0: device 2 absent
            // goes with a white picture at index 1.
            EXPECT_FALSE(form.SymbolePresent(2, false));
            EXPECT_TRUE(blank(images.at(1))) << "no command device";
            EXPECT_TRUE(blank(images.at(2))) << "no relay";
            // The main supply's pictures come first and the backup's follow three places later:
            // Appareil1 is at 0, Appareil3 at 2, and the backup's Appareil2 at 3 + 1 = 4.
            const struct {
                const char* name;
                bool backup;
                int image;
            } rows[] = {{"Appareil1", false, 0}, {"Appareil3", false, 2}, {"Appareil2", true, 4}};
            for (const auto& r : rows) {
                auto* category = dynamic_cast<platform::TcxCategoryRow*>(form.ProtRow(QLatin1String(r.name), r.backup));
                // Covers a missing row as well as a row that is not a category; the loop goes on
                // so that the remaining names are still checked.
                if (!category) {
                    ADD_FAILURE() << r.name;
                    continue;
                }
                EXPECT_EQ(category->Properties.ImageIndex, r.image) << r.name;
            }
            auto* head = form.ProtRow(QStringLiteral("Appareil1"), false);
            // Asks the grid's model for the decoration, which shows that the picture reaches the
            // view and not only that the row holds an index.
            const QVariant shown = form.ProtNInspector->model_()->indexOf(head, 0).data(Qt::DecorationRole);
            EXPECT_TRUE(shown.canConvert<QPixmap>());
            return false;
        }};
    ShowBoard(ctx, QStringLiteral("TD1"), QString());
    EXPECT_TRUE(seen);
}

TEST_F(BoardSymbolLine, TheRequiredAuxiliariesAreChosenInTheirDialogAndShownTranslated)
{
    TControleurAuxiliaires ctrl([](const QString&) { return testing::FrenchAuxiliaryLabels(); },
                                [] { return QStringLiteral("FRA"); });
    // The controller is registered by address and lives on this function's stack, so it has to be
    // unregistered before the test ends.
    SetControleurAuxiliaires(&ctrl);
    TRecTab tgbt = Board("TGBT");
    tgbt.RepereAppN.RepereProt.setText(QStringLiteral("Q0"));
    doc->EcritTab(doc->Tableaux().NoItem(QStringLiteral("TGBT")), tgbt);
    TBoardEditContext ctx = BoardEditContext(*doc, [&](TDistributionFormBase& base) {
                              auto& form = dynamic_cast<TTabForm&>(base);
                              EXPECT_TRUE(form.SelectPage(QStringLiteral("TSProtection")));
                              // The dialog closed on the text it opened with changes nothing.
                              QTimer::singleShot(0, [] {
                                  if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                                      d->accept();
                              });
                              // The dialog is modal and holds this call until it closes. The zero
                              // timer queued beforehand fires inside the dialog's event loop and
                              // accepts it; queued after the call, it would come too late.
                              form.AuxiliairesRequisButtonClick(false, 0);
                              EXPECT_FALSE(form.Modified());
                              // A contact added.
                              QTimer::singleShot(0, [] {
                                  auto* d = dynamic_cast<TChoixAuxiliairesFrm*>(QApplication::activeModalWidget());
                                  if (!d) {
                                      ADD_FAILURE() << "no dialog";
                                      return;
                                  }
                                  // Changes the dialog's model before accepting, so this time the
                                  // result differs from the opening text and the form must become
                                  // modified.
                                  d->Model().SetMotorControl(true);
                                  d->accept();
                              });
                              form.AuxiliairesRequisButtonClick(false, 0);
                              EXPECT_TRUE(form.Modified());
                              auto* row = static_cast<platform::TcxDBEditorRow*>(
                                  form.ProtRow(QStringLiteral("AuxiliaireProtRequis"), false));
                              // UnboundText is what the row displays, while the codes themselves
                              // are kept in DataTab; both are compared after the paste.
                              EXPECT_FALSE(row->Properties().UnboundText.isEmpty());
                              // Copied from that row, pasted into the command device's required row.
                              form.ProtNInspector->SetFocusedRow(row);
                              // Copy and paste act on the focused row, so each call is preceded by
                              // a SetFocusedRow.
                              form.CopierAuxiliaires(false);
                              EXPECT_TRUE(TTabForm::ClipboardHoldsAuxiliaires());
                              form.ProtNInspector->SetFocusedRow(
                                  form.ProtRow(QStringLiteral("AuxiliaireProtDispo"), false));
                              form.CollerAuxiliaires(false);
                              EXPECT_TRUE(form.DataTab.DataAuxiliaireN.AuxiliaireProtDispo.isEmpty())
                                  << "an available row takes no paste";
                              auto* cde = form.ProtRow(QStringLiteral("AuxiliaireCdeRequis"), false);
                              form.ProtNInspector->SetFocusedRow(cde);
                              // The refused paste must leave the clipboard as it was, since this
                              // one uses the same codes without copying again.
                              form.CollerAuxiliaires(false);
                              EXPECT_EQ(form.DataTab.DataAuxiliaireN.AuxiliaireCdeRequis.text(),
                                        form.DataTab.DataAuxiliaireN.AuxiliaireProtRequis.text());
                              EXPECT_EQ(static_cast<platform::TcxDBEditorRow*>(cde)->Properties().UnboundText,
                                        row->Properties().UnboundText);
                              form.BtnOK->click();
                              return form.result() == QDialog::Accepted;
                          });
    // Not an ASSERT: a fatal failure would return before the controller is unregistered and leave
    // a pointer to a destroyed object.
    EXPECT_TRUE(ShowBoard(ctx, QStringLiteral("TGBT"), QString()));
    SetControleurAuxiliaires(nullptr);
    EXPECT_FALSE(Board("TGBT").DataAuxiliaireN.AuxiliaireProtRequis.isEmpty());
    EXPECT_EQ(Board("TGBT").DataAuxiliaireN.AuxiliaireCdeRequis.text(),
              Board("TGBT").DataAuxiliaireN.AuxiliaireProtRequis.text());
}

} // namespace
} // namespace fer

// The coded lists of the distribution forms' grids as they drop down: every
// image combo row of the board, LV/LV transformer and busbar trunking forms
// runs the shared drop-down rule (a read-only list stays closed, a current
// code its field hides gives way to the first code offered).
#include "circuits/tests/circuit_fixture.h"

#include "boardforms/board_edit.h"
#include "boardforms/board_form.h"
#include "boardforms/transformer_form.h"
#include "boardforms/trunking_edit.h"
#include "boardforms/trunking_form.h"
#include "controls/record_dataset.h"
#include "document/record_types.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"

namespace fer::circuittest {
namespace {

// The fields of the image combo editors of a form's grids without the drop-down handler.
std::string CombosWithoutDropDown(QWidget& form)
{
    // The offending fields are gathered rather than asserted one at a time, so a failure prints
    // the whole list and an empty string means none was found.
    QStringList missing;
    // Tests that a handler is assigned, without running it. Editors of another kind than image
    // combo are passed over.
    const auto check = [&missing](platform::TcxCustomEditProperties& p, const QString& name) {
        if (p.Kind() == platform::TcxEditKind::ImageCombo && !p.OnInitPopup)
            missing << name;
    };
    for (platform::TcxDBVerticalGrid* grid : form.findChildren<platform::TcxDBVerticalGrid*>())
        for (platform::TcxCustomRow* row : grid->AllRows()) {
            // The row's kind is what makes the static casts below valid, so it has to be tested
            // first. Rows that are neither single nor multi editors carry nothing to check here.
            if (row->Kind() == platform::TcxRowKind::Editor) {
                auto* editor = static_cast<platform::TcxDBEditorRow*>(row);
                check(editor->Properties().EditProperties(), editor->BoundFieldName());
            } else if (row->Kind() == platform::TcxRowKind::MultiEditor) {
                // A multi-editor row has one set of properties per item, so its combos are checked
                // item by item and reported under the item's own field.
                for (auto* item : static_cast<platform::TcxDBMultiEditorRow*>(row)->Properties.Editors.Items)
                    check(item->EditProperties(), item->BoundFieldName());
            }
        }
    return missing.join(QStringLiteral(", ")).toStdString();
}

// Builds one project that can open the three forms: TGBT at 400 V feeds transformer TR1, with a
// 230 V secondary, through T1, and trunking KA1 through C8. The transformer's record and feeder
// are also kept as members, because its form is filled directly while the other two are opened
// from the document by name.
class DistributionFormDropDowns : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        TRecTab tgbt = Board("TGBT", "SRC");
        tgbt.TabData.TabNeutre = 3;
        tgbt.TabData.UsTab = 400;
        Add(tgbt);
        TRecTab tr = Board("TR1", "T1");
        tr.DebR.tRec = kRecTransfo;
        tr.BilanData.PTrBT = 100;
        tr.TabData.UsTab = 230;
        tr.TabData.TabNeutre = 3;
        tr.HorsData.ContenuTab = TContenu::tc3PNT;
        transfo = tr;
        Add(tr);
        transfoFeeder = Feeder("T1", "TGBT", "TR1", 9);
        transfoFeeder.DataSais.CabContenu = TContenu::tc3PNT;
        Add(transfoFeeder);
        TRecCir kanFeeder = Feeder("C8", "TGBT", "KA1", 7);
        kanFeeder.DataSais.CabContenu = TContenu::tc3PNT;
        Add(kanFeeder);
        AddKan("KA1", "C8");
    }
    // Opens the board TGBT and runs act on its form; the two writers in the context send changed
    // records back into the window. The cast is to a reference, so a form of another type throws
    // instead of handing act a null pointer. Capturing act by reference holds as long as it is
    // called before ShowBoard returns.
    bool EditBoard(const std::function<bool(TTabForm&)>& act)
    {
        TBoardEditContext ctx{*window,
                              window->Tableaux(),
                              window->AsiList(),
                              [this](int index, const TRecTab& rec) { window->EcritTab(index, rec); },
                              [this](int index, const TRecASI& rec) { window->EcritAsi(index, rec); },
                              [&act](TDistributionFormBase& form) { return act(dynamic_cast<TTabForm&>(form)); }};
        return ShowBoard(ctx, QStringLiteral("TGBT"), QString());
    }
    TRecTab transfo{};
    TRecCir transfoFeeder{};
};

TEST_F(DistributionFormDropDowns, EveryCodedListOfTheThreeFormsRunsTheDropDownRule)
{
    // The check sits inside the callback because the form is reached there and nowhere else in the
    // test. Returning false reports that nothing was accepted.
    EditBoard([](TTabForm& form) {
        EXPECT_EQ(CombosWithoutDropDown(form), "") << "board";
        return false;
    });
    {
        // This form is built on the stack without being shown; the inner block destroys it before
        // the trunking form opens.
        TTrForm form(*window);
        form.FirstInit(transfo, TRecASI{}, &transfoFeeder, false, true);
        EXPECT_EQ(CombosWithoutDropDown(form), "") << "transformer";
    }
    TKanEditContext ctx{*window, window->KanaPrefs(), [](TKanForm& form) {
                            EXPECT_EQ(CombosWithoutDropDown(form), "") << "trunking";
                            return false;
                        }};
    ShowKan(ctx, QStringLiteral("KA1"), QString());
}

} // namespace
} // namespace fer::circuittest

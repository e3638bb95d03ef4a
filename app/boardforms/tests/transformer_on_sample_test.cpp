// An LV/LV transformer added on the sample's main board, walked as a user
// would: its form gives the no-load voltage of its 230 V secondary, and once
// the project is calculated its currents page shows the current it allows.
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "boardforms/board_edit.h"
#include "projectwindow/distribution_info.h"
#include "boardforms/transformer_form.h"
#include "boards/board_list.h"
#include "controls/record_dataset.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "globalcalc/calc_global.h"
#include "platform/dbcontrols/vertical_grid.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

namespace fer::test {
namespace {

// Adds feeder T1 and transformer TR1 to the opened sample, then lets a test drive TR1's form
// through Edit and read its rows through Shown. What a test changes reaches the document when the
// form is accepted.
struct TransformerOnSample : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        // A fatal assertion in the base set-up returns from that function alone, so its outcome is
        // tested here before the project is used.
        if (HasFatalFailure())
            return;
        Open("Exemple");
        // T1 on TGBT, a copy of C5 feeding a 100 kVA transformer TR1, itself a
        // copy of TD1 with a 230 V three-phase and neutral secondary.
        TRecCir t1 = Read(QStringLiteral("C5"));
        t1.DataSais.RepCir.setText(QStringLiteral("T1"));
        t1.DataSais.TypRecepteur = 9;
        t1.DataSais.zDesiCir.setText(QStringLiteral("Transformateur BT/BT"));
        t1.CtrlX2.RepAval.setText(QStringLiteral("TR1"));
        // The copy still carries the GUID of C5 at this point; it needs one of its own to be a
        // distinct circuit. The transformer copied from TD1 gets its own for the same reason.
        t1.CirEx.GUID.setText(QStringLiteral("{7B1C0F3E-2A54-4C8E-9D61-0A1B2C3D4E51}"));
        TRecTab tr{};
        doc->LitTab(doc->Tableaux().NoItem(QStringLiteral("TD1")), tr);
        tr.DebR.tRec = kRecTransfo;
        tr.TabData.RepTab.setText(QStringLiteral("TR1"));
        tr.TabData.CircAmontN.setText(QStringLiteral("T1"));
        tr.TabData.DesiTab.setText(QStringLiteral("Transformateur"));
        tr.TabData.UsTab = 230;
        tr.TabData.TabNeutre = 3;
        tr.HorsData.ContenuTab = TContenu::tc3PNT;
        tr.BilanData.PTrBT = 100;
        // Cleared so that the no-load voltage seen later cannot be a value carried over from TD1.
        tr.UVideTransfo = 0;
        tr.TabEx.GUID.setText(QStringLiteral("{7B1C0F3E-2A54-4C8E-9D61-0A1B2C3D4E52}"));
        TRecordStore store(*doc);
        ASSERT_GT(store.AddRecord(doc->Circuits(), &t1), 0);
        ASSERT_GT(store.AddRecord(doc->Tableaux(), &tr), 0);
    }
    // Opens TR1 through ShowBoard with act in the user's place, and returns ShowBoard's result.
    // The callback receives the base form type, so a form of another kind is reported as a failure
    // and act is not called. Capturing act by reference holds because ShowBoard runs before Edit
    // returns.
    bool Edit(const std::function<bool(TTrForm&)>& act)
    {
        TBoardEditContext ctx = BoardEditContext(*doc, [&act](TDistributionFormBase& form) {
                                  auto* tr = dynamic_cast<TTrForm*>(&form);
                                  if (!tr) {
                                      ADD_FAILURE() << "not the transformer's form";
                                      return false;
                                  }
                                  return act(*tr);
                              });
        return ShowBoard(ctx, QStringLiteral("TR1"), QString());
    }
    static platform::TcxDBEditorRow* RowOf(QWidget& form, const QString& field)
    {
        // The field may be on another page, so the grids under the form are searched in turn and
        // the first match is returned.
        for (QTreeView* view : form.findChildren<QTreeView*>())
            if (auto* grid = dynamic_cast<platform::TcxDBVerticalGrid*>(view))
                if (platform::TcxDBEditorRow* row = grid->RowByFieldName(field))
                    return row;
        return nullptr;
    }
    static QVariant Shown(QWidget& form, const char* field)
    {
        // A missing row is reported and gives an invalid QVariant, which converts to 0, so the
        // caller's comparison goes on without a null pointer.
        platform::TcxDBEditorRow* row = RowOf(form, QLatin1String(field));
        EXPECT_NE(row, nullptr) << field;
        return row ? row->Properties().Value() : QVariant();
    }
};

TEST_F(TransformerOnSample, ItsFormGivesTheNoLoadVoltageAndTheCalculationTheCurrentItAllows)
{
    // The form has to be accepted here: the calculation below works on the document, which
    // receives the form's values at OK.
    ASSERT_TRUE(Edit([](TTrForm& form) {
        EXPECT_EQ(RowOf(form, QStringLiteral("UsTab"))->Properties().Caption, QStringLiteral("Tension secondaire:"));
        EXPECT_EQ(Shown(form, "PTrBT").toInt(), 100);
        EXPECT_EQ(Shown(form, "UsTab").toInt(), 230);
        EXPECT_EQ(Shown(form, "UVideTransfo").toInt(), 241);
        form.BtnOK->click();
        return form.result() == QDialog::Accepted;
    }));

    CalculGlobalAffaire(*doc, false, false);
    TRecTab tr{};
    doc->LitTab(doc->Tableaux().NoItem(QStringLiteral("TR1")), tr);
    // 100 000 VA / (√3 × 230 V)
    EXPECT_NEAR(tr.BilanData.IAutoriseTab, 251.0, 0.5);
    // The voltage given by the form must come through the global calculation unchanged.
    EXPECT_EQ(tr.UVideTransfo, 241);
    // The impedances upstream carried to the secondary: (230 / 400)².
    EXPECT_NEAR(doc->FRecCan.KuPrimSecBTBT, 0.331, 0.0005);

    // This second opening just looks at the results, so it returns false and the outcome of Edit
    // is not tested.
    Edit([](TTrForm& form) {
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSIntensite")));
        EXPECT_EQ(form.PageControl->tabText(form.PageControl->currentIndex()), QStringLiteral("Intensités"));
        EXPECT_NEAR(Shown(form, "IAutoriseTab").toDouble(), 251.0, 0.5);
        return false;
    });
}

} // namespace
} // namespace fer::test

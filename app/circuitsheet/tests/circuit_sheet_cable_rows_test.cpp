// The circuit page's complementary factor and CPR class on the shipped
// sample, as a user edits C3: the external influences chosen in their dialog
// give the factor the calculation takes, and a CPR class forced on the sheet
// stays the circuit's once the project is saved and opened again.
#include "globalcalc/tests/sample_sizing_fixture.h"
#include "driven_sheet.h"

#include "catalogues/cpr_classes.h"
#include "catalogues/print_module.h"
#include "catalogues/record_dataset_module.h"
#include "circuits/list_circuits.h"
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/external_influences_dialog.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "editing/circuit_sheet_entry.h"
#include "folios/folio_filters.h"
#include "globalcalc/calc_global.h"
#include "platform/dataset/field.h"
#include "platform/dialogs/dialog_test_hook.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace fer::test {
namespace {

// Edits circuit C3 through the real sheet form and checks that the result reaches the calculation,
// the saved project and the printed table. SetUp opens the sample and calculates it, which gives
// the tests reference currents to compare with. Edit installs a driver in place of the sheet's
// opener and runs the project's own entry, so what OK writes follows the normal path. The opener
// is shared beyond one test, hence the copy put back in TearDown.
struct CircuitSheetCableRows : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        if (HasFatalFailure())
            return;
        saved = CircuitSheetOpener().Show;
        Open("Exemple");
        // Run before the tests so that C3 has a calculated current; the first one needs it above
        // zero to compare a ratio.
        CalculGlobalAffaire(*doc, false, false);
    }
    void TearDown() override
    {
        CircuitSheetOpener().Show = saved;
        SampleSizing::TearDown();
    }
    // The sheet of circuit `ref` opened from the project as the user does,
    // driven by `drive`; true when it was closed with OK and wrote the circuit.
    bool Edit(const QString& ref, const std::function<void(TCirForm&)>& drive)
    {
        // The driver has to be installed before SaisCir, which calls the opener while it runs.
        CircuitSheetOpener().Show = DrivenSheet(drive);
        QString nom;
        return SaisCir(*doc, doc->Circuits().IndexOf(ref), nom);
    }
    std::function<bool(TProjectDocument&, TRecCir&, int, const QString&, bool&)> saved;
};

TEST_F(CircuitSheetCableRows, AnInfluenceChosenInItsDialogGivesTheFactorTheCalculationTakes)
{
    const TRecCir before = Read("C3");
    ASSERT_FLOAT_EQ(before.DataSais.KexP, 1.0f) << "the sample's C3 without influences";
    // Kept from before the edit as the reference for the 0.8 ratio checked twice below.
    const float iz = before.CirConformite.InSurchToler;
    ASSERT_GT(iz, 0);
    QStringList shown;
    const int yes = 1;
    // The sheet's messages are answered without a user and collected in shown, which is examined
    // once the sheet has closed.
    platform::AnswerDialogsFrom(shown, yes);
    const bool written = Edit(QStringLiteral("C3"), [&](TCirForm& f) {
        EXPECT_TRUE(f.dxKexpButton->isVisibleTo(&f));
        EXPECT_EQ(f.dxDBKCumule->text(), "1.000");
        int opened = 0;
        // Queued before the click because the click does not return until the modal dialog closes;
        // the timer fires inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TCoeffCir*>(QApplication::activeModalWidget());
            // A failed assertion leaves only this callback, not the test; the opened counter
            // checked after the click shows whether it got past this point.
            ASSERT_NE(dialog, nullptr);
            ++opened;
            EXPECT_EQ(dialog->dxKExp->text(), "1.0000");
            // The other corrections: 0.8.
            dialog->dxKAutre->setValue(0.8);
            // setValue does not send editingFinished as a user leaving the box would, so the
            // signal is sent by hand for the factor to be worked out again.
            emit dialog->dxKAutre->editingFinished();
            EXPECT_EQ(dialog->dxKExp->text(), "0.8000");
            dialog->accept();
        });
        f.dxKexpButton->click();
        EXPECT_EQ(opened, 1);
        // Accepting carries the total into KexP and the single correction into KAutre; both are
        // 0.8, as no other influence reduces the factor.
        EXPECT_FLOAT_EQ(f.Model().RecCir.DataSais.KexP, 0.8f);
        EXPECT_FLOAT_EQ(f.Model().RecCir.CirCoefs.KAutre, 0.8f);
        EXPECT_DOUBLE_EQ(f.dxKexp->value(), 0.8);
        EXPECT_EQ(f.dxDBKCumule->text(), "0.800");
        EXPECT_TRUE(f.BtnCalcul->isEnabled()) << "to recalculate";
        // The calculation must run before the current is read: until then the model holds the
        // value found with a factor of 1.
        f.BtnCalcul->click();
        // The same cable carries 0.8 of the current it carried.
        EXPECT_EQ(f.dxCable->text(), before.DataResult.Cable.text());
        // Factor 1 gave iz, so 0.8 must give 0.8 times iz, for example 80 A where 100 A was
        // allowed, within 0.1.
        EXPECT_NEAR(f.Model().RecCir.CirConformite.InSurchToler, 0.8 * iz, 0.1);
        f.BtnOK->click();
    });
    EXPECT_TRUE(written);
    // A method in the open air: the user is asked to check the influence.
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.first().contains("Vérifier la compatibilité  de cette influence externe")) << shown.first().toStdString();
    const TRecCir after = Read("C3");
    EXPECT_FLOAT_EQ(after.DataSais.KexP, 0.8f);
    // Checked again on the stored circuit, as the earlier check saw only the sheet's model.
    EXPECT_NEAR(after.CirConformite.InSurchToler, 0.8 * iz, 0.1);
    // The sheet was recalculated before OK, so the circuit is stored as up to date.
    EXPECT_EQ(after.DataResult.EtatCir, 0);
}

TEST_F(CircuitSheetCableRows, TheDialogCancelledLeavesTheCircuitAsItWas)
{
    const TRecCir before = Read("C3");
    platform::ScopedDialogAnswers answers;
    Edit(QStringLiteral("C3"), [&](TCirForm& f) {
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<TCoeffCir*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // An influence is really ticked before the dialog is rejected, so the test covers
            // dropping a change and not merely closing an untouched dialog.
            dialog->dxBE3->click();
            dialog->reject();
        });
        f.dxKexpButton->click();
        EXPECT_FLOAT_EQ(f.Model().RecCir.DataSais.KexP, before.DataSais.KexP);
        EXPECT_FALSE(f.Model().RecCir.CirCoefs.BE3);
        // The calculation button stays off, which shows that the cancelled dialog did not mark the
        // circuit as changed.
        EXPECT_FALSE(f.BtnCalcul->isEnabled()) << "nothing to recalculate";
        f.BtnAnnuler->click();
    });
    EXPECT_TRUE(platform::DialogTestHook::shown().isEmpty()) << "no message for a cancelled dialog";
}

TEST_F(CircuitSheetCableRows, ACprClassForcedOnTheSheetStaysOnceSavedAndIsPrinted)
{
    const TRecCir before = Read("C3");
    ASSERT_FALSE(before.CodeCPRCableForce);
    const int b1ca = 2; // not a class the catalogue gives the family
    platform::ScopedDialogAnswers answers;
    const bool written = Edit(QStringLiteral("C3"), [&](TCirForm& f) {
        EXPECT_FALSE(f.dxClasse->isEnabled()) << "the catalogue's class, not forced";
        f.dxClasseForce->click();
        ASSERT_TRUE(f.dxClasse->isEnabled());
        // The class is looked up by its code and not by its place in the list, so the test does
        // not depend on the order of the entries.
        const int index = f.dxClasse->findData(b1ca);
        ASSERT_GE(index, 0);
        f.dxClasse->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which Qt keeps for a user's choice, so it
        // is emitted here for the sheet to take the class.
        emit f.dxClasse->activated(index);
        EXPECT_EQ(f.Model().RecCir.CodeCPRCable, b1ca);
        // The flag must survive the choice: without it the class would go back to being the
        // catalogue's.
        EXPECT_TRUE(f.Model().RecCir.CodeCPRCableForce) << "a class the catalogue does not give stays forced";
        EXPECT_TRUE(f.dxClasseForce->isChecked());
        f.BtnOK->click();
    });
    ASSERT_TRUE(written);
    QString path = doc->FileName();
    doc->SetAffModified(true);
    ASSERT_TRUE(doc->WriteFile(path));
    OpenFile(path);
    // Read after the file was opened again, so both the class and its forced flag must have gone
    // through the saved project.
    const TRecCir reopened = Read("C3");
    EXPECT_EQ(reopened.CodeCPRCable, b1ca);
    EXPECT_TRUE(reopened.CodeCPRCableForce);
    // The circuits' table prints the class under its name, from the shipped
    // program database's lists.
    const QString config = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/");
    TPrintModule1 module;
    module.Folders = TDataModuleFolders{true, config, QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/"), config,
                                        false};
    // Replaced by an empty function so that opening the databases shows no message during the
    // test.
    module.ShowInformation = [](const QString&) {};
    module.OpenDataBase();
    TJvKprFerDataset* cirs = nullptr;
    TJvKprFerDataset* conf = nullptr;
    for (TJvKprFerDataset* ds : PrintModuleRecordDatasets()) {
        if (ds->Signature == QLatin1String("CI"))
            cirs = ds;
        if (ds->Signature == QLatin1String("CONF"))
            conf = ds;
    }
    // Both datasets are needed, as the circuit's class is filtered with the conformity record
    // beside it.
    ASSERT_TRUE(cirs && conf);
    SetCirRec(*cirs, -1, reopened);
    SetCirConfRec(*conf, -1, reopened);
    platform::TField* field = cirs->FindField(QStringLiteral("CodeCPRCable"));
    ASSERT_TRUE(field);
    // The records were just set with index -1, which puts them at the end, so the last one of each
    // dataset is made current before the field is read.
    cirs->UpdateRec(cirs->RecordCount() - 1);
    conf->UpdateRec(conf->RecordCount() - 1);
    QString printed;
    // Filtrage returns true when it has supplied the text itself; the field's plain text is used
    // only when it has not.
    if (!Filtrage(doc.get(), *cirs, field, conf, printed, false))
        printed = cirs->GetFieldAsText(field->FieldName);
    // The printed text must be the class's label, not the number 2 held in the record.
    EXPECT_EQ(printed, CprClassLabel(b1ca));
    module.CloseAll();
}

} // namespace
} // namespace fer::test

// The list of catalogue cables of a circuit on the shipped sample: the tabs it
// offers, the searches by poles, the cable taken into the circuit, and the
// project's working cable polarity given back on every way out.
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "catalogues/cables_base_update_dialog.h"
#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "circuitsheet/cable_list.h"
#include "circuitsheet/cable_list_dialog.h"
#include "circuitsheet/circuit_form.h"
#include "globalcalc/calc_global.h"
#include "platform/dialogs/dialog_test_hook.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace fer::test {
namespace {

// Checks how the tabs of the cable list follow from polarity and contents, then drives the list
// model, its window, the column update dialog and the sheet's button on the sample project. The
// fixture calculates the whole project, keeps circuit C3 as a reference record and puts the
// working polarity TSEPAREE in both the project and its cable catalogue. The tests work on copies
// of C3 or on a sheet opened on it. Those that search or take a cable let the list end before they
// compare both polarity values.
TEST(CableListTabs, TheTabsFollowThePolarityAndTheContents)
{
    // The same contents split differently by polarity: tc3PNT gives three tabs in UNIPOL, two in
    // TSEPAREE and one in MULTIPOL. Under TSEPAREE the contents still decide, as tc1PT and tc2P
    // open on Phases and not on Câble.
    struct Case {
        TypPol pol;
        TContenu contenu;
        QStringList tabs;
    } const cases[] = {
        {UNIPOL, TContenu::tc3PNT, {"Phases", "Neutre", "PE"}},
        {UNIPOL, TContenu::tc3PPEN, {"Phases", "PE"}},
        {UNIPOL, TContenu::tcPN, {"Phases", "Neutre"}},
        {UNIPOL, TContenu::tc3P, {"Phases"}},
        {TSEPAREE, TContenu::tc1PT, {"Phases", "PE"}},
        {TSEPAREE, TContenu::tc3PNT, {"Câble", "PE"}},
        {TSEPAREE, TContenu::tc3PPEN, {"Câble"}},
        {TSEPAREE, TContenu::tc2P, {"Phases"}},
        {MULTIPOL, TContenu::tc3PNT, {"Câble"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OngletsListeCables(c.pol, c.contenu), c.tabs) << int(c.pol) << "/" << int(c.contenu);
    // The conductor comes from the tab's name and not from its position: PE is the second tab of
    // tc3PPEN in UNIPOL and the third of tc3PNT, yet gives 2 in both.
    EXPECT_EQ(ConducteurDeLOnglet("Câble"), 0);
    EXPECT_EQ(ConducteurDeLOnglet("Phases"), 0);
    EXPECT_EQ(ConducteurDeLOnglet("Neutre"), 1);
    EXPECT_EQ(ConducteurDeLOnglet("PE"), 2);
}

// c3 stays as read, for comparison; a test that changes the circuit does so in a copy.
struct CableList : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this test
        // the setup would go on with a fixture that is not ready.
        if (HasFatalFailure())
            return;
        Open("Exemple");
        // Calculated before C3 is read, as the checks below need its resulting cable and section.
        CalculGlobalAffaire(*doc, false, false);
        ASSERT_TRUE(doc->FerCables);
        c3 = Read("C3");
        // A five-core cable of its own section, other than the 16 mm² one the tests take.
        ASSERT_EQ(c3.DataResult.Cable.text(), QStringLiteral("5G%1").arg(double(c3.DataForc.SPH)));
        // The test that takes the 16 mm² row expects another cable identifier afterwards, which it
        // could not ask if C3 already had that cable.
        ASSERT_NE(c3.DataForc.SPH, 16.f);
        // A working polarity the list itself never sets first.
        doc->FRecCan.CabPol = TSEPAREE;
        // Set in the catalogue as well as in the project, so a polarity given back to only one of
        // them is noticed.
        doc->FerCables->SetCabPol(TSEPAREE);
    }
    // The row of the list holding `conductors` conductors of section `section`, or -1.
    static int RowOf(TCableListModel& m, int conductors, double section)
    {
        // Counts rows beside the query's cursor, which is left on the row found or at the end; a
        // caller that reads the query next must place it again. The section is compared exactly,
        // which holds for a value such as 16.
        int row = 0;
        for (m.Query.first(); !m.Query.eof(); m.Query.next(), ++row)
            if (m.Query.asInteger("NbConducteur") == conductors && m.Query.asFloat("SectionReelle") == section)
                return row;
        return -1;
    }
    // Call it once the list is gone: while a model lives, the project may hold the polarity of its
    // search, UNIPOL for example.
    void ExpectPolarityKept()
    {
        EXPECT_EQ(doc->FRecCan.CabPol, TSEPAREE);
        EXPECT_EQ(doc->FerCables->CabPol(), TSEPAREE);
    }
    TRecCir c3{};
};

TEST_F(CableList, ACableTakenBecomesTheCircuitsForcedCableAndThePolarityStays)
{
    TRecCir rec = c3;
    {
        // The model ends with this block, so the polarity may come back either in Prendre or in
        // the destructor.
        TCableListModel m(*doc, *doc->FerCables, rec);
        ASSERT_TRUE(m.PremiereRecherche());
        EXPECT_EQ(m.Onglets(), QStringList{"Câble"}) << "the first search works multi-core";
        EXPECT_TRUE(m.OkEnabled());
        // Opened on the circuit's own cable.
        ASSERT_LT(m.LigneCourante(), m.Query.rowCount());
        // A circuit without a cable identifier has nothing to compare the opening row with.
        if (!c3.IDCablePh.text().isEmpty()) {
            m.Query.first();
            for (int i = 0; i < m.LigneCourante(); ++i)
                m.Query.next();
            EXPECT_EQ(m.Query.asString("IDFabricant"), c3.IDCablePh.text());
        }

        const int row = RowOf(m, 5, 16);
        ASSERT_GE(row, 0) << "a 5-core 16 mm² of the family";
        ASSERT_TRUE(m.Prendre(row, rec));
    }
    ExpectPolarityKept();
    EXPECT_FALSE(rec.IDCablePh.text().isEmpty());
    EXPECT_NE(rec.IDCablePh.text(), c3.IDCablePh.text());
    EXPECT_EQ(rec.DataForc.SPH, 16.f);
    EXPECT_EQ(rec.DataSais.CabMode, TModePol::MULTI);
    EXPECT_TRUE(rec.DataForc.SPHForce && rec.DataForc.SPEForce && rec.DataForc.NBCPHForce);
}

TEST_F(CableList, TheSingleCoreSearchKeepsTheTabsAndCancelChangesNothing)
{
    TRecCir rec = c3;
    // An image of the whole record, so a change in a field that no check names shows too. It is
    // compared with the same object later, not with a copy, so padding bytes cannot differ.
    const QByteArray before(reinterpret_cast<const char*>(&rec), sizeof rec);
    {
        TCableListModel m(*doc, *doc->FerCables, rec);
        ASSERT_TRUE(m.PremiereRecherche());
        // Kept to show that SetPoles really searched again and replaced the rows.
        const int multi = m.Query.rowCount();
        m.SetPoles(TCableListModel::plUnipolaires);
        EXPECT_EQ(doc->FRecCan.CabPol, UNIPOL) << "the search worked single-core";
        // Tabs worked out again in UNIPOL would begin with Phases, so Câble shows that those of
        // the first search are kept.
        EXPECT_EQ(m.Onglets(), QStringList{"Câble"});
        // With no row the loop below would pass without checking anything.
        ASSERT_GT(m.Query.rowCount(), 0);
        EXPECT_NE(m.Query.rowCount(), multi);
        for (m.Query.first(); !m.Query.eof(); m.Query.next())
            EXPECT_LE(m.Query.asInteger("NbConducteur"), 1);
        // Left without taking anything.
    }
    ExpectPolarityKept();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&rec), sizeof rec), before);
}

TEST_F(CableList, NoSuitableCableShowsNoListAndKeepsThePolarity)
{
    platform::ScopedDialogAnswers answers;
    TRecCir rec = c3;
    rec.DataResult.EtatCir = 2; // to recalculate: the family must exist
    rec.DataSais.TypCable.setText(QStringLiteral("FAMILLE INCONNUE"));
    EXPECT_FALSE(ChoixCable(*doc, rec, nullptr));
    ExpectPolarityKept();
    EXPECT_EQ(rec.DataSais.TypCable.text(), "FAMILLE INCONNUE");
}

TEST_F(CableList, TheUpdateDialogListsTheProjectsColumnsAndNeverTicksTheId)
{
    TFMaJBaseCabAff dialog(*doc);
    dialog.FormShow();
    // Items 0 and 2 are used by index below.
    ASSERT_GT(dialog.LckFieldNames->count(), 2);
    EXPECT_EQ(dialog.LckFieldNames->item(0)->text().compare("ID", Qt::CaseInsensitive), 0);
    EXPECT_FALSE(dialog.btAppliquer->isEnabled());
    dialog.ckUpdate->click();
    // The update box alone is not enough: the button also needs a ticked column.
    EXPECT_FALSE(dialog.btAppliquer->isEnabled()) << "no column ticked";
    dialog.LckFieldNames->item(2)->setCheckState(Qt::Checked);
    EXPECT_TRUE(dialog.btAppliquer->isEnabled());
    dialog.LckFieldNames->item(2)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(dialog.btAppliquer->isEnabled());
    // Every column ticked but the identifier.
    dialog.ckToutCocher->click();
    EXPECT_EQ(dialog.LckFieldNames->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(dialog.ColonnesCochees().size(), dialog.LckFieldNames->count() - 1);
    EXPECT_TRUE(dialog.btAppliquer->isEnabled());
    // Authorising every cable only adds to what is offered.
    dialog.ckToutCocher->click();
    // Second clicks untick the columns and the update box, so ckTousAutor is tried with nothing
    // else that could enable the button.
    dialog.ckUpdate->click();
    EXPECT_FALSE(dialog.btAppliquer->isEnabled());
    dialog.ckTousAutor->click();
    EXPECT_TRUE(dialog.btAppliquer->isEnabled());
}

TEST_F(CableList, TheListOpensWhereItWasLeft)
{
    TRecCir rec = c3;
    TCableListModel model(*doc, *doc->FerCables, rec);
    ASSERT_TRUE(model.PremiereRecherche());
    {
        // This window must be gone before the next is built: its place and size have to outlive
        // it.
        TFenListeCables left(model);
        left.resize(700, 380);
        left.move(31, 42);
    }
    // Read straight after construction and never shown, so the constructor itself must restore the
    // place.
    TFenListeCables again(model);
    EXPECT_EQ(again.pos(), QPoint(31, 42));
    EXPECT_EQ(again.size(), QSize(700, 380));
}

TEST_F(CableList, TheSheetsButtonOpensTheListAndTheCableTakenIsToRecalculate)
{
    // The button comes with the option that shows the catalogue's cables.
    struct TOption {
        TOption() { SetAffChoixCables(true); }
        // Runs even when an ASSERT leaves the test early, so the option does not stay on for later
        // tests.
        ~TOption() { SetAffChoixCables(false); }
    } option;
    TCirForm form(*doc, nullptr);
    form.FirstInit(c3, doc->Circuits().IndexOf(QStringLiteral("C3")), false);
    form.SetActivePage(QStringLiteral("TSCircuit"));
    // The form is never shown, so isVisible would be false; isVisibleTo tells whether the button
    // would appear with it.
    ASSERT_TRUE(form.btListeCab->isVisibleTo(&form));
    ASSERT_TRUE(form.btListeCab->isEnabled());
    bool seen = false;
    // The click below blocks while the list is open. These steps are queued first and run in the
    // list's own event loop; `seen` proves that they did.
    QTimer::singleShot(0, [&] {
        auto* list = qobject_cast<TFenListeCables*>(QApplication::activeModalWidget());
        ASSERT_NE(list, nullptr);
        seen = true;
        EXPECT_EQ(list->TCConduct->count(), 1);
        EXPECT_EQ(list->TCConduct->tabText(0), "Câble");
        EXPECT_EQ(list->cbPoles->currentText(), "Tous");
        ASSERT_GT(list->Grille->rowCount(), 1);
        EXPECT_GE(list->Grille->currentRow(), 0) << "the circuit's cable selected";
        // Another row taken.
        const int other = list->Grille->currentRow() == 0 ? 1 : 0;
        list->Grille->setCurrentCell(other, 0);
        EXPECT_TRUE(list->BtnOK->isEnabled());
        list->BtnOK->click();
    });
    // Set again just before the click, so that the check after it concerns the button and not what
    // opening the sheet did.
    doc->FRecCan.CabPol = TSEPAREE;
    doc->FerCables->SetCabPol(TSEPAREE);
    form.btListeCab->click();
    EXPECT_TRUE(seen);
    ExpectPolarityKept();
    EXPECT_TRUE(form.Model().FModified);
    EXPECT_NE(form.Model().RecCir.IDCablePh.text(), c3.IDCablePh.text());
    EXPECT_TRUE(form.Model().RecCir.DataForc.SPHForce);
    EXPECT_TRUE(form.BtnCalcul->isEnabled()) << "the circuit is to recalculate";

    // A locked circuit offers no list.
    form.BtnVerrou->click();
    EXPECT_FALSE(form.btListeCab->isEnabled());
}

} // namespace
} // namespace fer::test

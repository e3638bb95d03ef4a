// The cable family chosen on the circuit sheet, on the shipped sample: the
// families offered, the family taken with what follows it, a locked circuit
// left alone.
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "catalogues/fer_cables.h"
#include "circuitsheet/cab_mode_list.h"
#include "circuitsheet/cable_family.h"
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/cable_mark_rows.h"
#include "circuitsheet/complementary_grid.h"
#include "globalcalc/calc_global.h"

#include <QComboBox>

namespace fer::test {
namespace {

// Works on circuit C3 of the sample project, opened and calculated anew for each test, to check
// changes of cable family, arrangement and minimal section. Most tests load a copy of C3 into a
// form model and call the same setters as the sheet; two build the form itself to see what its
// lists offer. An accepted change marks the model modified and sets the state to 2, while a locked
// circuit must come through untouched.
struct CableFamily : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        // A fatal assertion in the base set-up only leaves that function, so without this test the
        // next lines would go on with a project that may not be ready.
        if (HasFatalFailure())
            return;
        Open("Exemple");
        // Calculated before C3 is read, so that the copy carries results, among them the cable
        // designation that a change of family must empty.
        CalculGlobalAffaire(*doc, false, false);
        no = doc->Circuits().IndexOf(QStringLiteral("C3"));
        ASSERT_GT(no, 0);
        c3 = Read("C3");
    }
    int no = 0;
    TRecCir c3{};
};

TEST_F(CableFamily, AnotherFamilyIsTakenAndTheCircuitIsToRecalculate)
{
    TCirFormModel m(*doc);
    m.FirstInit(c3, no, false);
    const QStringList familles = FamillesDuCircuit(m);
    // Family names are compared without regard to case here and in the loop below, so a difference
    // in capitals is not taken for another family.
    ASSERT_TRUE(familles.contains(c3.DataSais.TypCable.text(), Qt::CaseInsensitive))
        << familles.join('|').toStdString();
    QString other;
    // There is no break, so the last suitable family is kept. Twisted ones are skipped because
    // they restrict the arrangements and would bring in a second rule.
    for (const QString& f : familles)
        if (f.compare(c3.DataSais.TypCable.text(), Qt::CaseInsensitive) != 0 && !doc->FerCables->IsFamilleTorsade(f))
            other = f;
    ASSERT_FALSE(other.isEmpty()) << "a second family";
    QString error;
    // The same family changes nothing.
    EXPECT_FALSE(SetTypCable(m, c3.DataSais.TypCable.text(), error));
    EXPECT_FALSE(m.FModified);
    ASSERT_TRUE(SetTypCable(m, other, error));
    // The record keeps at most 30 characters of the name, hence the cut before comparing.
    EXPECT_EQ(m.RecCir.DataSais.TypCable.text(), other.left(30));
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    EXPECT_TRUE(m.RecCir.DataResult.Cable.isEmpty());
    EXPECT_TRUE(m.FModified);

    // A locked circuit keeps its family.
    TCirFormModel locked(*doc);
    TRecCir l = c3;
    l.DataSais.Verrou = true;
    locked.FirstInit(l, no, false);
    EXPECT_FALSE(SetTypCable(locked, other, error));
    EXPECT_EQ(locked.RecCir.DataSais.TypCable.text(), c3.DataSais.TypCable.text());
}

TEST_F(CableFamily, TheSheetShowsTheCircuitsFamilyAmongThoseOffered)
{
    TCirForm form(*doc, nullptr);
    form.FirstInit(c3, no, false);
    ASSERT_GT(form.dxTypCable->count(), 1);
    EXPECT_EQ(form.dxTypCable->currentText().compare(c3.DataSais.TypCable.text(), Qt::CaseInsensitive), 0)
        << form.dxTypCable->currentText().toStdString();
    EXPECT_TRUE(form.dxTypCable->isEnabled());
}

TEST_F(CableFamily, SingleCoreBackToMultiCoreReleasesTheForcedCable)
{
    TRecCir c = c3;
    c.DataSais.CabMode = TModePol::UNI_Trefle;
    // All three forcings are set, since going back to multi-core has to release the phase section,
    // the phase count and the PE section together.
    c.DataForc.SPHForce = c.DataForc.NBCPHForce = c.DataForc.SPEForce = true;
    TCirFormModel m(*doc);
    m.FirstInit(c, no, false);
    EXPECT_FALSE(SetCabMode(m, TModePol::UNI_Trefle)) << "the same mode";
    ASSERT_TRUE(SetCabMode(m, TModePol::MULTI));
    EXPECT_EQ(m.RecCir.DataSais.CabMode, TModePol::MULTI);
    EXPECT_FALSE(m.RecCir.DataForc.SPHForce || m.RecCir.DataForc.NBCPHForce || m.RecCir.DataForc.SPEForce);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    EXPECT_FALSE(m.RecCir.DataSais.TypCable.text().isEmpty()) << "a family for the mode";
    // Multi-core to single-core keeps what was forced.
    m.RecCir.DataForc.SPHForce = true;
    ASSERT_TRUE(SetCabMode(m, TModePol::UNI_Jointif));
    EXPECT_TRUE(m.RecCir.DataForc.SPHForce);
    // Every mode is offered for a family that is not twisted.
    const auto modes = CabModesOfferts(m);
    // The size is a fatal check because the next line reads the first element, which an empty list
    // does not have.
    ASSERT_EQ(modes.size(), 8u);
    EXPECT_EQ(modes.front().first, TModePol::MULTI);
}

TEST_F(CableFamily, TheSheetGivesAnArrangementNoLongerOfferedAnotherButNotOnALockedCircuit)
{
    // A multi-core cable with a separate PE, but contents without a PE.
    TRecCir c = c3;
    c.DataSais.CabContenu = TContenu::tc3PN;
    c.DataSais.CabMode = TModePol::MULTI_et_T;
    {
        TCirForm form(*doc, nullptr);
        form.FirstInit(c, no, false);
        EXPECT_NE(form.Model().RecCir.DataSais.CabMode, TModePol::MULTI_et_T);
        EXPECT_TRUE(form.Model().FModified);
        // findData returns -1 when no entry carries the value, so the arrangement must be missing
        // from the list and not merely unselected.
        EXPECT_EQ(form.dxCabMode->findData(int(TModePol::MULTI_et_T)), -1) << "not offered";
    }
    // The same record, now locked, keeps an arrangement the list would not offer: opening the
    // sheet must neither replace it nor mark it modified.
    c.DataSais.Verrou = true;
    TCirForm locked(*doc, nullptr);
    locked.FirstInit(c, no, false);
    EXPECT_EQ(locked.Model().RecCir.DataSais.CabMode, TModePol::MULTI_et_T);
    EXPECT_FALSE(locked.Model().FModified);
}

// The minimal section is chosen among the catalogue's standard sections, and
// the one chosen is the section the circuit keeps.
TEST_F(CableFamily, TheMinimalSectionIsChosenAmongTheCataloguesStandardSections)
{
    TRecCir c = c3;
    c.DataSais.Longueur = 30;
    c.DataHors.SectionMin = 0;
    TDonneesComplementaires g;
    g.Init(*doc, c);
    const TCompRow* row = g.Row(QStringLiteral("dxInspSectionMin"));
    ASSERT_NE(row, nullptr);
    // Fatal as well, because the first choice is read right after. With SectionMin at 0 that
    // choice is the empty text.
    ASSERT_GT(row->Choices.size(), 5);
    EXPECT_EQ(row->Choices.first(), QString()) << "no minimal section first";
    EXPECT_TRUE(row->Choices.contains(QStringLiteral("2.5 mm²"))) << row->Choices.join('|').toStdString();
    TCirFormModel m(*doc);
    m.FirstInit(c, no, false);
    const QString code = m.RecCir.CableCodeConstTKR.text();
    // The lambda turns the label into a section by way of the catalogue, using the cable code read
    // from the loaded model. "2.5 mm²" must end up as 2.5 in the record.
    SetSectionMin(m, QStringLiteral("2.5 mm²"),
                  [&](const QString& label) { return TFerCables::GetSecReelNorme(doc.get(), code, label); });
    EXPECT_FLOAT_EQ(m.RecCir.DataHors.SectionMin, 2.5f);
    // The grid is filled again from the changed record and the row looked up anew, as the earlier
    // pointer belongs to the first filling. This closes the round trip from label to number and
    // back.
    g.Init(*doc, m.RecCir);
    EXPECT_EQ(g.Row(QStringLiteral("dxInspSectionMin"))->Value, "2.5 mm²") << "shown as the list names it";
}

} // namespace
} // namespace fer::test

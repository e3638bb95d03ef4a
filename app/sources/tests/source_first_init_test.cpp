// The supply dialog's opening: what the record, the project and the
// datasets hold once the model has filled itself.
#include "sources/tests/source_calc_fixture.h"

#include "document/project_document.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"

#include <QSpinBox>
#include <gtest/gtest.h>

namespace fer::calctest {
namespace {

class SourceFirstInit : public SourceCalc {
protected:
    void SetUp() override
    {
        SourceCalc::SetUp();
        src().FData.CaractSource = 2;
        window->FSecours->FData.Repere.setText("SECOURS");
    }
};

// The conductors in parallel may go up to the project's maximum, or to the
// record's own count when it is above.
TEST_F(SourceFirstInit, TheConductorCountsAreBoundedByTheProjectOrTheRecord)
{
    struct Case {
        uint8_t maxProjet, nbPhases;
        int haut;
    } cases[] = {{4, 2, 4}, {4, 6, 6}, {0, 3, 3}};
    for (const Case& c : cases) {
        window->FRecCan.MaxCondParalManu = c.maxProjet;
        src().FData.NbPHG = c.nbPhases;
        TGenForm form(src());
        form.FirstInit();
        EXPECT_EQ(form.Model().BornesNombre("NBPHG"), std::make_pair(1, c.haut)) << int(c.maxProjet);
        auto* spin = form.findChild<QSpinBox*>("dxNbPHG");
        ASSERT_TRUE(spin);
        EXPECT_EQ(spin->minimum(), 1);
        EXPECT_EQ(spin->maximum(), c.haut) << int(c.maxProjet);
    }
}

// The guide's option follows the standard's Ik reference when the dialog
// opens, and stays so once it is closed.
TEST_F(SourceFirstInit, TheGuidesOptionFollowsTheIkReference)
{
    struct Case {
        const char* ref;
        bool guide;
    } cases[] = {{"C15 500 (2020)", true}, {"c15 500 (2026)", true}, {"IEC 60909", false}, {"", false}};
    for (const Case& c : cases) {
        window->FRecCan.DefVar.RefCalculIk.setText(c.ref);
        window->FOptCalc.OptCalc.CalculsSuivantC15500 = !c.guide;
        {
            TGenFormModel model(src());
            model.FirstInit();
            EXPECT_EQ(bool(window->FOptCalc.OptCalc.CalculsSuivantC15500), c.guide) << c.ref;
        }
        EXPECT_EQ(bool(window->FOptCalc.OptCalc.CalculsSuivantC15500), c.guide) << c.ref << " after the dialog";
    }
}

// What the opening keeps for the closing and for the handlers: the earthing
// check asked, the symmetry factor, the catalogue file and a standard that
// is not the program's default.
TEST_F(SourceFirstInit, TheOpeningKeepsWhatTheClosingCompares)
{
    struct Case {
        uint8_t nature;
        const char* norme;
        const char* kept;
    } cases[] = {{1, "C1510002", ""}, {1, "IEC60364", "IEC60364"}, {8, "IEC60364", ""}};
    for (const Case& c : cases) {
        src().FData.NatSource = c.nature;
        src().FData.NameNorme.setText(c.norme);
        src().FData.CoefDes = 2;
        src().FData.FichierSource.setText("Transfos.ztr");
        src().CtrlSchemUTransfo = false;
        TGenFormModel model(src());
        model.FirstInit();
        EXPECT_TRUE(src().CtrlSchemUTransfo);
        EXPECT_EQ(src().OldFs, 2);
        EXPECT_EQ(model.OldNameNorme(), c.kept) << c.norme << " " << int(c.nature);
        if (c.nature == 1) {
            EXPECT_EQ(model.FicSource(), model.Record().FichierSource.text());
        }
    }
}

// The project's current circuit is the supply's link while the dialog is
// open; a cable mode the kind of link does not allow is replaced.
TEST_F(SourceFirstInit, TheCurrentCircuitIsTheLink)
{
    src().FData.CabMode = TModePol::MULTI; // not a single-core link's
    src().FData.LTRTGBT = 25;
    src().FData.PoseG.setText("F");
    TGenFormModel model(src());
    model.FirstInit();
    const TRecCir& c = window->FRecFer.DonEcranCir;
    EXPECT_EQ(c.DataSais.Longueur, 25);
    EXPECT_EQ(c.DataSais.Pose.text(), "F");
    EXPECT_EQ(c.DataForc.NBCPH, 2);
    EXPECT_FLOAT_EQ(c.DataForc.SPH, 240);
    EXPECT_FLOAT_EQ(c.DataHors.KSurC, 1.0f);
    EXPECT_EQ(c.DataSais.CabContenu, TContenu::tc3PNT);
    EXPECT_EQ(model.Record().CabMode, TModePol::UNI_Trefle);
    EXPECT_EQ(src().iGenre, TLiaison::tlCable);
}

} // namespace
} // namespace fer::calctest

#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "document/source_data.h"

namespace fer::circuittest {
namespace {

class CircuitFormModel : public CircuitFixture {
protected:
    static TRecCir Calcule()
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataSais.Longueur = 42;
        c.DataResult.EtatCir = 0;
        c.DataResult.NbCab = 1;
        c.DataResult.Cable.setText("5G10");
        c.DataResult.Neutre.setText("1x10");
        c.DataResult.PE.setText("1x10");
        c.IsCalcSI = c.IsCalcDU = c.IsCalcCI = c.IsCalcCC = true;
        return c;
    }
};

TEST_F(CircuitFormModel, ALengthEditMakesTheCircuitToRecalculateAndClearsItsCableTexts)
{
    TCirFormModel m(*window);
    m.FirstInit(Calcule(), 3, false);
    EXPECT_FALSE(m.CalculerEnabled()) << "a calculated circuit";
    m.SetLongueur(80);
    EXPECT_EQ(m.RecCir.DataSais.Longueur, 80);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    EXPECT_TRUE(m.RecCir.DataResult.Cable.isEmpty());
    EXPECT_TRUE(m.RecCir.DataResult.Neutre.isEmpty());
    EXPECT_TRUE(m.RecCir.DataResult.PE.isEmpty());
    EXPECT_EQ(m.RecCir.DataResult.NbCab, 0);
    EXPECT_TRUE(m.FModified);
    EXPECT_TRUE(m.CalculerEnabled());
    EXPECT_EQ(m.FCirInitial.DataSais.Longueur, 42) << "the loaded record is kept";
}

TEST_F(CircuitFormModel, FieldsThatNeedNoCalculationOnlyMarkTheSheetModified)
{
    const struct {
        const char* field;
        bool recalcule;
    } cases[] = {{"RepCir", false}, {"zDesiCir", false}, {"Texte3", false}, {"Cable", false},
                 {"Longueur", true}, {"CabMode", true},  {"Pose", true}};
    for (const auto& k : cases) {
        TCirFormModel m(*window);
        m.FirstInit(Calcule(), 3, false);
        m.EditField(QLatin1String(k.field), [](TRecCir&) {});
        EXPECT_TRUE(m.FModified) << k.field;
        EXPECT_EQ(m.RecCir.DataResult.EtatCir, k.recalcule ? 2 : 0) << k.field;
        EXPECT_EQ(m.RecCir.DataResult.Cable.isEmpty(), k.recalcule) << k.field;
    }
}

TEST_F(CircuitFormModel, ALockedCircuitKeepsItsStateAndRefusesTheCalculation)
{
    TCirFormModel m(*window);
    TRecCir c = Calcule();
    c.DataResult.EtatCir = 2;
    m.FirstInit(c, 3, false);
    EXPECT_TRUE(m.CalculerEnabled());
    m.BtnVerrouClick();
    EXPECT_TRUE(m.Verrouille());
    EXPECT_TRUE(m.FModified);
    EXPECT_FALSE(m.CalculerEnabled());
    EXPECT_TRUE(m.LongStyleCaption().endsWith(" Circuit verrouillé.")) << m.LongStyleCaption().toStdString();
    m.SetLongueur(99);
    EXPECT_EQ(m.RecCir.DataSais.Longueur, 42) << "the lock keeps the fields";
    EXPECT_TRUE(m.FormShortCut(Qt::Key_F8)) << "swallowed";
    EXPECT_TRUE(m.FormShortCut(Qt::Key_A));
    EXPECT_FALSE(m.FormShortCut(Qt::Key_Escape));
    EXPECT_FALSE(m.FormShortCut(Qt::Key_Return));
    m.BtnVerrouClick();
    EXPECT_FALSE(m.LongStyleCaption().contains("verrouillé"));
    EXPECT_TRUE(m.CalculerEnabled());
}

TEST_F(CircuitFormModel, AnUpstreamMarkBeingTypedStopsTheCalculation)
{
    TCirFormModel m(*window);
    TRecCir c = Calcule();
    c.DataResult.EtatCir = 2;
    m.FirstInit(c, 3, false);
    m.FIsTabAmontModified = true;
    EXPECT_FALSE(m.CalculerEnabled());
    EXPECT_FALSE(m.BtnCalculClick());
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    EXPECT_FALSE(m.FModified);
}

// The calculation choice follows the check flags before every calculation and validation.
TEST_F(CircuitFormModel, TheCalculationChoiceFollowsItsCheckFlags)
{
    using T = TTypeCalcul;
    const struct {
        T avant;
        bool si, du, ci, cc, icu;
        T apres;
    } cases[] = {
        {T::tc_HorsEtude, false, true, false, false, false, T::tc_Partiel},
        {T::tc_Partiel, false, false, false, false, false, T::tc_HorsEtude},
        {T::tc_Partiel, true, true, true, true, true, T::tc_Complet},
        {T::tc_HorsEtude, true, true, true, true, true, T::tc_Complet},
        {T::tc_Partiel, false, false, false, false, true, T::tc_Protection},
        {T::tc_Partiel, true, false, false, true, false, T::tc_Partiel},
        {T::tc_Complet, true, true, true, true, true, T::tc_Complet},
    };
    for (const auto& k : cases) {
        TCirFormModel m(*window);
        TRecCir c = Calcule();
        c.CirCalcule = k.avant;
        c.IsCalcSI = k.si;
        c.IsCalcDU = k.du;
        c.IsCalcCI = k.ci;
        c.IsCalcCC = k.cc;
        c.IsVerifIcu = k.icu;
        c.DataSais.ProtBase = 2;
        m.FirstInit(c, 3, false);
        m.VerifCirCalcule();
        EXPECT_EQ(int(m.RecCir.CirCalcule), int(k.apres)) << int(k.avant) << k.si << k.du << k.ci << k.cc << k.icu;
    }
    // A complete calculation checks the breaking capacity of a device, none without one.
    TCirFormModel m(*window);
    TRecCir c = Calcule();
    c.DataSais.ProtBase = 15;
    c.IsVerifIcu = true;
    m.FirstInit(c, 3, false);
    m.VerifCirCalcule();
    EXPECT_FALSE(m.RecCir.IsVerifIcu);
}

TEST_F(CircuitFormModel, ACompliantCircuitWithALengthButNoCableBecomesErroneous)
{
    TCirFormModel m(*window);
    TRecCir c = Calcule();
    c.DataResult.Cable.setText(QString());
    m.FirstInit(c, 3, false);
    m.UpdateEtatCir();
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 16);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Ecriture câble impossible."));
}

TEST_F(CircuitFormModel, LoadingBringsTheVoltageDropLimitAndChoiceModeIntoRange)
{
    const struct {
        float du;
        uint8_t mode;
        float duApres;
        uint8_t modeApres;
    } cases[] = {{0, 4, 5, 0}, {-1, 9, 5, 0}, {3, 2, 3, 2}, {8, 3, 8, 3}};
    for (const auto& k : cases) {
        TCirFormModel m(*window);
        TRecCir c = Calcule();
        c.DataSais.DUmax = k.du;
        c.CtrlX1.ModeChoixProtec = k.mode;
        m.FirstInit(c, 3, false);
        EXPECT_FLOAT_EQ(m.RecCir.DataSais.DUmax, k.duApres);
        EXPECT_EQ(m.RecCir.CtrlX1.ModeChoixProtec, k.modeApres);
    }
}

TEST_F(CircuitFormModel, AReadOnlyProjectIsShownButNotEdited)
{
    window->FLectureSeule = true;
    TCirFormModel m(*window);
    m.FirstInit(Calcule(), 3, false);
    m.SetLongueur(80);
    EXPECT_EQ(m.RecCir.DataSais.Longueur, 42);
    EXPECT_FALSE(m.FModified);
    EXPECT_FALSE(m.IsCompConformiteVisible());
}

} // namespace
} // namespace fer::circuittest

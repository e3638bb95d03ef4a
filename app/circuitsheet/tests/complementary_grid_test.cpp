// The rows of the page "Données complémentaires" as the circuit makes them.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/complementary_grid.h"
#include "document/source_data.h"

namespace fer::circuittest {
namespace {

class ComplementaryGrid : public CircuitFixture {
protected:
    TRecCir Cir(uint8_t protBase)
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataSais.ProtBase = protBase;
        c.DataSais.Longueur = 20;
        c.DataSais.TypRecepteur = 1;
        c.DataSais.CabContenu = TContenu::tc3PNT;
        c.IsCalcSI = c.IsCalcDU = c.IsCalcCI = c.IsCalcCC = true;
        c.CtrlX1.FicConst.setText(QStringLiteral("DISJ.CAT"));
        c.DataForc.ProtFamille2.setText(QStringLiteral("gG"));
        return c;
    }
};

TEST_F(ComplementaryGrid, TheMainDeviceSectionFollowsTheProtectionKind)
{
    struct Case {
        uint8_t kind;
        bool visible;
        const char* caption;
        bool switchRow, fuseRows;
    };
    const Case cases[] = {
        {0, false, "Catalogue de la protection", false, false},
        {15, false, "Catalogue de la protection", false, false},
        {2, true, "Catalogue de la protection", false, false},
        {7, true, "Catalogue du fusible gG", true, true},
        {8, true, "Catalogue du fusible gG", false, true},
        {18, true, "Catalogue du fusible gG", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        TDonneesComplementaires g;
        g.Init(*window, Cir(c.kind));
        const TCompCategory* s = g.Category(QStringLiteral("dxSectionAppareil1"));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->Visible, c.visible);
        EXPECT_EQ(s->Row(QStringLiteral("dxInspConstructeur"))->Caption, QLatin1String(c.caption));
        EXPECT_EQ(s->Row(QStringLiteral("dxInspConstructeur"))->Value, "DISJ.CAT") << "no list knows the file";
        EXPECT_EQ(s->Row(QStringLiteral("dxInspConstructeurInter"))->Visible, c.switchRow);
        EXPECT_EQ(s->Row(QStringLiteral("dxDeclassmentFus"))->Visible, c.fuseRows);
    }
    // Out of catalogue: the section is shown, not edited, and the caption is the protection's.
    TRecCir hors = Cir(7);
    hors.CtrlX1.ModeChoixProtec = 3;
    TDonneesComplementaires g;
    g.Init(*window, hors);
    EXPECT_FALSE(g.Category(QStringLiteral("dxSectionAppareil1"))->Enabled);
    EXPECT_EQ(g.Row(QStringLiteral("dxInspConstructeur"))->Caption, "Catalogue de la protection");
}

TEST_F(ComplementaryGrid, ABusbarShowsNoCableAndKeepsItsCircuitInternalRowDisabled)
{
    TRecCir c = Cir(2);
    c.DataSais.TypRecepteur = 10;
    TDonneesComplementaires g;
    g.Init(*window, c);
    EXPECT_FALSE(g.Category(QStringLiteral("dxSectionCable"))->Visible);
    EXPECT_FALSE(g.Row(QStringLiteral("dxCirInterne"))->Enabled);
    c.DataSais.TypRecepteur = 1;
    g.Init(*window, c);
    EXPECT_TRUE(g.Category(QStringLiteral("dxSectionCable"))->Visible);
    EXPECT_TRUE(g.Row(QStringLiteral("dxCirInterne"))->Enabled);
    c.DataSais.Longueur = 0;
    g.Init(*window, c);
    EXPECT_FALSE(g.Category(QStringLiteral("dxSectionCable"))->Visible) << "no length, no cable";
}

TEST_F(ComplementaryGrid, TheDcSectionAndTheAttributesFollowTheBattery)
{
    TRecCir c = Cir(2);
    c.CirAttr1 = 3;
    TDonneesComplementaires g;
    g.Init(*window, c);
    EXPECT_FALSE(g.Category(QStringLiteral("dxSectionCourantContinu"))->Visible);
    EXPECT_TRUE(g.Row(QStringLiteral("dxInspCompAttribut1"))->Visible);
    EXPECT_EQ(g.Row(QStringLiteral("dxInspCompAttribut1"))->Value, "3");
    window->FNormale->FData.NatSource = 8;
    g.Init(*window, c);
    EXPECT_TRUE(g.Category(QStringLiteral("dxSectionCourantContinu"))->Visible);
    for (const char* name : {"dxInspCompAttribut1", "dxCirCompl2", "dxCirCompl3"})
        EXPECT_FALSE(g.Row(QLatin1String(name))->Visible) << name;
}

TEST_F(ComplementaryGrid, TheReasonForNotCalculatingIsOpenOnlyToAPartialStudyAndALockedCircuitIsReadOnly)
{
    struct Case {
        TTypeCalcul kind;
        bool enabled;
    };
    for (const Case& k : {Case{TTypeCalcul::tc_Complet, false}, Case{TTypeCalcul::tc_Partiel, true},
                          Case{TTypeCalcul::tc_HorsEtude, true}, Case{TTypeCalcul::tc_AutreReferentiel, false}}) {
        TRecCir c = Cir(2);
        c.CirCalcule = k.kind;
        TDonneesComplementaires g;
        g.Init(*window, c);
        EXPECT_EQ(g.Row(QStringLiteral("dxMotifNonCalcul"))->Enabled, k.enabled) << int(k.kind);
        EXPECT_FALSE(g.ReadOnly());
    }
    TRecCir c = Cir(2);
    c.DataSais.Verrou = true;
    TDonneesComplementaires g;
    g.Init(*window, c);
    EXPECT_TRUE(g.ReadOnly());
}

} // namespace
} // namespace fer::circuittest

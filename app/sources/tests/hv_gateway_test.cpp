// The gateway to an HV design project over an in-memory table source: the
// version check, the tree of configurations, equipment, transformers and
// boards, the transformers in parallel, and the record handed to the supply.
#include "sources/hv_gateway.h"
#include "sources/tests/hv_project_fixture.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

using namespace hvtest;

// Returns the index of the first node whose first column is exactly `texte`, or -1. A label that
// occurs more than once in the tree is found only at its first place, so the result depends on
// node order.
int Noeud(const THVGateway& g, const QString& texte)
{
    for (int i = 0; i < g.Noeuds().size(); ++i)
        if (g.Noeuds()[i].Colonnes.value(0) == texte)
            return i;
    return -1;
}

TEST(HvGateway, VersionsCompareNumberByNumber)
{
    // The limit lies between 2.7 and 2.8, part by part: "2.10" passes because 10 exceeds 8, though
    // as text it would sort before "2.8", and "2.08" passes because its second part reads as 8.
    struct Case {
        const char* ver;
        bool ok;
    } cases[] = {{"2.8", true}, {"2.10", true}, {"3.0", true}, {"2.7", false}, {"2.08", true}, {"1.9", false},
                 {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(VerifVersionHT(Projet(c.ver)), c.ok) << c.ver;
    EXPECT_GT(CompareVersions("2.10", "2.8"), 0);
}

TEST(HvGateway, FrequencyAndStandardCodes)
{
    // Only 50 and 60 have a code; other values, zero included, give 0.
    for (const auto& [hz, code] : {std::pair{50, 1}, std::pair{60, 2}, std::pair{400, 0}, std::pair{0, 0}})
        EXPECT_EQ(CodeFrequenceHT(hz), code) << hz;
    EXPECT_EQ(NormeHTDuCode(3), "NFC 13200 (2009)");
    EXPECT_EQ(NormeHTDuCode(9), "");
}

TEST(HvGateway, TheTreeAndTheChosenTransformersRecord)
{
    const TTables t = Projet("2.10", 60);
    THVGateway g(t);
    TMyRecHT modele;
    // These two values differ from the fixture's, so the "Cat" and 400 expected further down show
    // that the model's own are not carried into the import.
    modele.Catalogue = "avant";
    modele.UTransfo = 0;
    g.ChargerArbre(modele);
    // Configuration > equipment > transformers (> their board).
    const int config = Noeud(g, "Normale"), cellule = Noeud(g, "Cellule 1");
    ASSERT_GE(config, 0);
    ASSERT_GE(cellule, 0);
    EXPECT_EQ(g.Noeuds()[cellule].ParentIndex, config);
    EXPECT_EQ(g.Noeuds()[cellule].Enfants.size(), 3) << "the HV/HV transformer is left out";
    const int tr3 = Noeud(g, "Poste 3");
    ASSERT_GE(tr3, 0);
    // The table's figures are scaled for display: UsVide 0.41 reads 410 V and Pn 1.0 reads 1000
    // kVA, while Ucc and the losses keep their unit and gain two decimals.
    EXPECT_EQ(g.Noeuds()[tr3].Colonnes,
              (QStringList{"Poste 3", "", "410 V", "1000 kVA", "6.00 %", "TN", "Dzn", "8.20 kW"}));
    // A neutral regime 3 or 4 arrives as TN with an impedant neutral.
    const TMyRecHT& r3 = g.Noeuds()[tr3].Rec;
    EXPECT_EQ(r3.Schema, 3);
    EXPECT_TRUE(r3.IsTnsImpedant);
    EXPECT_EQ(r3.NatureAlim, TContenu::tc3PNT);
    EXPECT_FLOAT_EQ(r3.RnTns, 1.5f);

    const int tr1 = Noeud(g, "Poste 1");
    ASSERT_TRUE(g.Importable(tr1));
    EXPECT_FALSE(g.Importable(config));
    TMyRecHT rec;
    ASSERT_TRUE(g.RecupDataAffaireHT(tr1, rec));
    EXPECT_EQ(rec.Repere, "TR1");
    EXPECT_EQ(rec.Parent, "CEL1");
    // Tension 20.0 and Pn 0.63 are multiplied by 1000. The two secondary voltages have different
    // origins: 410 is the transformer's UsVide of 0.41, 400 the 0.4 of the TGBT1 row in EQ_NOEUDS.
    EXPECT_EQ(rec.UnQ, 20000);
    EXPECT_EQ(rec.PSource, 630);
    EXPECT_EQ(rec.UVideTransfo, 410);
    EXPECT_EQ(rec.UTransfo, 400);
    EXPECT_EQ(rec.CouplageTr, 3);
    EXPECT_EQ(rec.Catalogue, "Cat");
    // Both powers belong to the cell CEL1 under C1: the maximum is read from S2kmax, the minimum
    // from Skmin.
    EXPECT_DOUBLE_EQ(rec.PccHTMax, 500);
    EXPECT_DOUBLE_EQ(rec.PccHTMin, 250);
    EXPECT_EQ(rec.Frequence, 2);
    // The protection's tcoupure is 250.7: the fraction is dropped, since rounding would give 251.
    EXPECT_EQ(rec.TFoncHTMax, 250);
    EXPECT_EQ(rec.NbSourceMax, 2) << "two identical transformers feed TGBT1";
    const TRecSelectiviteHT& h = rec.RecSelectHT;
    EXPECT_EQ(h.ckFerlanHT, 1);
    EXPECT_EQ(h.NormeHT.text(), "NFC 13200 (2009)");
    EXPECT_EQ(h.ReperePosteHT.text(), "Poste 1");
    // The protection is reached through the IDProt1 of L1, the link that feeds TR1.
    EXPECT_EQ(h.ProtHT.NatProtHT, TNatProtHT::pht_Fus);
    EXPECT_EQ(h.ProtHT.FicFusHT.text(), "fus.fsh");
    EXPECT_EQ(h.CableHT.RepereCblHT.text(), "L1");
    EXPECT_EQ(h.CableHT.FamilleCableHT.text(), "FAM");
    EXPECT_FLOAT_EQ(h.CableHT.LongueurCableHT, 250);
    // The overall factor is the product of the link's factors; only coef1 and fs differ from 1,
    // hence 0.9 × 0.95 = 0.855.
    EXPECT_NEAR(h.CableHT.Coeff_Gbl, 0.855f, 1e-6);
    EXPECT_EQ(h.CondSurchHT, 1);
    EXPECT_EQ(h.ResCondSurch.text(), "Conforme");
    EXPECT_EQ(h.CondContrHT, 0);
    EXPECT_FLOAT_EQ(h.IkHT, 12.5f);
    EXPECT_FLOAT_EQ(h.CableHT.Coeff_K, 143);
    EXPECT_EQ(g.ObjetHistorique(tr1), "C1, Poste 1, 630 kVA");
    // The board node stands for its transformer.
    const int tgbt = g.Noeuds()[tr1].Enfants.value(0, -1);
    // The lookup of the first child falls back to -1, so a transformer without a board stops the
    // test here instead of indexing the node list with a bad value.
    ASSERT_GE(tgbt, 0);
    TMyRecHT parBoard;
    ASSERT_TRUE(g.RecupDataAffaireHT(tgbt, parBoard));
    EXPECT_EQ(parBoard.Repere, "TR1");
}

TEST(HvGateway, DifferentTransformersInParallelCannotBeImported)
{
    TTables t = Projet();
    // Row 1 is TR2. At 0.8 against TR1's 0.63 it still feeds TGBT1, so the pair is no longer
    // identical.
    t.tables["EQ_TRANSFOS"][1] = Transfo("TR2", 0.8, 2);
    THVGateway g(t);
    g.ChargerArbre(TMyRecHT{});
    const int tr1 = Noeud(g, "Poste 1"), tr2 = Noeud(g, "Poste 2");
    EXPECT_FALSE(g.Importable(tr1));
    EXPECT_FALSE(g.Importable(tr2));
    // The refusal reaches the board node too, as it stands for its transformer.
    EXPECT_FALSE(g.Importable(g.Noeuds()[tr1].Enfants.value(0)));
    TMyRecHT rec;
    EXPECT_FALSE(g.RecupDataAffaireHT(tr1, rec));
    // TR3 is alone on TGBT3, so the mismatch on the other board does not affect it.
    EXPECT_TRUE(g.Importable(Noeud(g, "Poste 3")));
}

TEST(HvGateway, AConfigurationListingTheFeedingLinkLeavesTheTransformerOut)
{
    TTables t = Projet();
    // L2 and L3 feed TR2 and TR3, so TR1 is the one transformer left under C2.
    t.tables["CONFIG_PARAM"].append({{"Code", "C2"}, {"Titre", "Secours"}, {"valeurs", "L2+L3"}});
    THVGateway g(t);
    // The code is passed in lower case and still has to match "C2".
    g.ChargerArbre(TMyRecHT{}, "c2", "Poste 1");
    int dansC2 = 0;
    for (const TNoeudHT& n : g.Noeuds())
        if (n.Config == "C2" && n.TypeNode == 1)
            ++dansC2;
    EXPECT_EQ(dansC2, 1);
    // The previous import's substation under its configuration is chosen again.
    ASSERT_GE(g.NoeudChoisi(), 0);
    EXPECT_EQ(g.Noeuds()[g.NoeudChoisi()].Config, "C2");
    EXPECT_EQ(g.Noeuds()[g.NoeudChoisi()].Repere, "TR1");
}

} // namespace
} // namespace fer

namespace fer {
namespace {

using namespace hvtest;

TEST(HvGateway, TransformersOfOneBoardShareTheirRowColourAndTheNextGroupTakesTheOther)
{
    TTables t = Projet();
    // A fourth transformer on a board of its own.
    t.tables["EQ_TRANSFOS"].append(Transfo("TR4", 0.4, 2));
    t.tables["LIAISONS"].append(Liaison("L4", "CEL1", "TR4", "P1"));
    t.tables["LIAISONS"].append(Liaison("B4", "TR4", "TGBT4"));
    t.tables["EQUIPEMENTS"].append({{"Repere", "TR4"}, {"des", "Poste 4"}});
    t.tables["EQUIPEMENTS"].append({{"Repere", "TGBT4"}, {"des", "TGBT 4"}});
    THVGateway g(t);
    g.ChargerArbre(TMyRecHT{});
    const auto fond = [&](const char* text) { return CouleurFondHT(g.Noeuds()[Noeud(g, text)]); };
    // TR1 and TR2 feed TGBT1 in parallel: one colour; then silver, then grey again.
    EXPECT_EQ(fond("Poste 1"), GrisHT());
    EXPECT_EQ(fond("Poste 2"), GrisHT());
    EXPECT_EQ(fond("Poste 3"), ArgentHT());
    EXPECT_EQ(fond("Poste 4"), GrisHT());
    // A board row takes its transformer's colour; the others stay white.
    EXPECT_EQ(fond("TGBT 3"), ArgentHT());
    EXPECT_EQ(fond("Cellule 1"), QColor(Qt::white));

    // Rows that cannot be imported are silver whatever their group.
    t.tables["EQ_TRANSFOS"][1] = Transfo("TR2", 0.8, 2);
    THVGateway different(t);
    different.ChargerArbre(TMyRecHT{});
    EXPECT_EQ(CouleurFondHT(different.Noeuds()[Noeud(different, "Poste 1")]), ArgentHT());
    // The refused pair keeps its place in the alternation: Poste 4 is still the third group, hence
    // grey. If the pair were skipped, or counted as two groups, it would be silver.
    EXPECT_EQ(CouleurFondHT(different.Noeuds()[Noeud(different, "Poste 4")]), GrisHT());
}

} // namespace
} // namespace fer

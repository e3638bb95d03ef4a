// Designations of a circuit's cables and the dimensions of its link.
#include "catalogues/cable_designations.h"
#include "records/rec_cir.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

// Runs NewEcritCable on small hand-made circuits and compares what it writes. Cable and
// SingleCoreCircuit build the two inputs, a choice of cables and a circuit record. Results come
// back in that same record: texts and cable count in DataResult, width, height and weight in
// CtrlX2. As the record is both input and output, a second call on it starts from the earlier
// results.
TSectionSel Cable(const char* commerciale, double diametre, double poids, uint8_t nbConducteur = 1)
{
    TSectionSel s;
    s.CableDB.ID = 7;
    s.CableDB.SectionCommerciale.setText(QString::fromUtf8(commerciale));
    s.CableDB.Diametre = diametre;
    s.CableDB.Poids = poids;
    s.CableDB.NbConducteur = nbConducteur;
    return s;
}

// The length must not be zero here, since a zero length takes the path that clears the
// designations. One count serves phase, neutral and PE.
TRecCir SingleCoreCircuit(int16_t nbcph)
{
    TRecCir rec{};
    rec.DataSais.Longueur = 50;
    rec.DataSais.CabContenu = TContenu::tc3P;
    rec.DataSais.CabMode = TModePol::UNI_Trefle;
    rec.DataForc.NBCPH = nbcph;
    rec.DataForc.NBCN = nbcph;
    rec.DataForc.NBCPE = nbcph;
    rec.SPhNorme.setText(QStringLiteral("95 mm²"));
    return rec;
}

TEST(CableDesignations, SingleCoreCablesWithoutCommercialDesignation)
{
    TCableChoice c;
    c.CabPol = UNIPOL;
    c.Contenu = TContenu::tc3P;
    // With an empty commercial text the designation is made from SPhNorme: 95 mm² becomes 1x95,
    // with a small x. A given text such as 1X95 is taken over as it stands.
    c.Ph = Cable("", 20, 1000);
    TRecCir rec = SingleCoreCircuit(1);
    NewEcritCable(rec, c);
    EXPECT_EQ(rec.DataResult.Cable.text(), QStringLiteral("3X(1x95)"));
    EXPECT_EQ(rec.DataResult.NbCab, 1);
    rec = SingleCoreCircuit(2);
    NewEcritCable(rec, c);
    EXPECT_EQ(rec.DataResult.Cable.text(), QStringLiteral("2X3X(1x95)"));
    c.NbCondSup = 1;
    rec = SingleCoreCircuit(1);
    NewEcritCable(rec, c);
    EXPECT_EQ(rec.DataResult.Cable.text(), QStringLiteral("4X(1x95)"));
}

TEST(CableDesignations, TrefoilLinkIsTwoDiametersWideAndOnePoint866High)
{
    TCableChoice c;
    c.CabPol = UNIPOL;
    c.Contenu = TContenu::tc3P;
    c.Ph = Cable("1X95", 20, 1000);
    TRecCir rec = SingleCoreCircuit(1);
    NewEcritCable(rec, c);
    EXPECT_EQ(rec.DataResult.Cable.text(), QStringLiteral("3X(1X95)"));
    EXPECT_EQ(rec.CtrlX2.LargLiaison, 40);
    EXPECT_EQ(rec.CtrlX2.hLiaison, 37);             // 1.866 × 20 = 37.32
    EXPECT_FLOAT_EQ(rec.CtrlX2.PoidsLiaison, 3.0f); // three conductors × 1000 kg/km / 1000
}

TEST(CableDesignations, ZeroLengthClearsTheDesignationsAndKeepsTheDimensions)
{
    TCableChoice c;
    c.CabPol = UNIPOL;
    c.Contenu = TContenu::tc3P;
    c.Ph = Cable("", 20, 1000);
    TRecCir rec = SingleCoreCircuit(1);
    rec.DataSais.Longueur = 0;
    // Old values go in first, so that a cleared text and an untouched width can be told from
    // fields that were empty or zero from the start.
    rec.DataResult.Cable.setText(QStringLiteral("old"));
    rec.CtrlX2.LargLiaison = 55;
    NewEcritCable(rec, c);
    EXPECT_TRUE(rec.DataResult.Cable.isEmpty());
    EXPECT_EQ(rec.CtrlX2.LargLiaison, 55);
}

TEST(CableDesignations, SeparatePeFoundAsAThreeConductorCable)
{
    TCableChoice c;
    c.CabPol = TSEPAREE;
    c.Contenu = TContenu::tc3PT;
    c.Ph = Cable("3X95", 40, 3000, 3);
    c.Pe = Cable("3G50", 30, 1500, 3);
    c.RemediationSetASectUni = true;
    TRecCir rec{};
    rec.DataSais.Longueur = 10;
    rec.DataSais.CabContenu = TContenu::tc3PT;
    rec.DataForc.NBCPH = 2;
    // Six PE conductors at three per cable fill 6 / 3 = 2 cables.
    rec.DataForc.NBCPE = 6;
    NewEcritCable(rec, c);
    EXPECT_EQ(rec.DataResult.Cable.text(), QStringLiteral("3X95"));
    // The comparison is exact: the multiplier sign is ×, not the X of the single-core texts, and
    // the trailing blank belongs to the result.
    EXPECT_EQ(rec.DataResult.PE.text(), QStringLiteral("2×3G50 "));
    EXPECT_EQ(rec.DataResult.NbCab, 2);
}

TEST(CableDesignations, MultiCoreCableWithItsGreenYellowCore)
{
    TCableChoice c;
    c.CabPol = MULTIPOL;
    c.Contenu = TContenu::tc3PNT;
    c.Ph = c.Ne = c.Pe = Cable("5G10", 18, 700, 5);
    TRecCir rec{};
    rec.DataSais.Longueur = 10;
    rec.DataForc.NBCPH = rec.DataForc.NBCN = rec.DataForc.NBCPE = 1;
    NewEcritCable(rec, c);
    EXPECT_EQ(rec.DataResult.Cable.text(), QStringLiteral("5G10"));
    EXPECT_TRUE(rec.DataResult.PE.isEmpty());
    EXPECT_EQ(rec.CtrlX2.LargLiaison, 18);
    EXPECT_EQ(rec.CtrlX2.hLiaison, 18);
    EXPECT_FLOAT_EQ(rec.CtrlX2.PoidsLiaison, 0.7f);
    c.LESnecessaire = true;
    c.LabelLES = QStringLiteral("LES");
    // The record is reused with its earlier results; only the choice has changed, and the PE text
    // goes from empty to the label behind a plus sign.
    NewEcritCable(rec, c);
    EXPECT_EQ(rec.DataResult.PE.text(), QStringLiteral("+ LES"));
}

TEST(CableDesignations, C15500LinkIsWiderByItsSeparatePe)
{
    TCableChoice c;
    c.CabPol = UNIPOL;
    c.DocCabPol = UNIPOL;
    c.Contenu = TContenu::tc3PT;
    c.Ph = Cable("1X95", 20, 1000);
    c.Pe = Cable("1X50", 15, 500);
    TRecCir rec = SingleCoreCircuit(1);
    rec.DataSais.CabContenu = TContenu::tc3PT;
    // Side by side the diameters simply add up, which the trefoil set by SingleCoreCircuit would
    // not give.
    rec.DataSais.CabMode = TModePol::UNI_Jointif;
    NewEcritCable(rec, c);
    const int16_t plain = rec.CtrlX2.LargLiaison;
    EXPECT_EQ(plain, 75); // three phases of 20 mm and the PE of 15 mm side by side
    c.RefCalculIk = QStringLiteral("C15 500 (2018)");
    NewEcritCable(rec, c);
    // 75 + 15 = 90: under this reference the PE diameter is added once more to the width.
    EXPECT_EQ(rec.CtrlX2.LargLiaison, plain + 15);
}

} // namespace
} // namespace fer

// Designations in the older form of section-only catalogues, and the
// single-core designations of a supply's transformer link.
#include "catalogues/cable_designations_older.h"
#include "records/rec_cir.h"
#include "records/rec_source.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

// One row of the table test: the circuit's contents, pole type and sections go in, and the texts
// expected for the cable and for a separate PE come out. In the rows, nomCable 0 marks the PE with
// G, as in 5G16, and 1 writes it plainly, as in 5X16.
struct OlderCase {
    const char* name;
    TContenu contenu;
    TypPol pol;
    uint8_t nomCable;
    float sph, sn, spe;
    int16_t nbcpe;
    uint8_t nbCondSup;
    const char* cable;
    const char* pe;
};

// Gives number, blank and unit, so 16 becomes "16 mm²", a form whose unit SectionNormeSansUnite
// takes off again.
QString Label(float s) { return QStringLiteral("%1 mm²").arg(double(s)); }

// A multi-core circuit with one conductor each for phase, neutral and PE; tests change what they
// need. The length must not be 0, since EcritCableOldVersions clears the designation of a circuit
// without length.
TRecCir Circuit(TContenu contenu, float sph, float sn, float spe)
{
    TRecCir rec{};
    rec.DataSais.CabContenu = contenu;
    rec.DataSais.CabMode = TModePol::MULTI;
    rec.DataSais.Longueur = 30;
    rec.DataForc.SPH = sph, rec.DataForc.SN = sn, rec.DataForc.SPE = spe;
    rec.DataForc.NBCPH = 1, rec.DataForc.NBCN = 1, rec.DataForc.NBCPE = 1;
    // The sections are given a second time as labels, because the designation is written from the
    // label's text and not from the number.
    rec.SPhNorme.setText(Label(sph));
    rec.SNeNorme.setText(Label(sn));
    rec.SPeNorme.setText(Label(spe));
    return rec;
}

class OlderMultiCore : public testing::TestWithParam<OlderCase> {};

TEST_P(OlderMultiCore, Designation)
{
    const OlderCase& c = GetParam();
    TRecCir rec = Circuit(c.contenu, c.sph, c.sn, c.spe);
    rec.DataForc.NBCPE = c.nbcpe;
    rec.CirOptions.NbCondSup = c.nbCondSup;
    // Filled beforehand to show that the writer clears the neutral's text, even in the row where
    // it writes no cable at all.
    rec.DataResult.Neutre.setText(QStringLiteral("old"));
    EcritCableMultiOldVersions(rec, c.pol, false, c.nomCable);
    EXPECT_EQ(rec.DataResult.Cable.text(), QString::fromUtf8(c.cable));
    EXPECT_EQ(rec.DataResult.PE.text(), QString::fromUtf8(c.pe));
    EXPECT_TRUE(rec.DataResult.Neutre.isEmpty());
    EXPECT_EQ(rec.DataResult.NbCab, 1);
}

// Cores of one section are counted together: three phases, neutral and PE of 16 give 5G16. A core
// of another section is added with '+': 35, 16 and 16 give 3X35+N16+G16, while a PE as large as
// the phases joins them in 4G35+N16. With TSEPAREE the PE leaves the cable text for its own: 3X16
// and 1X16, or for two of them "2×1X16 ", whose closing blank belongs to the text.
INSTANTIATE_TEST_SUITE_P(
    Contents, OlderMultiCore,
    testing::Values(
        OlderCase{"FiveCoresGreenYellow", TContenu::tc3PNT, MULTIPOL, 0, 16, 16, 16, 1, 0, "5G16", ""},
        OlderCase{"FiveCoresPlain", TContenu::tc3PNT, MULTIPOL, 1, 16, 16, 16, 1, 0, "5X16", ""},
        OlderCase{"ReducedPe", TContenu::tc3PT, MULTIPOL, 0, 16, 16, 10, 1, 0, "3X16+G10", ""},
        OlderCase{"ReducedPePlain", TContenu::tc3PT, MULTIPOL, 1, 16, 16, 10, 1, 0, "3X16+10", ""},
        OlderCase{"ReducedNeutralAndPe", TContenu::tc3PNT, MULTIPOL, 0, 35, 16, 16, 1, 0, "3X35+N16+G16", ""},
        OlderCase{"ReducedNeutralOnly", TContenu::tc3PNT, MULTIPOL, 0, 35, 16, 35, 1, 0, "4G35+N16", ""},
        OlderCase{"ReducedPeOfFiveCores", TContenu::tc3PNT, MULTIPOL, 0, 35, 35, 16, 1, 0, "4X35+G16", ""},
        OlderCase{"NeutralWithoutPe", TContenu::tc3PN, MULTIPOL, 0, 35, 16, 0, 1, 0, "3X35+N16", ""},
        OlderCase{"FourCoresWithoutPe", TContenu::tc3PN, MULTIPOL, 0, 35, 35, 0, 1, 0, "4X35", ""},
        OlderCase{"ThreePhases", TContenu::tc3P, MULTIPOL, 0, 16, 0, 0, 1, 0, "3X16", ""},
        OlderCase{"ExtraConductor", TContenu::tc3P, MULTIPOL, 0, 16, 0, 0, 1, 1, "4X16", ""},
        OlderCase{"SinglePhaseWithPe", TContenu::tcPNT, MULTIPOL, 0, 6, 6, 6, 1, 0, "3G6", ""},
        OlderCase{"SinglePhase", TContenu::tcPN, MULTIPOL, 0, 6, 6, 0, 1, 0, "2X6", ""},
        OlderCase{"PenReduced", TContenu::tc3PPEN, MULTIPOL, 0, 35, 16, 16, 1, 0, "3X35+G16", ""},
        OlderCase{"NoConductors", TContenu::tcNeant, MULTIPOL, 0, 16, 16, 16, 1, 0, "", ""},
        OlderCase{"SeparatePe", TContenu::tc3PT, TSEPAREE, 0, 16, 16, 16, 1, 0, "3X16", "1X16"},
        OlderCase{"TwoSeparatePe", TContenu::tc3PT, TSEPAREE, 0, 16, 16, 16, 2, 0, "3X16", "2×1X16 "},
        OlderCase{"SeparateCountsAsMultiWithoutPe", TContenu::tc3P, TSEPAREE, 0, 16, 0, 0, 1, 0, "3X16", ""},
        OlderCase{"SingleCoreWritesNothing", TContenu::tc3PNT, UNIPOL, 0, 16, 16, 16, 1, 0, "", ""}),
    [](const testing::TestParamInfo<OlderCase>& i) { return std::string(i.param.name); });

TEST(OlderDesignations, KcmilLabelsLoseTheirUnit)
{
    // The unit is taken off at the end of the label; one standing in front, as in the third line,
    // stays.
    EXPECT_EQ(SectionNormeSansUnite(QStringLiteral("250 kcmil")), QStringLiteral("250"));
    EXPECT_EQ(SectionNormeSansUnite(QStringLiteral("16 mm²")), QStringLiteral("16"));
    EXPECT_EQ(SectionNormeSansUnite(QStringLiteral("mm² 16")), QStringLiteral("mm² 16"));
    // The number 127 and the label 250 differ on purpose: the result 3X250 can come from the label
    // alone.
    TRecCir rec = Circuit(TContenu::tc3P, 127, 0, 0);
    rec.SPhNorme.setText(QStringLiteral("250 kcmil"));
    EcritCableMultiOldVersions(rec, MULTIPOL, false, 0);
    EXPECT_EQ(rec.DataResult.Cable.text(), QStringLiteral("3X250"));
}

TEST(OlderDesignations, ParallelCablesCountTheLargestConductorCount)
{
    TRecCir rec = Circuit(TContenu::tc3PNT, 120, 120, 120);
    // Three different counts, so that the 4 expected in NbCab can be told to come from the PE, the
    // largest of them.
    rec.DataForc.NBCPH = 3, rec.DataForc.NBCN = 2, rec.DataForc.NBCPE = 4;
    rec.CirOptions.NbCondSup = 1; // no extra conductor on cables in parallel
    EcritCableMultiOldVersions(rec, MULTIPOL, false, 0);
    EXPECT_EQ(rec.DataResult.NbCab, 4);
    // The three sections are equal, yet with these counts the neutral and the PE are written
    // apart, unlike the 5G16 of a circuit with one conductor of each.
    EXPECT_EQ(rec.DataResult.Cable.text(), QStringLiteral("3X120+N120+G120"));
}

TEST(OlderDesignations, CircuitsOutOfTheChoiceKeepTheirDesignations)
{
    TRecCir rec = Circuit(TContenu::tc3PNT, 16, 16, 16);
    rec.DataResult.Cable.setText(QStringLiteral("kept"));
    // Verrou stays set for the rest of the test; what changes the outcome is EtatCir, since with 4
    // the text is kept and with 2 the same call writes it.
    rec.DataSais.Verrou = true;
    rec.DataResult.EtatCir = 4;
    EcritCableOldVersions(rec, TOlderDesignation{});
    EXPECT_EQ(rec.DataResult.Cable.text(), QStringLiteral("kept"));
    // A circuit to be recalculated is written by the older writer, not by the calculation's.
    rec.DataResult.EtatCir = 2;
    // The third argument is true here, and the call leaves the record alone; in the other tests it
    // is false and the text is written.
    EcritCableMultiOldVersions(rec, MULTIPOL, true, 0);
    EXPECT_EQ(rec.DataResult.Cable.text(), QStringLiteral("kept"));
    EcritCableOldVersions(rec, TOlderDesignation{});
    EXPECT_EQ(rec.DataResult.Cable.text(), QStringLiteral("5G16"));
    // No length: cleared, one cable.
    rec.DataSais.Longueur = 0;
    // Set to another value first, so that the 1 expected below must come from the call.
    rec.DataResult.NbCab = 3;
    EcritCableOldVersions(rec, TOlderDesignation{});
    EXPECT_TRUE(rec.DataResult.Cable.isEmpty());
    EXPECT_EQ(rec.DataResult.NbCab, 1);
}

TEST(OlderDesignations, TwoConductorsPerPole)
{
    TRecCir rec = Circuit(TContenu::tc2PT, 16, 16, 10);
    rec.IsDeuxConParPole = true;
    // The counts differ from those in d, so each expected number shows where it comes from.
    rec.DataForc.NBCPH = 4, rec.DataForc.NBCPE = 3;
    TOlderDesignation d;
    d.NbreCabParal = 2;
    d.NbreConPoles = 5;
    rec.CirOptions.NbCondSup = 1; // none on cables in parallel
    EcritCableOldVersions(rec, d);
    // The 5 is NbreConPoles, with the PE included under the G; its smaller section of 10 gets no
    // part of its own in the text.
    EXPECT_EQ(rec.DataResult.Cable.text(), QStringLiteral("5G16"));
    // Three cables, as many as there are PE conductors, although NbreCabParal is 2.
    EXPECT_EQ(rec.DataResult.NbCab, 3);
    // The PE beside the cables.
    rec.DataSais.CabMode = TModePol::MULTI_et_T;
    EcritCableOldVersions(rec, d);
    // With the PE outside, the G gives way to X, and the cable count below falls back to the 2 of
    // NbreCabParal.
    EXPECT_EQ(rec.DataResult.Cable.text(), QStringLiteral("5X16"));
    EXPECT_EQ(rec.DataResult.NbCab, 2);
    // The PE text takes its count from NBCPE and its section from the PE label, and it ends with a
    // blank.
    EXPECT_EQ(rec.DataResult.PE.text(), QStringLiteral("3×1X10 "));
    // One cable per pole: two conductors, three for two phases and PE in one cable.
    rec.DataForc.NBCPH = 1;
    rec.DataSais.CabMode = TModePol::MULTI;
    d.NbreCabParal = 1;
    rec.CirOptions.NbCondSup = 0;
    EcritCableOldVersions(rec, d);
    // NbreConPoles is still 5 but no longer shows in the text, which counts two phases and the PE.
    EXPECT_EQ(rec.DataResult.Cable.text(), QStringLiteral("3G16"));
}

// One row for the supply's link: its contents, its kind, the numbers of conductors for phase,
// neutral and PE, and the three texts expected. The labels are the same in all rows and are set in
// the test.
struct SourceCase {
    const char* name;
    TContenu nature;
    TLiaison liaison;
    uint8_t nbPh, nbNe, nbT;
    const char* cable;
    const char* neutre;
    const char* pe;
};

class SupplyLink : public testing::TestWithParam<SourceCase> {};

TEST_P(SupplyLink, SingleCoreDesignations)
{
    const SourceCase& c = GetParam();
    TRecSource rec{};
    rec.LTRTGBT = 1;
    rec.LiaisonTrTGBT = c.liaison;
    rec.NatureAlim = c.nature;
    rec.NbPHG = c.nbPh, rec.NbNEG = c.nbNe, rec.NBTG = c.nbT;
    rec.SPhNorme.setText(QStringLiteral("240 mm²"));
    rec.SNeNorme.setText(QStringLiteral("120 mm²"));
    rec.SPeNorme.setText(QStringLiteral("95 mm²"));
    // An old text in the cable field makes the rows that expect nothing prove that it is cleared
    // and not merely left unwritten.
    rec.Cable.setText(QStringLiteral("old"));
    EcritCableUniV54Source(rec);
    EXPECT_EQ(rec.Cable.text(), QString::fromUtf8(c.cable));
    EXPECT_EQ(rec.NEUTRE.text(), QString::fromUtf8(c.neutre));
    EXPECT_EQ(rec.PE.text(), QString::fromUtf8(c.pe));
}

// A count of 1 is not written: one cable per phase gives 3X(1x240), two give 2X3X(1x240). In the
// PEN row the two neutral conductors of 120 go to the PE text as 2X(1x120); the neutral's text
// stays empty and the PE label of 95 is not used.
INSTANTIATE_TEST_SUITE_P(Links, SupplyLink,
                         testing::Values(SourceCase{"OneCablePerPhase", TContenu::tc3PNT, TLiaison::tlCable, 1, 1, 1,
                                                    "3X(1x240)", "1x120", "1x95"},
                                         SourceCase{"CablesInParallel", TContenu::tc3PNT, TLiaison::tlCable, 2, 2, 1,
                                                    "2X3X(1x240)", "2X(1x120)", "1x95"},
                                         SourceCase{"PenFromTheNeutralLabel", TContenu::tc3PPEN, TLiaison::tlCable, 1,
                                                    2, 1, "3X(1x240)", "", "2X(1x120)"},
                                         SourceCase{"MultiCoreLinkWritesNothing", TContenu::tc3PNT,
                                                    TLiaison::tlCableMulti, 1, 1, 1, "", "", ""},
                                         SourceCase{"BusbarWritesNothing", TContenu::tc3PNT, TLiaison::tlCEP, 1, 1, 1,
                                                    "", "", ""}),
                         [](const testing::TestParamInfo<SourceCase>& i) { return std::string(i.param.name); });

} // namespace
} // namespace fer

// Shared protection rules: thresholds, rounding, voltage classes, start
// classes, pole codes in a set, references after a catalogue change and
// logic selectivity times.
#include "platform/dataset/real48.h"
#include "protection/protection_settings.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fer;

// Calls the shared protection rules directly and compares them with results worked out by hand,
// without a window or files on disk. Rules that search a catalogue get a TDtaCons filled in memory
// through Assign, where the order of the records is part of what is tested. Several rules write
// their results into variables passed to them, so the tests reset or reuse those between calls.
// Many checks change one input at a time and keep the rest from the lines before, so their order
// matters.
TEST(ProtectionSettings, MagneticThresholds)
{
    TDefVarSi norme{};
    norme.KIMAGPDJ = 1;
    // With no threshold given, the curve code sets the multiple of the rating: 5 × 16 = 80, 3 × 16
    // = 48 and 10 × 16 = 160.
    EXPECT_DOUBLE_EQ(GetIMagMinTol(norme, 0, 2, 2, 0, 16), 80); // C16, no tolerance
    EXPECT_DOUBLE_EQ(GetIMagMinTol(norme, 0, 3, 3, 0, 16), 48); // B16
    EXPECT_DOUBLE_EQ(GetIMagMinTol(norme, 0, 4, 4, 0, 16), 160);
    // A threshold given in amperes is lowered by its tolerance: 1000 less 20 % is 800, whatever
    // the rating of 100.
    EXPECT_DOUBLE_EQ(GetIMagMinTol(norme, 20, 0, 1, 1000, 100), 800);
    norme.KIMAGDIS = 0; // 1.2 by default
    TIrmInput in;
    in.Kind = 1;
    in.ProtKind = 1;
    in.If = 600;
    in.Ic = 1200;
    in.Schema = 3;
    // The smaller of the two currents counts, divided by the factor: 600 / 1.2 = 500.
    EXPECT_DOUBLE_EQ(GetIrmMinDisj(norme, in), 500);
    in.Schema = 2; // TT: the short-circuit current alone
    EXPECT_DOUBLE_EQ(GetIrmMinDisj(norme, in), 1000);
    // Ik3 now takes the place of the 1200 A: 900 / 1.2 = 750. It stays set for the checks below.
    in.Ik3 = 900; // below k × value
    EXPECT_DOUBLE_EQ(GetIrmMinDisj(norme, in), 750);
    // Kind 7 returns Ic undivided, and the lower Ik3 no longer counts.
    in.Kind = 7;
    EXPECT_DOUBLE_EQ(GetIrmMinDisj(norme, in), 1200);
    in.ProtKind = 15;
    EXPECT_DOUBLE_EQ(GetIrmMinDisj(norme, in), 0);
}

TEST(ProtectionSettings, RoundingOfSettings)
{
    // Without a step the value is rounded to the nearest, as 12.345678 to 12.34568. With a step it
    // goes up to the next multiple, so 12.341 by 0.01 gives 12.35, while 12.34 is already a
    // multiple and must stay. When refB is given as well, 12.3401 follows its 0.001 and not the
    // 0.1 of refA. Kind 6 does not go up to the step: 12.345612345 keeps seven decimals.
    struct Case {
        int kind;
        double value, refA, refB, result;
    } cases[] = {
        {1, 0.12345678, 0, 0, 0.1234568}, {2, 12.345678, 0, 0, 12.34568},   {2, 12.341, 0.01, 0, 12.35},
        {2, 12.34, 0.01, 0, 12.34},       {2, 12.3401, 0.1, 0.001, 12.341}, {7, 5.5, 1, 0, 6},
        // the design currents of the standard powers: step 0.0001
        {2, 12.34561, 0.0001, 0, 12.3457}, {15, 0.00005, 0.0001, 0, 0.0001}, {6, 12.345612345, 0.0001, 0, 12.3456123},
    };
    // Decimal steps such as 0.01 have no exact binary form, hence a tolerance instead of equality.
    for (const Case& c : cases)
        EXPECT_NEAR(ArrondiReglage(c.kind, false, c.value, c.refA, c.refB), c.result, 1e-12) << c.value;
    EXPECT_DOUBLE_EQ(ArrondiPuissance10(2, 0, 1249), 1200);
    // The first argument is the power of ten, here tenths. Mode 1 rounds down and mode 2 up, but a
    // value already on a tenth must not climb to the next one.
    EXPECT_DOUBLE_EQ(ArrondiPuissance10(-1, 1, 1.29), 1.2);
    EXPECT_DOUBLE_EQ(ArrondiPuissance10(-1, 2, 1.21), 1.3);
    EXPECT_DOUBLE_EQ(ArrondiPuissance10(-1, 2, 1.2), 1.2);
    EXPECT_DOUBLE_EQ(ArrondiDecimales(-2, 1.234), 1.23);
    // A value that is not a number comes back as such instead of turning into a plausible setting.
    EXPECT_TRUE(std::isnan(ArrondiReglage(2, false, std::nan(""), 0.01, 0)));
}

TEST(ProtectionSettings, SmallRules)
{
    EXPECT_EQ(GetTensionNormalisee(236), 230);
    EXPECT_EQ(GetTensionNormalisee(470), 470);
    EXPECT_EQ(GetTensionNormalisee(690), 660);
    EXPECT_EQ(GetTensionNormalisee(400), 400);
    EXPECT_EQ(GetTensionNormalisee(1000), 1000);
    EXPECT_EQ(GetTypeDeclDemarrage(false, 0.95, 1.5), 2);
    EXPECT_EQ(GetTypeDeclDemarrage(false, 0.95, 2), 4);
    EXPECT_EQ(GetTypeDeclDemarrage(false, 0.8, 2), 3);
    EXPECT_EQ(GetTypeDeclDemarrage(false, 0, 0), 2);
    // The flag overrides the figures: the same 0.95 and 1.5 give 2 without it.
    EXPECT_EQ(GetTypeDeclDemarrage(true, 0.95, 1.5), 0);
    EXPECT_EQ(TemperatureDeCode(4), 50);
    EXPECT_EQ(TemperatureDeCode(3), 40);
    // With bits 1 and 4 set the higher one is the main code; an empty mask gives 0.
    EXPECT_EQ(CodeRejetPrincipal((1u << 1) | (1u << 4)), 4);
    EXPECT_EQ(CodeRejetPrincipal(0), 0);
    // The kind selects which of the three currents is returned; none of them is computed.
    EXPECT_EQ(GetINProt(3, 16, 100, 20), 16);
    EXPECT_EQ(GetINProt(7, 16, 100, 20), 100);
    EXPECT_EQ(GetINProt(1, 16, 100, 20), 20);
    EXPECT_TRUE(IsAFDPossible(2, 3));
    EXPECT_FALSE(IsAFDPossible(1, 3));
    EXPECT_FALSE(IsAFDPossible(2, 1));
    EXPECT_EQ(DernierCarNomFichier("Catalogue2026a.dug"), "a");
    EXPECT_EQ(GetTexteCodeListe({"1=Sans", "2=Avec"}, 2), "Avec");
    EXPECT_EQ(GetTexteCodeListe({"1=Sans"}, 3), "?");
    double incc = 0, insur = 0;
    InitReglagesDefaut(8, true, 0, incc, insur, 100, 63);
    EXPECT_EQ(insur, 63);
    EXPECT_EQ(incc, 63);
    // Both settings go back to 0, otherwise the 63 of the previous call could pass for a result of
    // this one.
    incc = insur = 0;
    InitReglagesDefaut(15, true, 0, incc, insur, 100, 63);
    EXPECT_EQ(insur, 0);
    const bool flags[4] = {true, false, true, false};
    // Being within 100 to 200 is not enough: 150 is accepted for kind 2 but refused for 3 and 6,
    // and kind 2 itself refuses 250.
    EXPECT_TRUE(VerifReglagePossible(2, 150, flags, 100, 200));
    EXPECT_FALSE(VerifReglagePossible(3, 150, flags, 100, 200));
    EXPECT_FALSE(VerifReglagePossible(2, 250, flags, 100, 200));
    EXPECT_FALSE(VerifReglagePossible(6, 150, flags, 100, 200));
    double p1 = 0, f1 = 3, p2 = 2, f2 = 5;
    // All four values may be changed. The empty p1 takes the 3 of f1, which drops to 0, while p2
    // is already filled and so leaves f2 alone.
    DeplaceCransVides(p1, f1, p2, f2);
    EXPECT_EQ(p1, 3);
    EXPECT_EQ(f1, 0);
    EXPECT_EQ(p2, 2);
    EXPECT_EQ(f2, 5);
}

TEST(ProtectionSettings, FilesOfTheDocument)
{
    TDtaCons dta;
    dta.Dis.Entete.Annee = "2021";
    dta.Pdj.Entete.Annee = "2024";
    // The extension picks the catalogue whose header gives the year, in either letter case. A year
    // that cannot be found reads as 1900.
    EXPECT_EQ(GetAnneeFicProt(dta, "x.DUG"), 2021);
    EXPECT_EQ(GetAnneeFicProt(dta, "x.dmd"), 2024);
    dta.Dis.Entete.Annee = "Ed. 2021";
    EXPECT_EQ(GetAnneeFicProt(dta, "x.dug"), 2021) << "read as the fuse rating rule reads it";
    EXPECT_EQ(GetAnneeFicProt(dta, "x.fsb"), 1900);
    EXPECT_EQ(GetAnneeFicProt(dta, "x.dmt"), 1900); // no edition in the header
    TypaMTh a{}, b{};
    // Iemax is kept as the bytes of a 48-bit real, so it must be converted and cannot be assigned
    // as a double.
    platform::doubleToReal48(10, a.Iemax.bytes);
    platform::doubleToReal48(25, b.Iemax.bytes);
    dta.G1t.Assign({a, b});
    // Positions count from 1 and 0 means not found. For 12 A the 10 A record is too small, so the
    // second one, 25 A, is taken; nothing covers 30 A.
    EXPECT_EQ(IndexG1tParCalibre(dta, 12), 2);
    EXPECT_EQ(IndexG1tParCalibre(dta, 30), 0);
    EXPECT_EQ(IndexAMtParCalibre(dta, 1), 0);
    TypDth r1{}, r2{};
    platform::doubleToReal48(20, r1.Iemax.bytes);
    r1.noCoord = 10;
    platform::doubleToReal48(20, r2.Iemax.bytes);
    r2.noCoord = 20;
    // Both relays cover 15 A, so only the coordination number tells them apart: 20 finds the
    // second, 10 the first and 30 none.
    dta.Dth.Assign({r1, r2});
    EXPECT_EQ(IndexRelaisThermique(dta, 20, 15), 2);
    EXPECT_EQ(IndexRelaisThermique(dta, 10, 15), 1);
    EXPECT_EQ(IndexRelaisThermique(dta, 30, 15), 0);
}

TEST(ProtectionSettings, PoleCodeInASet)
{
    const TPoleList pref{pc4P3D, pc4P4D, pc3P3D, 0, 0, 0, 0, 0};
    const std::set<std::uint8_t> offered{pc4P4D, pc3P3D};
    EXPECT_EQ(ChoixPoleDansEnsemble(7, pc4P3D, offered, 0, pref, false), pc4P3D); // a fuse: as wanted
    EXPECT_EQ(ChoixPoleDansEnsemble(1, pc4P4D, offered, 0, pref, false), pc4P4D);
    // The wanted code is not offered, so the preference list is followed in order to the first
    // code that is.
    EXPECT_EQ(ChoixPoleDansEnsemble(1, pc4P3D, offered, 0, pref, false), pc4P4D);
    // The last argument forbids that substitution, and the same request then gives 0.
    EXPECT_EQ(ChoixPoleDansEnsemble(1, pc4P3D, offered, 0, pref, true), 0);
    const TPoleList withN2{pc4P3DN2, pc4P4D, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(ChoixPoleDansEnsemble(1, pc4P4D, {pc4P3DN2}, 0, withN2, true), pc4P3DN2);
    EXPECT_EQ(ChoixPoleDansEnsemble(1, pc4P4D, {pc4P3DN2}, 3, withN2, true), pc4P3DN2); // class 3: first listed
    EXPECT_EQ(ChoixPoleDansEnsemble(1, pc4P3DN2, offered, 0, withN2, false), pc4P4D);
    // Nothing in this preference list is offered, so the wanted code comes back although the set
    // lacks it. The empty set below behaves the same way.
    EXPECT_EQ(ChoixPoleDansEnsemble(1, pc4P3DN2, offered, 0, TPoleList{pc4P3DN2}, false), pc4P3DN2);
    EXPECT_EQ(ChoixPoleDansEnsemble(1, pc2P1D, {pc2P2D}, 0, TPoleList{pc2P1D, pc2P2D}, false), pc2P2D);
    EXPECT_EQ(ChoixPoleDansEnsemble(1, pc1P1D, {}, 0, pref, false), pc1P1D);
}

TEST(ProtectionSettings, ReferenceAfterACatalogueChange)
{
    TDtaCons dta;
    const auto breaker = [](const char* ref, double rating, int pole) {
        TTypDIS d{};
        d.RefInterne.setText(ref);
        d.RefCoupure.setText("NS");
        d.RefDecl.setText("TM");
        d.Technologie = 1;
        d.Calibre = rating;
        // Only one pole entry is set. It is the one that pc3P3D requests match, so a request for
        // pc4P4D finds nothing.
        d.Poles.set(pole, Bool8{1});
        return d;
    };
    dta.Dis.Assign(
        {breaker("A100", 100, 4), breaker("B100", 100, 4), breaker("C125", 125, 4), breaker("D100", 100, 4)});
    TEnTeteDis h;
    h.FormatType = 1;
    // The key is the cut-off reference followed by the release reference, compared without regard
    // to case. A current reference that still fits is kept, in the catalogue's spelling.
    EXPECT_EQ(MajRefInterneProtDoc(dta, h, 1, "nstm", pc3P3D, 100, "b100"), "B100");
    // An unknown reference falls back to the first device that fits.
    EXPECT_EQ(MajRefInterneProtDoc(dta, h, 1, "NSTM", pc3P3D, 100, "X"), "A100");
    // The scan stops after the first larger rating: D100 is never a candidate.
    EXPECT_EQ(MajRefInterneProtDoc(dta, h, 1, "NSTM", pc3P3D, 100, "D100"), "A100");
    EXPECT_EQ(MajRefInterneProtDoc(dta, h, 1, "NSTM", pc4P4D, 100, ""), "");
    // The same request that found A100 now gives an empty reference, because of the header's
    // format type alone.
    h.FormatType = 0;
    EXPECT_EQ(MajRefInterneProtDoc(dta, h, 1, "NSTM", pc3P3D, 100, ""), "");
}

TEST(ProtectionSettings, AReferenceIsFoundInAFamilyListedAfterLargerRatingsOfAnother)
{
    // A file of modular devices holds its kinds one after the other, each by
    // rising rating: the 125 A of the first kind does not end the search for
    // a 100 A of a later one.
    TDtaCons dta;
    const auto breaker = [](const char* ref, const char* cut, int techno, double rating) {
        TTypDIS d{};
        d.RefInterne.setText(ref);
        d.RefCoupure.setText(cut);
        d.RefDecl.setText("TM");
        d.Technologie = techno;
        d.Calibre = rating;
        d.Poles.set(4, Bool8{1});
        return d;
    };
    // The order matters: A125 comes before the DX family to show that it does not stop that
    // search, and N100 comes after M160 to show that M160 does.
    dta.Pdj.Assign({breaker("A63", "NS", 2, 63), breaker("A125", "NS", 2, 125), breaker("M100", "DX", 4, 100),
                    breaker("M160", "DX", 4, 160), breaker("N100", "DX", 4, 100)});
    TEnTeteDis h;
    h.FormatType = 1;
    EXPECT_EQ(MajRefInterneProtDoc(dta, h, 4, "DXTM", pc3P3D, 100, ""), "M100");
    // Within the family, a larger rating still ends the search.
    EXPECT_EQ(MajRefInterneProtDoc(dta, h, 4, "DXTM", pc3P3D, 100, "N100"), "M100");
    EXPECT_EQ(MajRefInterneProtDoc(dta, h, 2, "NSTM", pc3P3D, 63, ""), "A63");
}

TEST(ProtectionSettings, LogicSelectivityTimes)
{
    // A catalogue carrying the "SCH" mark needs a short-time delay range.
    EXPECT_TRUE(IsSelLogicPossibleFiles("DiziBoitiers.dug", "DIZIBOITIERS.DUG", 1, false, 0, 0));
    // The names may differ in case and by the letter that ends one of them, but a.dug and b.dug
    // remain different files.
    EXPECT_TRUE(IsSelLogicPossibleFiles("Diziboitiersa.dug", "Diziboitiers.dug", 2, false, 0, 0));
    EXPECT_FALSE(IsSelLogicPossibleFiles("a.dug", "b.dug", 1, false, 0, 0));
    EXPECT_FALSE(IsSelLogicPossibleFiles("a.dug", "a.dug", 0, false, 0, 0));
    EXPECT_TRUE(IsSelLogicPossibleFiles("a.dug", "a.dug", 1, true, 0, 400));
    // A delay range that exists but ends at 30 is still too short, whereas one up to 400 will do.
    EXPECT_FALSE(IsSelLogicPossibleFiles("a.dug", "a.dug", 1, true, 0, 30));
    // Possible and error are separate answers: a T3 of 150 is an error yet leaves selectivity
    // possible, and a T2 of 120 only produces a message.
    struct Case {
        int o;
        double t, tempo, t2, t3;
        bool possible, error;
        const char* start;
    } cases[] = {
        {30, 50, 0, 0, 0, true, false, ""}, // defaults: T2 = 100, T3 = 31
        {30, 50, 0, 45, 0, false, true, "Sélectivité logique: T2 doit"},
        {30, 50, 0, 100, 20, false, true, "Sélectivité logique: T3 doit"},
        {30, 50, 0, 200, 150, true, true, "Sélectivité logique: T3 ne doit"},
        {30, 50, 0, 120, 40, true, false, "Sélectivité logique: T2 est différent"},
        {0, 0, 0, 0, 0, false, false, ""}, // no tripping time
    };
    for (const Case& c : cases) {
        const TSelLogicResult r = VerifTempsSelLogique(c.o, c.t, c.tempo, c.t2, c.t3);
        EXPECT_EQ(r.Possible, c.possible) << c.t2 << " " << c.t3;
        EXPECT_EQ(r.IsError, c.error) << c.t2 << " " << c.t3;
        const QString start = QString::fromUtf8(c.start);
        // Every text starts with an empty one, so a case that expects no message has to test for
        // emptiness itself.
        EXPECT_TRUE(start.isEmpty() ? r.Message.isEmpty() : r.Message.startsWith(start)) << r.Message.toStdString();
    }
}

TEST(ProtectionSettings, DeratingAndSwitchCurrent)
{
    TCoefTempInput in;
    // Each factor has its own value, so a result shows which field it was read from.
    in.AvalLocDeclasstTh = 0.9;
    in.AvalModeTab = 3;
    in.AvalKDeclFusN = 0.8;
    in.AvalKDeclFusS = 0.7;
    in.AmontKDeclFusA = 0.95;
    // Kind 6 on a board reads 0.9 and kind 7 reads 0.7. Off the board the given 0.85 applies,
    // except in mode 2, which takes the upstream 0.95. Without the force flag, for kind 1 or in
    // mode 4 the factor is 1, which changes nothing.
    struct Case {
        int kind;
        bool board, force;
        double given;
        int mode;
        double k;
    } cases[] = {
        {6, true, true, 0, 0, 0.9},      {7, true, true, 0, 0, 0.7}, {7, false, true, 0.85, 0, 0.85},
        {7, false, true, 0.85, 2, 0.95}, {6, false, true, 0, 0, 1}, // a stored 0 reads 1
        {1, true, true, 0, 0, 1},        {7, true, false, 0, 0, 1},  {7, true, true, 0, 4, 1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(GetCoefTempProt(in, c.kind, c.board, c.force, c.given, c.mode), c.k)
            << c.kind << " " << c.mode;
    bool warn = false;
    EXPECT_EQ(GetIbInterrupteur(11, 7, 40, 0, 0, 1, warn), 40);
    EXPECT_TRUE(warn);
    // The flag is still true from the call before, so this also checks that the function clears
    // it.
    EXPECT_EQ(GetIbInterrupteur(11, 1, 40, 0, 0, 1, warn), 40);
    EXPECT_FALSE(warn);
    // The 63 A is divided by its factor, 63 / 1.05 = 60, and this replaces the 40 A passed in.
    EXPECT_EQ(GetIbInterrupteur(7, 0, 40, 63, 0, 1.05, warn), 60);
    EXPECT_EQ(GetIbInterrupteur(1, 0, 40, 0, 50, 1.25, warn), 40);
    EXPECT_EQ(GetIbInterrupteur(0, 0, 40, 0, 50, 1.25, warn), 40);
}

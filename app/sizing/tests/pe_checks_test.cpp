/*
 * Exercises the checks that size a circuit's protective conductor (PE): the least section of the
 * table, the PE of a supply link, the one-PE option and the full check of a PE section. The
 * fixture loads the catalogue's copper XLPE family so that results are rounded to sections that
 * exist in it. A test builds a circuit with Phases, sets the project options and the simulated
 * touch voltage and clearing time, then reads the return code, the record, the calculation state
 * and the messages shown.
 */
#include "verification_fixture.h"

#include "calcrules/disconnection_times.h"
#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "sizing/pe_checks.h"

#include <QDir>

namespace fer::veriftest {
namespace {

// The verification fixture with the shipped cable catalogue's copper XLPE
// family listed, for the standard section lists.
class PEChecks : public VerificationFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the lines after it work on the window and the
        // calculation state it provides.
        VerificationFixture::SetUp();
        SetCatalogueDatabasesFolder(
            QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Config")));
        window->FerCables = std::make_shared<TFerCables>(window.get(), QStringLiteral("DIZI"));
        window->FerCables->SetCabPol(MULTIPOL);
        QString family = QStringLiteral("XLPE-1KV (90°C)");
        window->FerCables->SelectSections(TContenu::tc3PNT, family, 1, false, 0, 0, false, 400);
        can().ProtFictiveCir = 1;
    }
    void TearDown() override
    {
        // The catalogue was built on a raw pointer to the window, so it is released while the
        // window can still be reached; the databases it read from are closed last.
        window->FerCables.reset();
        VerificationFixture::TearDown();
        CloseCatalogueDatabases();
    }
    // Starts from the fixture's motor circuit and replaces the numbers of phase and PE conductors
    // and the PE section. Nothing is marked as forced, so a test that needs a fixed PE sets
    // SPEForce itself.
    static TRecCir Phases(int16_t n, float sph, int16_t nPE, float spe)
    {
        TRecCir rec = Motor(sph);
        rec.DataForc.NBCPH = n;
        rec.DataForc.NBCPE = nPE;
        rec.DataForc.SPE = spe;
        return rec;
    }
};

// Table 54.1 of IEC 60364-5-54: S ≤ 16 mm²: S; 16 < S ≤ 35: 16; S > 35: S/2.
// Sections are the catalogue's real ones: "50 mm²" is 47.5 mm².
TEST_F(PEChecks, LeastSectionOfTable54_1)
{
    struct Case {
        int16_t n;
        float sph;
        int nPE;
        double perConductor;
    };
    // Half the phase section is rounded up to a catalogue section: 47.5 / 2 = 23.75 gives 25, 120
    // / 2 = 60 gives 70, while 95 / 2 = 47.5 exists as it is. With 2 × 10 mm² the need is 2 × 16 =
    // 32 mm², so a single PE goes up to 35.
    for (const Case c : {Case{1, 10, 1, 10}, Case{1, 16, 1, 16}, Case{1, 25, 1, 16}, Case{1, 35, 1, 16},
                         Case{1, 47.5, 1, 25}, Case{1, 95, 1, 47.5}, Case{1, 120, 1, 70}, Case{2, 10, 2, 16},
                         Case{2, 10, 1, 35}}) {
        const TRecCir rec = Phases(c.n, c.sph, int16_t(c.nPE), c.sph);
        EXPECT_DOUBLE_EQ(SectionPEMinimale(*window, rec, c.nPE), c.perConductor)
            << c.n << " × " << c.sph << " mm², " << c.nPE << " PE";
    }
    // Two conductors of 10 mm² (20 mm² in all): 16 mm² per conductor, 32 in all.
    EXPECT_DOUBLE_EQ(2 * SectionPEMinimale(*window, Phases(2, 10, 2, 10), 2), 32);
}

TEST_F(PEChecks, PEOfASupplyLink)
{
    TRecCir link = Phases(1, 47.5, 1, 10);
    window->FOptCalc.OptCalcCab.TypePEMin = 0;
    EXPECT_FLOAT_EQ(CalculSectionPESource(*window, link), 10) << "no minimum asked: the link's own PE";
    window->FOptCalc.OptCalcCab.TypePEMin = 1;
    EXPECT_FLOAT_EQ(CalculSectionPESource(*window, link), 25);
    // Even with no PE conductor recorded, the link must still get the section of one, not a zero
    // or a division by zero.
    link.DataForc.NBCPE = 0;
    EXPECT_FLOAT_EQ(CalculSectionPESource(*window, link), 25) << "at least one PE";
}

TEST_F(PEChecks, OnePEOption)
{
    window->FOptCalc.OptCalcCab.TypePEMin = 1;
    // The call corrects the record it is given: the PE goes in at 16 mm² and comes out at 25, with
    // code 0.
    TRecCir rec = Phases(1, 47.5, 1, 16);
    EXPECT_EQ(VerifOptionNbPE(*window, rec), 0);
    EXPECT_FLOAT_EQ(rec.DataForc.SPE, 25) << "a multi-core cable takes the least PE";

    can().CabPol = UNIPOL;
    // Two phases of 47.5 mm² make 95 mm² in all, and half of that is 47.5 for the one PE, so 25
    // mm² is raised.
    rec = Phases(2, 47.5, 1, 25);
    EXPECT_EQ(VerifOptionNbPE(*window, rec), 7) << "single-core with the indirect-contact check";
    EXPECT_FLOAT_EQ(rec.DataForc.SPE, 47.5) << "2 × 50 mm²: one PE of 50 mm²";

    // Built afresh because the call before has already raised the PE of the record to 47.5 mm².
    rec = Phases(2, 47.5, 1, 25);
    rec.DataForc.SPEForce = true;
    EXPECT_EQ(VerifOptionNbPE(*window, rec), 7) << "a forced PE below the table";
    EXPECT_FLOAT_EQ(rec.DataForc.SPE, 25) << "never changed";
    window->FAmont->FSchemaA = 2;
    EXPECT_EQ(VerifOptionNbPE(*window, rec), 8) << "TT, 25 mm² of copper";

    window->FOptCalc.OptCalcCab.TypePEMin = 0;
    EXPECT_EQ(VerifOptionNbPE(*window, rec), 0) << "no minimum asked";
    // The minimum is asked for again below, so the 0 can only come from contents without a PE.
    rec.DataSais.CabContenu = TContenu::tc3P;
    window->FOptCalc.OptCalcCab.TypePEMin = 1;
    EXPECT_EQ(VerifOptionNbPE(*window, rec), 0) << "no PE";
}

TEST_F(PEChecks, ForcedPEWithATimeFailureUnderRCD6NeedsBonding)
{
    TRecCir rec = Phases(1, 16, 1, 16);
    rec.DataForc.SPEForce = true;
    rec.DataSais.ProtUC = 6;
    rec.CtrlX1.ID = 1000;
    touchVoltage = 230;
    // Twice the longest time allowed for this circuit and voltage, so the failure is one of
    // clearing time whatever the limit is.
    clearing = 2 * TempsCoupureMax(*window, rec, touchVoltage);
    TErreursSignalees deja;
    Mirror(rec);
    EXPECT_EQ(CodeVerifPE(*window, rec, 4), kPETempsCoupure);
    EXPECT_TRUE(VerifSectionPE(*window, rec, false, true, deja));
    EXPECT_TRUE(can().LESnecessaire);
    EXPECT_EQ(Messages("La section du PE est trop faible"), 0);

    // Cleared so that the last expectation speaks of the second call and not of what the first one
    // left.
    can().LESnecessaire = false;
    rec.DataSais.ProtUC = 1;
    EXPECT_FALSE(VerifSectionPE(*window, rec, false, true, deja)) << "no RCD: the PE is too small";
    EXPECT_EQ(Messages("La section du PE est trop faible (C43)"), 1);
    EXPECT_EQ(can().IErrDon, 43);
    EXPECT_FALSE(can().LESnecessaire);
}

TEST_F(PEChecks, ForcedSectionTooSmallIsToldOnce)
{
    TRecCir rec = Phases(1, 16, 1, 16);
    rec.DataForc.SPEForce = true;
    rec.CtrlX1.ID = 1000;
    touchVoltage = 230;
    // Both calls share this set of reported errors; bit 49 is what keeps the second call silent.
    TErreursSignalees deja;
    Mirror(rec);
    can().IErrDon = 49;
    VerifSectionPE(*window, rec, false, true, deja);
    VerifSectionPE(*window, rec, false, true, deja);
    EXPECT_EQ(Messages("La section forcée est trop faible (C49)"), 1);
    EXPECT_TRUE(deja.test(49));
}

TEST_F(PEChecks, UnforcedPETakesThePhaseSection)
{
    TRecCir rec = Phases(1, 10, 1, 0);
    // The calculation refers to a section by its place in the selected family. The assertion below
    // makes sure that 10 mm² was found and is not the first entry.
    can().NumCab = window->FerCables->Sections().GetNumSectNorme(10, false, false, {});
    ASSERT_GT(can().NumCab, 1);
    Mirror(rec);
    TErreursSignalees deja;
    EXPECT_TRUE(VerifSectionPE(*window, rec, false, true, deja));
    EXPECT_FLOAT_EQ(can().SPEX, 10) << "a multi-core cable of 10 mm² keeps its PE at the phase section";
    EXPECT_EQ(can().NBCPEX, 1);
    EXPECT_FALSE(can().PEReduit);
}

} // namespace
} // namespace fer::veriftest

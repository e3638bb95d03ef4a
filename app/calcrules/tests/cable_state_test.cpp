/*
 * Follows a cable sizing through its shared state in can(): the conductor flags set from
 * arrangement and contents, the X fields holding a result, and their copy into the circuit's
 * DataForc. Parameterised cases cover the flags; the CableResults tests fill the X fields by hand
 * and check what is copied, kept, saved, cleared or forced. Forced sections, a lock and a
 * hand-entered protection each change what the copy may overwrite. Several tests reuse one record
 * across calls, so the order of their steps matters.
 */
#include "calc_fixture.h"

#include "catalogues/cable_results.h"
#include "calcrules/cable_state.h"

#include <array>

namespace fer::calctest {
namespace {

using C = TContenu;
using M = TModePol;

// One arrangement and contents with the state expected from them. The label becomes part of the
// test's name, so it must be unique and made of letters and digits only.
struct StateCase {
    const char* label;
    M mode;
    C contenu;
    TypPol pol;
    // N, PEN, T, DCUni, Mono, Bi, Tri, Tetra
    const char* flags;
};

// CalcFixture already brings the gtest base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class CableState : public CalcFixture, public ::testing::WithParamInterface<StateCase> {};

TEST_P(CableState, SetsTheConductorFlagsAndPolarity)
{
    const StateCase& c = GetParam();
    can().TypConsom = 3;
    InitEtatCalculCable(*window, c.mode, c.contenu);
    const TRecCan& s = can();
    // Eight flags become one string, a dash for each one that is off, so a failure shows the whole
    // state at once: 3PNT reads N-T----4.
    const std::string got = {s.NPresent ? 'N' : '-', s.PENPresent ? 'P' : '-', s.TPresente ? 'T' : '-',
                             s.DCUni ? 'D' : '-',    s.Mono ? 'M' : '-',       s.Bi ? 'B' : '-',
                             s.Tri ? '3' : '-',      s.Tetra ? '4' : '-'};
    EXPECT_EQ(got, c.flags);
    EXPECT_EQ(s.CabPol, c.pol);
}

// Polarity follows the arrangement alone, the flags follow the contents alone. Contents not given
// count as three-phase without neutral or earth. A PEN sets its own flag and the four-wire one,
// but neither N nor T.
INSTANTIATE_TEST_SUITE_P(Cases, CableState,
                         ::testing::Values(StateCase{"None", M::MULTI, C::tcNeant, MULTIPOL, "------3-"},
                                           StateCase{"ThreePhaseEarth", M::MULTI_et_T, C::tc3PT, TSEPAREE, "--T---3-"},
                                           StateCase{"ThreePhaseNeutralEarth", M::UNI_Trefle, C::tc3PNT, UNIPOL,
                                                     "N-T----4"},
                                           StateCase{"ThreePhaseNeutral", M::UNI_Jointif, C::tc3PN, UNIPOL, "N------4"},
                                           StateCase{"SinglePhaseEarth", M::MIXTE, C::tcPNT, MULTIPOL, "N-T-M---"},
                                           StateCase{"SinglePhase", M::UNI_Separe, C::tcPN, UNIPOL, "N---M---"},
                                           StateCase{"Pen", M::Cond_Isole, C::tc3PPEN, UNIPOL, "-P-----4"},
                                           StateCase{"TwoPhase", M::mCEP, C::tc2P, MULTIPOL, "-----B--"},
                                           StateCase{"TwoPhaseEarth", M::MULTI, C::tc2PT, MULTIPOL, "--T--B--"},
                                           StateCase{"SinglePoleDC", M::MULTI, C::tc1P, MULTIPOL, "---D----"},
                                           StateCase{"SinglePoleDCEarth", M::MULTI, C::tc1PT, MULTIPOL, "--TD----"}),
                         [](const ::testing::TestParamInfo<StateCase>& i) { return std::string(i.param.label); });

TEST_F(CableState, CircuitStateTakesTheFuseDeratingOfItsUpstreamUnlessForced)
{
    TRecTab board = Board("TD1", "");
    board.DebR.tRec = 26;
    board.TabOptions.LocDeclasstFus = 0.9f;
    // The derating is looked up in the upstream record, so that record has to be in place before
    // InitEtatCalculCir runs.
    fer().Amont = TTRec::from(board);
    TRecCir rec = Circuit("C1", "TD1");
    rec.DataSais.ProtBase = 7;
    // Differs from the board's 0.9, which shows that an unforced value is replaced.
    rec.KDeclFus = 0.5f;
    can().TypConsom = 4;
    InitEtatCalculCir(*window, rec);
    EXPECT_FLOAT_EQ(rec.KDeclFus, 0.9f);
    EXPECT_EQ(can().TypConsom, 0);
    // Protection base 18 takes no derating from the board: the factor drops to 0 instead of
    // keeping 0.9.
    rec.DataSais.ProtBase = 18;
    InitEtatCalculCir(*window, rec);
    EXPECT_FLOAT_EQ(rec.KDeclFus, 0.0f);
    rec.KDeclFusForc = true;
    rec.KDeclFus = 0.7f;
    InitEtatCalculCir(*window, rec);
    EXPECT_FLOAT_EQ(rec.KDeclFus, 0.7f);

    TRecKan kan{};
    // Record type 27 makes the lookup read the trunking's options rather than those of a board.
    kan.DebR.tRec = 27;
    kan.TabOptions.LocDeclasstFus = 0.8f;
    EXPECT_FLOAT_EQ(GetValeurDistribInit(7, TTRec::from(kan)), 0.8f);
}

// Prepares a calculated result and a circuit with different stored values: 95, 50 and 35 against
// sections of 10 each. The number found after a copy therefore tells whether that field was
// overwritten.
class CableResults : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        can().ProtXfamille1 = "F1";
        can().ProtXfamille2 = "F2";
        can().ProtXfamille3 = "F3";
        // Longer than the 25 characters the circuit's field can hold, so the copy has to cut it.
        can().ProtXRefInterne = QString(30, 'R');
        can().protXCalibre = 63;
        can().INSURX = 50, can().INCCX = 500;
        can().NBCPHX = 2, can().SPHX = 95;
        can().NBCNX = 1, can().SNX = 50;
        can().NBCPEX = 1, can().SPEX = 35;
        rec = Circuit("C1", "TD1");
        rec.DataSais.CabContenu = C::tc3PNT;
        rec.DataForc.NBCPH = 1, rec.DataForc.SPH = 10;
        rec.DataForc.NBCN = 1, rec.DataForc.SN = 10;
        rec.DataForc.NBCPE = 1, rec.DataForc.SPE = 10;
    }
    TRecCir rec{};
};

TEST_F(CableResults, CopiesEverythingOfAFreeCircuit)
{
    CopieResultatsCable(*window, rec);
    EXPECT_EQ(rec.DataForc.ProtFamille1.text(), "F1");
    EXPECT_EQ(rec.DataForc.RefInterne.text(), QString(25, 'R'));
    EXPECT_EQ(rec.DataForc.ProtCalibre, 63);
    EXPECT_FLOAT_EQ(rec.DataForc.INCC, 500);
    EXPECT_EQ(rec.DataForc.NBCPH, 2);
    EXPECT_FLOAT_EQ(rec.DataForc.SPH, 95);
    EXPECT_FLOAT_EQ(rec.DataForc.SN, 50);
    EXPECT_FLOAT_EQ(rec.DataForc.SPE, 35);
}

TEST_F(CableResults, ForcedPhaseSectionKeepsTheConductorsTheContentsCarry)
{
    // Forcing the phase section also protects the neutral and PE when the contents carry them.
    // With 3P they are not carried, so the second copy brings in 50 and 35 while the phase stays
    // at 10.
    rec.DataForc.SPHForce = true;
    CopieResultatsCable(*window, rec);
    EXPECT_FLOAT_EQ(rec.DataForc.SPH, 10);
    EXPECT_FLOAT_EQ(rec.DataForc.SN, 10) << "3PNT carries a neutral";
    EXPECT_FLOAT_EQ(rec.DataForc.SPE, 10) << "3PNT carries a PE";
    rec.DataSais.CabContenu = C::tc3P;
    CopieResultatsCable(*window, rec);
    EXPECT_FLOAT_EQ(rec.DataForc.SPH, 10);
    EXPECT_FLOAT_EQ(rec.DataForc.SN, 50);
    EXPECT_FLOAT_EQ(rec.DataForc.SPE, 35);
}

TEST_F(CableResults, HandEnteredProtectionKeepsItsDesignation)
{
    // Mode 3 marks the designation as entered by hand; it survives both copies, whereas the rated
    // currents depend on the kind of protection.
    rec.CtrlX1.ModeChoixProtec = 3;
    rec.DataForc.ProtFamille1.setText("MINE");
    can().ProtFictiveCir = 11; // a switch: nothing of the protection is copied
    CopieResultatsCable(*window, rec);
    EXPECT_EQ(rec.DataForc.ProtFamille1.text(), "MINE");
    EXPECT_FLOAT_EQ(rec.DataForc.INSUR, 0);
    can().ProtFictiveCir = 16; // a fuse: its currents are
    CopieResultatsCable(*window, rec);
    EXPECT_EQ(rec.DataForc.ProtFamille1.text(), "MINE");
    EXPECT_FLOAT_EQ(rec.DataForc.INSUR, 50);
}

TEST_F(CableResults, LockedCircuitKeepsItsDesignationOnlyInTheDesignationCopy)
{
    // The lock is honoured by CopieReperesCable only. It is called first, while the field is still
    // empty, because CopieResultatsCable writes F1 in spite of the lock.
    rec.DataSais.Verrou = true;
    CopieReperesCable(*window, rec);
    EXPECT_TRUE(rec.DataForc.ProtFamille1.text().isEmpty());
    CopieResultatsCable(*window, rec);
    EXPECT_EQ(rec.DataForc.ProtFamille1.text(), "F1");
    rec.DataSais.Verrou = false;
    rec.DataForc.ProtFamille2.setText("OLD");
    can().ProtXfamille2 = "NEW";
    CopieReperesCable(*window, rec);
    EXPECT_EQ(rec.DataForc.ProtFamille2.text(), "NEW");
}

// The designation texts of the catalogue row stored as a field stores them
// cut to 25 characters, whatever the field held before (older text, longer
// text, bytes left after its terminator).
TEST_F(CableResults, TheDesignationIsStoredAsTheFieldStoresItsTextCut)
{
    // One character that takes two UTF-16 units. After 24 letters the cut at 25 falls between its
    // halves; after 23 letters it just fits.
    const QString pair = QString::fromUtf16(u"\U0001F50C");
    const QString texts[] = {QString(),
                             QStringLiteral("C60N"),
                             QString(25, 'x'),
                             QString(30, 'y'),
                             QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"),
                             QString(24, 'z') + pair + QStringLiteral("w"),
                             QString(23, 'z') + pair + QStringLiteral("w"),
                             QStringLiteral("Référence é")};
    // Old contents of no, three and 25 characters; with the eight texts and the marker on or off
    // this makes 48 combinations.
    const QString before[] = {QString(), QStringLiteral("OLD"), QString(25, 'q')};
    for (const QString& text : texts)
        for (const QString& old : before)
            for (bool tail : {false, true}) {
                SCOPED_TRACE((text + QStringLiteral(" / ") + old).toStdString());
                const auto fields = [](TRecCir& r) {
                    return std::array<WideText<26>*, 4>{&r.DataForc.ProtFamille1, &r.DataForc.ProtFamille2,
                                                        &r.DataForc.ProtFamille3, &r.DataForc.RefInterne};
                };
                // Compares the whole structure, so leftover units behind a shorter text count as a
                // difference as well.
                const auto bytes = [](const TCirResultForc& f) {
                    return QByteArray(reinterpret_cast<const char*>(&f), sizeof f);
                };
                for (auto* f : fields(rec)) {
                    f->setText(old);
                    // Index 25 is the last unit of the 26-unit field, where a leftover would go
                    // unnoticed by text().
                    if (tail)
                        f->chars[25] = u'#'; // a unit after the terminator
                }
                can().ProtXfamille1 = can().ProtXfamille2 = can().ProtXfamille3 = can().ProtXRefInterne = text;
                CopieResultatsCable(*window, rec);
                // Starts from the copied record, so the other fields agree by construction and
                // only the four designation fields are really compared.
                TRecCir expected = rec;
                for (auto* f : fields(expected))
                    f->setText(text.left(25));
                EXPECT_EQ(bytes(rec.DataForc), bytes(expected.DataForc));
                // Puts the old text back so that the designation-only copy starts from it too; it
                // must end in the same bytes as the full copy.
                for (auto* f : fields(rec))
                    f->setText(old);
                CopieReperesCable(*window, rec);
                EXPECT_EQ(bytes(rec.DataForc), bytes(expected.DataForc));
            }
}

TEST_F(CableResults, SaveResetAndForceAroundASizing)
{
    rec.DataForc.ProtFamille1.setText("P");
    rec.DataForc.ProtCalibre = 32;
    // Works in the opposite direction to the copies: the circuit's protection goes into the X
    // fields, which InitResultatsCir then empties.
    SauveProtCir(*window, rec);
    EXPECT_EQ(can().ProtXfamille1, "P");
    EXPECT_EQ(can().protXCalibre, 32);

    rec.DataSais.CabMode = M::MULTI_et_T;
    rec.CtrlX1.PCProtection = 25;
    rec.DataSais.ProtBase = 6;
    rec.CtrlX1.Contacteur.setText("K1");
    InitResultatsCir(*window, rec);
    EXPECT_EQ(can().CabPol, TSEPAREE) << "3PNT has a separate PE";
    EXPECT_EQ(can().NBCPHX, 0);
    EXPECT_TRUE(can().ProtXfamille1.isEmpty());
    EXPECT_EQ(rec.CtrlX1.PCProtection, 0);
    EXPECT_TRUE(rec.CtrlX1.Contacteur.isEmpty());

    // Clears the neutral and PE flags in can() although the circuit's contents remain 3PNT, so the
    // forcing below must go by the calculated cable.
    InitEtatCalculCable(*window, M::MULTI, C::tc3P);
    TRecCir saved{};
    // The first call keeps the previous force flags in saved before setting its own; the second,
    // with false, puts them back.
    ForceResultatsCir(rec, saved, true, can());
    EXPECT_TRUE(rec.DataForc.SPHForce);
    EXPECT_TRUE(rec.DataForc.ProtecForce);
    EXPECT_FALSE(rec.DataForc.SNForce) << "no neutral in the cable";
    EXPECT_FALSE(rec.DataForc.SPEForce) << "no PE in the cable";
    EXPECT_FALSE(saved.DataForc.SPHForce);
    ForceResultatsCir(rec, saved, false, can());
    EXPECT_FALSE(rec.DataForc.SPHForce);
    EXPECT_FALSE(rec.DataForc.ProtecForce);
}

TEST_F(CableResults, NeutralConformityClearedWithoutNeutral)
{
    // A neutral section of 0 means there is no neutral. The values set below are non-zero so that
    // clearing them is visible, and with receiver type 7 the downstream trunking's neutral result
    // has to go as well.
    rec.DataForc.SN = 0;
    rec.CirConformite.I2LimNE = 5;
    rec.CirConformite.IccMonoIT = 3;
    rec.DataSais.ProtBase = 7;
    rec.DataSais.TypRecepteur = 7;
    fer().Aval.Kan.KanConformite.Io2toNE = 4;
    EffaceConformiteNeutre(*window, rec);
    EXPECT_FLOAT_EQ(rec.CirConformite.I2LimNE, 0);
    EXPECT_FLOAT_EQ(rec.CirConformite.IccMonoIT, 0);
    EXPECT_FLOAT_EQ(fer().Aval.Kan.KanConformite.Io2toNE, 0);
}

} // namespace
} // namespace fer::calctest

/*
 * Checks how a circuit's second device gets its poles and rating, and when a reduced PEN conductor
 * raises a warning. InitAppareil2Cir works from the protection kind and currents of the record and
 * writes its result back into Appareil2Data, which the tests edit on a local copy and assign back
 * whole. VerifPENReduit answers through `shown` and depends on the standard, the conductors and
 * the half-neutral settings held in can().
 */
#include "calcrules/tests/calc_fixture.h"

#include "sizing/second_device.h"

namespace fer::calctest {
namespace {

TEST(SecondDevice, PoleListTakesTheFirstArrangementWithoutTripUnit)
{
    // List order decides, not the number of poles: {pc4P, pc3P} gives pc4P. Codes with a D suffix
    // are passed over while a plain one follows, and the first of them is taken when the list has
    // no plain code.
    const struct {
        TPoleList list;
        uint8_t code;
    } rows[] = {{{pc3P3D, pc4P3D, pc3P, pc4P}, pc3P},
                {{pc4P, pc3P}, pc4P},
                {{pc2P1D, pc2P2D}, pc2P1D},
                {{pcNone}, pcNone}};
    for (const auto& r : rows)
        EXPECT_EQ(PolesAppareil2Liste(r.list), r.code);
}

class SecondDeviceFixture : public CalcFixture {
protected:
    // IBC is fixed at 20 A so that a row with no setting (insur 0) still has a current to fall
    // back on.
    TRecCir Moteur(int kind, float calibre, float insur)
    {
        TRecCir rec = MultiCoreCircuit("C1", "TD1", 16);
        rec.DataSais.ProtBase = uint8_t(kind);
        rec.DataForc.INSUR = insur;
        rec.DataResult.IBC = 20;
        rec.DataHors.KSurC = 1;
        TAppareil2Data a2{};
        a2.CalibreAppareil2 = calibre;
        rec.Appareil2Data = a2;
        return rec;
    }
};

TEST_F(SecondDeviceFixture, TheSecondDeviceCarriesTheProtectionsCurrent)
{
    // For kind 6 the larger of rating and setting wins: 25 rises to 32, but 40 stays. With setting
    // 0 the 20 A of IBC counts, so 10 becomes 20. Kind 2 keeps its 25 until a second device is
    // present, then takes 32.
    const struct {
        int kind;
        float calibre, insur;
        bool present;
        float result;
    } rows[] = {{6, 25, 32, false, 32}, {6, 40, 32, false, 40}, {2, 25, 32, false, 25}, {2, 25, 32, true, 32},
                {6, 10, 0, false, 20}};
    for (const auto& r : rows) {
        TRecCir rec = Moteur(r.kind, r.calibre, r.insur);
        TAppareil2Data a2 = rec.Appareil2Data;
        a2.Appareil2Present = r.present;
        rec.Appareil2Data = a2;
        InitAppareil2Cir(*window, rec);
        const TAppareil2Data out = rec.Appareil2Data;
        EXPECT_FLOAT_EQ(out.CalibreAppareil2, r.result) << "kind " << r.kind << " rated " << r.calibre;
        // Kind 6 has its second device switched on by the call itself, even where the row starts
        // without one.
        EXPECT_EQ(bool(out.Appareil2Present), r.present || r.kind == 6);
    }
}

TEST_F(SecondDeviceFixture, AGivenPoleCodeIsKeptExceptForMotorProtections)
{
    // Both kinds start from the same two-pole code. Kind 2 keeps it as a given choice; kind 6 must
    // replace it, since two poles cannot switch three phases.
    for (const int kind : {2, 6}) {
        TRecCir rec = Moteur(kind, 25, 32);
        TAppareil2Data a2 = rec.Appareil2Data;
        a2.Appareil2Present = true;
        a2.NbPolesAppareil2 = pc2P;
        rec.Appareil2Data = a2;
        InitAppareil2Cir(*window, rec);
        const uint8_t poles = TAppareil2Data(rec.Appareil2Data).NbPolesAppareil2;
        if (kind == 2)
            EXPECT_EQ(poles, pc2P);
        else
            EXPECT_TRUE(poles == pc3P || poles == pc4P) << "a three-phase motor: " << int(poles);
    }
}

class ReducedPen : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        // Must be off here: with it on, a half neutral needs no detection and the warning stays
        // silent, as the last test shows.
        can().DefVar.IsDemiNeAutorSansDecl = false;
        can().TypeNeK = 1; // a half neutral: the PEN counts as reduced
    }
};

TEST_F(ReducedPen, TheWarningNamesTheClausesOrAsksForADetection)
{
    TRecCir rec = NeutralCircuit(TContenu::tc3PPEN, 0, 16, 16);
    rec.DataSais.RepCir.setText("C1");
    can().DefVar.Famille.setText("C15100");
    // With `clause` set, the standard's code picks the clauses quoted, 13 and 122 giving different
    // ones. Without it, code 13 yields the demand for a detection instead.
    const struct {
        int code;
        bool clause;
        const char* text;
    } rows[] = {{13, true,
                 "Le PEN du câble et/ou de la Cana. Préf. est réduit. Vérifiez que les conditions de protection sont "
                 "conformes à la norme C15 100 § 431.2.1 et § 524."},
                {122, true,
                 "Le PEN du câble et/ou de la Cana. Préf. est réduit. Vérifiez que les conditions de protection sont "
                 "conformes à la norme (NF C15100-1) §431.1.2 et §524."},
                {13, false,
                 "Le PEN du câble et/ou de la Cana. Préf. est réduit. Une détection de courant de surintensité sur ce "
                 "conducteur est obligatoire."}};
    for (const auto& r : rows) {
        shown.clear();
        can().DefVar.CODE_NORME = uint8_t(r.code);
        VerifPENReduit(*window, rec, r.clause);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0], QString::fromUtf8(r.text));
    }
    // Outside the C15100 family no clause is quoted, and the sentence ends with the name taken
    // from FNormale.
    shown.clear();
    can().DefVar.Famille.setText("IEC");
    window->FNormale->FData.NameNorme.setText("IEC 60364");
    VerifPENReduit(*window, rec, true);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].endsWith("conformes à la norme IEC 60364.")) << shown[0].toStdString();
}

TEST_F(ReducedPen, APenWithoutProtectiveConductorsIsNeverChecked)
{
    TRecCir rec = NeutralCircuit(TContenu::tc3PPEN, 0, 16, 0);
    // Preset to true so that a call writing false would be noticed; a skipped check has to leave
    // the earlier result alone.
    can().CondPENReduit = true;
    VerifPENReduit(*window, rec, false);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(can().CondPENReduit) << "left as it was";
    rec.DataSais.TypRecepteur = 7; // feeds a busbar trunking: checked
    VerifPENReduit(*window, rec, false);
    EXPECT_EQ(shown.size(), 1);
    shown.clear();
    // Two silent cases share the one check at the end: first a neutral that is not a PEN, then a
    // real PEN with the half neutral allowed. The flag is set only after the first call, so each
    // case has a single reason for its silence.
    rec = NeutralCircuit(TContenu::tc3PNT, 0, 16, 16);
    VerifPENReduit(*window, rec, false);
    can().DefVar.IsDemiNeAutorSansDecl = true;
    rec = NeutralCircuit(TContenu::tc3PPEN, 0, 16, 16);
    VerifPENReduit(*window, rec, false);
    EXPECT_TRUE(shown.isEmpty()) << "not a PEN, or a half neutral allowed without detection";
}

} // namespace
} // namespace fer::calctest

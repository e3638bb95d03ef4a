#include "circuitsheet/circuit_controls_shown.h"

#include "calcrules/earth_presence.h"
#include "calcrules/overload_position.h"
#include "calculation/c_amont.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "records/rec_cir.h"

#include <algorithm>
#include <initializer_list>

namespace fer {

namespace {

bool In(int value, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), value) != set.end(); }
bool Between(int value, int lo, int hi) { return value >= lo && value <= hi; }

int CodeNorme(const TCirFormModel& m) { return m.CurDoc.FRecCan.DefVar.CODE_NORME; }

// The kind of the busbar trunking a kind-7 circuit feeds.
int TypeCanalisationAval(const TCirFormModel& m) { return m.CurDoc.FRecFer.Aval.Kan.KanData.TypDistrKan; }

// A kind-7 circuit feeding a trunking of receivers (kind 4).
bool CanalisationDeRecepteurs(const TCirFormModel& m)
{
    return m.RecCir.DataSais.TypRecepteur == 7 && TypeCanalisationAval(m) == 4;
}

// Upstream earthing system: 1 IT without neutral, 2 TT, 3 TN, 4 IT with neutral.
int SchemaAmont(const TCirFormModel& m)
{
    const TCAmont* amont = m.CurDoc.Amont();
    return amont != nullptr ? amont->FSchemaA : 0;
}

bool BatterieDC(const TCirFormModel& m)
{
    const TSourceData* n = m.CurDoc.SourceNormale();
    return n != nullptr && n->FData.NatSource == 8;
}

// A circuit calculated under another reference that feeds a board or is a busbar circuit.
bool AutreReferentiel(const TRecCir& r)
{
    return r.CirCalcule == TTypeCalcul::tc_AutreReferentiel && In(r.DataSais.TypRecepteur, {6, 10});
}

} // namespace

TCoefficientsShown UpdateCoefficientsVisibility(TCirFormModel& m, bool cableReplie)
{
    TRecCir& r = m.RecCir;
    TCoefficientsShown s;
    // 1. The standards with a Fs factor.
    const bool normeFs = In(CodeNorme(m), {1, 13, 81, 85, 102, 103, 118, 122, 123});
    const bool busbar = r.DataSais.TypRecepteur == 10;
    const bool autre = AutreReferentiel(r);
    // 2. A factor that cannot be shown is not applied.
    s.Fs = normeFs && !busbar && !autre;
    if (!s.Fs)
        r.DataHors.AvecCoefDes = 0;
    // 3-4.
    s.Coefficients = !cableReplie && !busbar && !autre;
    const TContenu c = r.DataSais.CabContenu;
    s.NeutreCharge = !autre && (c == TContenu::tc3PNT || c == TContenu::tc3PN || c == TContenu::tc3PPEN);
    return s;
}

TProtectionPanelShown UpdateProtectionPanel(TCirFormModel& m, const TProtectionPanelShown& avant)
{
    TRecCir& r = m.RecCir;
    TProtectionPanelShown s;
    s.Icc = avant.Icc;
    s.DescriptionButton = avant.DescriptionButton;
    // 1. A mode above 3 is automatic.
    if (r.CtrlX1.ModeChoixProtec > 3)
        r.CtrlX1.ModeChoixProtec = 0;
    const int mode = r.CtrlX1.ModeChoixProtec;
    const int kind = r.DataSais.ProtBase;
    // A device out of catalogue is no catalogue device locked in place.
    if (mode == 3) {
        TCirResultForc f = r.DataForc;
        f.ProtecForce = false;
        f.RefInterne.clear();
        r.DataForc = f;
    }
    // 2. Nothing to describe without a protection.
    s.Description = kind != 15;
    // 3. The overload setting of a drive is shown, not typed.
    if (ProtThermiqueAmontApplicable(m.CurDoc, r)) {
        s.IrVariateur = true;
        s.Ir = true;
    } else {
        s.Ir = !(kind == 0 || Between(kind, 2, 4) || kind == 7 || Between(kind, 10, 16) || Between(kind, 18, 20));
    }
    // 4. The overload relay belongs to protections with a thermal relay.
    s.RelaisSurcharge = In(kind, {6, 8, 9});
    // 5.
    if (kind != 15) {
        s.Icc = Between(kind, 1, 10) || Between(kind, 16, 20);
        s.DescriptionButton = !((kind == 8 || kind == 9) && mode != 3);
    }
    // 6. The short-circuit group holds its setting or its delay.
    s.Tempo = In(kind, {1, 5, 17});
    s.GroupeCourtCircuit = s.Icc || s.Tempo;
    return s;
}

TReceiverCountShown UpdateReceiverCountControls(TCirFormModel& m)
{
    TRecCir& r = m.RecCir;
    const int kind = r.DataSais.TypRecepteur;
    const bool recepteurs = CanalisationDeRecepteurs(m);
    TReceiverCountShown s;
    // 1.
    s.NbRecept = kind == 7 ? recepteurs : !In(kind, {6, 9, 10});
    // 2. Not for a trunking feeder.
    s.Dist1 = r.DataSais.NbRecept >= 2 && kind != 7;
    // 3. Looped circuits exist under the United Kingdom standards only.
    s.Boucle = bool(m.CurDoc.FRecCan.DefVar.IsNormeUK) &&
               ((Between(kind, 1, 5) && r.DataSais.NbRecept > 1) || recepteurs);
    if (!s.Boucle && r.CirBoucle)
        r.CirBoucle = false;
    // 4.
    s.Polarite = Between(kind, 1, 5) || kind == 9 || recepteurs;
    return s;
}

void UpdateShortCircuitSettings(TCirFormModel& m)
{
    // 7. The instantaneous threshold of a switched-off trip is 0.
    TCirEx& ex = m.RecCir.CirEx;
    if (!ex.IInstantOnOff)
        ex.IInstant = 0;
}

bool IsULMaxiVisible(const TCirFormModel& m)
{
    const TRecCir& r = m.RecCir;
    if (ReseauTerrePossible(m.CurDoc, r) && r.ReseauTerre.TypeResTerre != TTypeReseauTerre(0))
        return true;
    if (!r.IsCalcCI || SchemaAmont(m) == 2)
        return false;
    return m.CurDoc.FRecCan.DefVar.CALCUL_UC == 1 || In(CodeNorme(m), {5, 43, 108, 115});
}

float KSurCMinimum(const TCirFormModel& m)
{
    const TRecCir& r = m.RecCir;
    float minimum = 1;
    const int code = CodeNorme(m);
    if (In(code, {104, 107, 110, 119, 120, 121}) || Between(code, 228, 233)) {
        const int prot = r.DataSais.ProtBase;
        const TTypeRecepteurVital vital = r.CirVital.VitalRecepteur;
        if (r.DataSais.TypRecepteur == 1 && (Between(prot, 10, 16) || prot == 18) && r.PosThermique == 4 &&
            (vital == TTypeRecepteurVital::trvCritique || vital == TTypeRecepteurVital::trvSecurite))
            minimum = 2;
    }
    return minimum;
}

float UpdateKSurCMinimum(TCirFormModel& m)
{
    TRecCir& r = m.RecCir;
    const float minimum = KSurCMinimum(m);
    if (r.DataHors.KSurC < minimum) {
        r.DataHors.KSurC = minimum;
        r.DataHors.KSurCForce = false;
    }
    return minimum;
}

TDCSourceShown UpdateDCSourceControls(TCirFormModel& m)
{
    TRecCir& r = m.RecCir;
    TDCSourceShown s;
    s.Batterie = BatterieDC(m);
    if (s.Batterie) {
        r.DataSais.CosPhi = 1;
        r.CtrlX2.CosPhiD = 1;
    }
    s.Intermittent = CodeNorme(m) == 201 && In(r.DataSais.TypRecepteur, {2, 5, 6, 7});
    return s;
}

bool UpdateVariateurControls(const TCirFormModel& m) { return bool(m.RecCir.CirVariateur); }

void NormaliseConductorCounts(TRecCir& rec)
{
    rec.DataForc.NBCPH = std::max<int16_t>(rec.DataForc.NBCPH, 1);
    rec.DataForc.NBCN = std::max<int16_t>(rec.DataForc.NBCN, 1);
    rec.DataForc.NBCPE = std::max<int16_t>(rec.DataForc.NBCPE, 1);
}

bool IsJustificationSansPE(const TCirFormModel& m)
{
    const TRecCir& r = m.RecCir;
    const int c = int(r.DataSais.CabContenu);
    return bool(m.CurDoc.FRecCan.DefVar.IsC15100France) && !In(c, {1, 2, 5, 7, 9, 11}) &&
           r.ReseauTerre.TypeResTerre == TTypeReseauTerre(0) && In(SchemaAmont(m), {1, 3, 4}) &&
           r.DataSais.ProtUC == 7 && In(CodeNorme(m), {103, 118, 122, 123});
}

bool IsConformiteActive(const TCirFormModel& m, bool pageConformiteActive)
{
    return !m.CurDoc.GetModifInterdite() && pageConformiteActive;
}

} // namespace fer

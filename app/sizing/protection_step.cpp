#include "sizing/protection_step.h"

#include "catalogues/cable_results.h"

#include "calcrules/overload_position.h"
#include "calcrules/required_current.h"
#include "calculation/c_amont.h"
#include "calculation/upstream_services.h"
#include "upstream/upstream_short_circuit.h"
#include "catalogues/puis_std.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "protection/magnetic_tolerances.h"
#include "protection/pole_arrangements.h"
#include "protection/protection_choice.h"
#include "protection/reduced_neutral.h"
#include "protection/voltage_columns.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

namespace fer {

namespace {

bool DisjKind(int k) { return (k >= 1 && k <= 6) || k == 10 || k == 17; }
bool FusibleKind(int k) { return (k >= 7 && k <= 9) || k == 16 || (k >= 18 && k <= 20); }

const QString kSansEau = QStringLiteral("s'il n'y a pas de présence d'eau (Risque AD4) et \rs'il ne s'agit pas "
                                        "d'une installation de chantier.");

bool EchecPreparation(int e)
{
    return e == 6 || e == 7 || e == 9 || e == 11 || e == 18 || e == 20 || e == 22 || (e >= 24 && e <= 28) ||
           (e >= 41 && e <= 44) || e == 60 || (e >= 76 && e <= 80) || e == 119 || e == 123 || e == 125 ||
           e == 126 || (e >= 251 && e <= 254);
}

bool SansRegDDR(uint8_t uc) { return uc == 1 || uc == 6 || uc == 7; }

} // namespace

TPolesInput EntreePoles(const TProjectDocument& doc)
{
    TPolesInput in;
    const TCAmont* n = doc.Amont();
    const TCAmont* s = doc.AmontS();
    if (n) {
        in.SchemaN = n->FSchemaA;
        in.ProtAmont = n->FData.ProtA;
        in.DDRInDistN = n->FData.IsDDRInDistA;
    }
    if (s) {
        in.HasBackup = true;
        in.SchemaS = s->FSchemaA;
        in.DDRInDistS = s->FData.IsDDRInDistA;
    }
    const TSourceData* src = doc.SourceNormale();
    in.SourceBatterie = src && src->FData.NatSource == 8;
    const TRecCan& can = doc.FRecCan;
    in.CodeNorme = can.DefVar.CODE_NORME;
    in.Is1P1DAuto = can.DefVar.Is1P1DAuto;
    in.IsDemiNeAutorSansDecl = can.DefVar.IsDemiNeAutorSansDecl;
    in.IsOptGenNeRed = can.IsOptGenNeRed;
    in.AutomatProt = doc.FOptCalc.OptCalcProt.AutomatProt;
    return in;
}

namespace {

// The voltage columns of the breaking capacities the choice reads, from the
// board or busbar trunking that supplies the circuit.
void ColonnesPdC(TProjectDocument& doc, TRecCir& rec)
{
    const TTRec& up = doc.FRecFer.Amont;
    TSupplyVoltage supply;
    if (up.recordType() == 26 || up.recordType() == 28)
        supply = SupplyVoltageOf(up.Tab);
    else if (up.recordType() == 27)
        supply = SupplyVoltageOf(up.Kan);
    else
        return;
    TVoltageColumnsEnv env;
    const TSourceData* src = doc.SourceNormale();
    env.NormalIsBattery = src && src->FData.NatSource == 8;
    env.SourceAmontSpecifique = [&doc](const QString& mark, uint8_t mode, TContenu c) {
        return IsSourceAmontSpecifique(doc, mark, mode, c);
    };
    const QString rep = rec.DataSais.RepCir.text();
    env.LogError = [&doc, rep](const QString& text) { doc.Warning(rep, text, 0, mtError); };
    const TCAmont* amont = doc.Amont();
    const uint8_t schema = amont ? amont->FSchemaA : 3;
    const TProtAmontColumns cols =
        GetProtAmontTableau(env, supply, rec.DataSais.CabContenu, schema, rec.DataSais.ModeCir);
    rec.CirConformite.ColPdCNominal = cols.ColNom;
    rec.CirConformite.ColPdCIT = cols.ColIT;
    const TProtAmontColumn1TN tn = GetProtAmontCircuit(env, supply, rec.DataSais.CabContenu, rec.DataSais.ModeCir);
    rec.CirConformite.ColPdC1TN = tn.Col1TN;
    rec.CirConformite.UColPdC1TN = tn.U1TN;
}

} // namespace

bool InitCourantEtPolesCir(TProjectDocument& doc, TRecCir& rec, uint8_t mode)
{
    TRecCan& can = doc.FRecCan;
    VerifConducteursCir(doc, rec);
    if (mode == 1)
        can.NumPRCC = can.NumPRSur = can.NumPRCCNe = can.NumPRSurNe = 0;
    can.TolCCDisj = 0;
    if (doc.PuisStd) {
        const int32_t avant = can.IErrDon;
        doc.PuisStd->SetConso(rec);
        if (can.IErrDon == 0)
            can.IErrDon = avant;
    }
    const uint8_t k = can.MemProtUCCir != 0 ? can.MemProtUCCir : rec.DataSais.ProtUC;
    if (rec.CtrlX1.ModeChoixProtec != 3) {
        bool separe = rec.CtrlX1.IsDDRRetarde;
        double tempo = rec.CtrlX1.zzTempoDiff, ir = rec.CtrlX1.zzIrDiff;
        ResetReglagesDDR(separe, tempo, ir, k);
        rec.CtrlX1.IsDDRRetarde = separe;
        rec.CtrlX1.zzTempoDiff = int16_t(tempo);
        rec.CtrlX1.zzIrDiff = ir;
    }
    if (EchecPreparation(can.IErrDon))
        return false;
    std::bitset<256> exclues;
    PositionsThermiquesPossibles(doc, rec, exclues);
    if (rec.DataSais.ProtBase == 15 && !SansRegDDR(rec.DataSais.ProtUC))
        rec.DataSais.ProtUC = 1;
    return true;
}

bool VerifDDRCoordination(TProjectDocument& doc, TRecCir& rec, TChampPoles& poles, int /*choix*/, uint8_t mode,
                          std::bitset<256>& codes)
{
    TRecCan& can = doc.FRecCan;
    can.TolCCDisj = 0;
    const TCAmont* amont = doc.Amont();
    const int base = rec.DataSais.ProtBase;
    const bool sansProtPropre = base == 0 || (base >= 10 && base <= 16) || base == 18;
    if (rec.StyleSpec == 2 && !rec.CirVariateur && sansProtPropre) {
        can.INSURX = amont ? amont->FData.IBVariatA : 0.0f;
        if (rec.DataResult.IBC <= 0.01f) {
            can.IErrDon = 27;
            return false;
        }
        std::bitset<256> exclues;
        PositionsThermiquesPossibles(doc, rec, exclues);
        if (base == 15 && !SansRegDDR(rec.DataSais.ProtUC))
            rec.DataSais.ProtUC = 1;
    } else if (!InitCourantEtPolesCir(doc, rec, mode)) {
        return false;
    }
    codes.reset();
    const bool forceEntree = rec.DataForc.ProtecForce;
    const bool aLaMain = rec.CtrlX1.ModeChoixProtec == 3;
    if (!forceEntree && !aLaMain) {
        rec.DataForc.ProtFamille1.setText(QString());
        rec.DataForc.ProtFamille2.setText(QString());
        rec.DataForc.ProtFamille3.setText(QString());
    }

    ColonnesPdC(doc, rec);

    // The upstream fault currents the device must break.
    const bool variateurAmont = amont && amont->FData.IsAlimVariatA;
    if ((rec.StyleSpec < 2 || (rec.StyleSpec == 2 && rec.CirVariateur)) && !variateurAmont) {
        const TDonProtAmont don = GetDonProtAmont(doc, rec, 0);
        const uint8_t c = uint8_t(rec.DataSais.CabContenu);
        if (!(c == 5 || c == 6 || c == 10 || c == 11))
            rec.DataResult.ICCMaxAm = don.IkMax;
        InitDonAmontCirImpl(doc, rec);
    } else {
        rec.DataResult.ICCMaxAm = 0;
        rec.IpAmont = 0;
        rec.CirConformite.IpLimAmont = 0;
        can.IfMaxAmont = 0;
    }

    // The pole arrangements the circuit allows.
    const TPoleList liste = CalculINSurch(rec, base, true, EntreePoles(doc), TReducedNeutralRules{});
    poles = TChampPoles{};
    for (int i = 0; i < 8; ++i)
        poles.set(i + 1, liste[size_t(i)]);
    const uint8_t pn = rec.CtrlX1.ProtNeutre;
    if (pn == 0 || (!forceEntree && (!IsInTab8(liste, pn) || !(aLaMain || rec.CtrlX1.ModeChoixProtec == 1))))
        rec.CtrlX1.ProtNeutre = liste[0];

    // The device, chosen or checked.
    if (!(base >= 11 && base <= 14)) {
        if (!aLaMain)
            rec.CirConformite.PdCMonoDJ = 0;
        TChoixProtArgs args;
        args.PolesPossibles = poles;
        args.ProtBase = uint8_t(base);
        const double ikMax = rec.IkMaxChoixProt > 0 ? double(rec.IkMaxChoixProt) : double(can.GIkIcuIcmN.IkMax);
        args.IkMax = ikMax * 1000.0;
        args.IccMonoIT = rec.CirConformite.IccMonoIT;
        args.IpAmont = rec.IpAmont;
        args.ModeReglages = mode;
        if (amont)
            args.OptionsTab = amont->FOptionsDistr;
        TRecTab sansTableau{};
        double tol = 0;
        const QString ref = ChoixProtection(doc, args, rec, sansTableau, tol);
        // The chosen device becomes the calculation's, which the results copy back.
        SauveProtCir(doc, rec);
        can.ProtXRefInterne = ref;
        if (!ref.isEmpty())
            rec.DataForc.RefInterne.setText(ref.left(25));
        if (tol > 0)
            can.TolCCDisj = tol;
    }
    for (int i = 1; i <= 8; ++i)
        if (const uint8_t c = poles.at(i); c != 0 && (aLaMain || c == rec.CtrlX1.ProtNeutre))
            codes.set(c);
    const bool ok = can.IErrDon == 0 || can.IErrDon == 50;
    if (ok) {
        ConseilCoordination(doc, rec);
        can.IErrDon = 0;
    }
    rec.CirConformite.I2Prot = float(1.45 * CalculIzRequis(doc, rec, false));
    can.ToleranceIth = 1 + doc.FOptCalc.OptCalcCab.TolInSurch / 100.0;
    if (can.TolCCDisj != 1 && (!(can.TolCCDisj > 0) || aLaMain))
        can.TolCCDisj = GetKImag(can.DefVar, can.ProtFictiveCir);
    VerifDDRPriseCourant(doc, rec);
    VerifPdCMonoTN(doc, rec);
    return ok;
}

void VerifDDRPriseCourant(TProjectDocument& doc, const TRecCir& rec)
{
    if (rec.DataSais.TypRecepteur != 2)
        return;
    const int code = doc.FRecCan.DefVar.CODE_NORME;
    if (!(code == 1 || code == 2 || code == 13 || code == 85 || code == 102 || code == 103))
        return;
    const int fictive = doc.FRecCan.ProtFictiveCir;
    const bool large = ((fictive == 7 || fictive == 19 || fictive == 20) && rec.DataForc.INCC > 32) ||
                       rec.DataForc.INSUR > 32;
    const TCAmont* amont = doc.Amont();
    const bool amont30 = amont && amont->FData.IsDDRInDistA && amont->FData.IrDiffA > 0 && amont->FData.IrDiffA <= 30;
    const uint8_t uc = rec.DataSais.ProtUC;
    const bool propre30 = uc == 3 || uc == 4 || (uc == 5 && rec.CtrlX1.zzIrDiff <= 30);
    const QString rep = rec.DataSais.RepCir.text();
    if (propre30 && large)
        doc.Warning(rep, QStringLiteral("Sur les circuits > 32A , la présence d'un DDR n'est pas obligatoire:\r") + kSansEau,
                    0, mtWarning);
    else if (propre30 || amont30)
        return;
    else if (!large)
        doc.Warning(rep, QStringLiteral("Différentiel 30 mA obligatoire (C47)"), 247, mtError);
    else
        doc.Warning(rep, QStringLiteral("La dispense de DDR 30mA sur un circuit > 32A n'est autorisée que ") + kSansEau,
                    0, mtWarning);
}

void ConseilCoordination(TProjectDocument& doc, const TRecCir& rec)
{
    const TCAmont* amont = doc.Amont();
    if (!amont || rec.DataResult.Filiation != 1 || rec.CirConformite.TypeProtCC == 1)
        return;
    const int cc = amont->FData.ProtCCA;
    const int coor = amont->FData.ProtCoorA;
    const bool disjAmont = DisjKind(cc) || DisjKind(coor);
    const bool fusAmont = FusibleKind(cc) || FusibleKind(coor);
    const int kind = rec.DataSais.ProtBase;
    const bool conseil = (disjAmont && kind == 11) || (fusAmont && !FusibleKind(kind));
    if (conseil)
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("Vérifier que l'association (coordination) est possible auprès des fabricants des "
                                   "appareils amont et aval."),
                    0, mtWarning);
}

bool VerifPdCMonoTN(TProjectDocument& doc, const TRecCir& rec)
{
    const TCAmont* amont = doc.Amont();
    if (!amont || amont->FSchemaA != 3)
        return true;
    const TContenu c = rec.DataSais.CabContenu;
    if (!(c == TContenu::tcPNT || c == TContenu::tc1P || c == TContenu::tc1PT))
        return true;
    const double icn = rec.CtrlX1.Icn;
    if (rec.CtrlX1.ModeChoixProtec != 3 || rec.CtrlX1.ProtNeutre != 1 || !(icn > 0) || !rec.IsVerifIcu ||
        amont->FData.UnCir > 240)
        return true;
    const double ifA = amont->FData.IfMaxA / 1000.0;
    const double asso = rec.CtrlX1.IcuAsso400V;
    if (icn > ifA || (asso > 0 && asso > ifA))
        return true;
    doc.FRecCan.IErrDon = 51;
    doc.Warning(rec.DataSais.RepCir.text(), QStringLiteral("Le pouvoir de coupure du disjoncteur est insuffisant."), 0,
                mtError);
    return false;
}

} // namespace fer

/*
 * Settles the protective device of a circuit during a calculation: prepares the design current and
 * residual-current settings, lists the pole arrangements allowed, has the device chosen or
 * checked, then verifies it against fault currents. VerifDDRCoordination drives the sequence,
 * whose order matters because later steps read what earlier ones left in the circuit record and in
 * the project's shared FRecCan. That shared record carries the error code IErrDon, which decides
 * whether a run goes on, together with the reference and tolerances of the device retained. The
 * upstream data from doc.Amont() may be null and is tested before use.
 */
#include "helpers/protection_kinds.h"
#include "sizing/protection_step.h"

#include "calcrules/allowed_poles.h"
#include "calcrules/overload_position.h"
#include "calcrules/required_current.h"
#include "catalogues/cable_results.h"
#include "calculation/c_amont.h"
#include "calculation/upstream_services.h"
#include "catalogues/puis_std.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "catalogues/dta_cons.h"
#include "protection/choice_context.h"
#include "protection/device_files.h"
#include "protection/magnetic_tolerances.h"
#include "protection/pole_arrangements.h"
#include "protection/protection_choice.h"
#include "protection/protection_settings.h"
#include "protection/reduced_neutral.h"
#include "protection/switch_choice.h"
#include "protection/voltage_columns.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "records/switch_record.h"
#include "upstream/upstream_short_circuit.h"
#include "sizing/protection_checks.h"

#include <algorithm>

namespace fer {

namespace {

// Ends two of the messages of VerifDDRPriseCourant, so it starts in the middle of a sentence and
// must still read on from both of them.
const QString kSansEau = QStringLiteral("s'il n'y a pas de présence d'eau (Risque AD4) et \rs'il ne s'agit pas "
                                        "d'une installation de chantier.");

// Tells the IErrDon codes that end the preparation; any other value, 0 included, lets it go on.
// Code 25 stops it as part of 24 to 28, while 23 does not.
bool EchecPreparation(int e)
{
    return e == 6 || e == 7 || e == 9 || e == 11 || e == 18 || e == 20 || e == 22 || (e >= 24 && e <= 28) ||
           (e >= 41 && e <= 44) || e == 60 || (e >= 76 && e <= 80) || e == 119 || e == 123 || e == 125 ||
           e == 126 || (e >= 251 && e <= 254);
}

// A circuit of base kind 15 may keep only these residual-current kinds; the callers put any other
// back to 1.
bool SansRegDDR(uint8_t uc) { return uc == 1 || uc == 6 || uc == 7; }

} // namespace

// Collects what the pole rules need from both upstream sides, the source and the project options.
// A side that is absent leaves its fields at their TPolesInput defaults, and HasBackup is set only
// when a backup upstream exists.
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
        in.BackupAsiTrouve = s->FAsiTrouveS;
        in.SchemaS = s->FSchemaA;
        in.DDRInDistS = s->FData.IsDDRInDistA;
    }
    // The arrangements the project's options allow for each earthing system.
    in.FiltreAutorise = FiltrePolesAutorises(doc);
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

// The type of the upstream record tells which member is meaningful: 26 and 28 use the board, 27
// the busbar trunking. Any other type gives nullopt, which callers must test before using the
// voltage.
std::optional<TSupplyVoltage> AlimentationAmont(const TProjectDocument& doc)
{
    const TTRec& up = doc.FRecFer.Amont;
    if (up.recordType() == 26 || up.recordType() == 28)
        return SupplyVoltageOf(up.Tab);
    if (up.recordType() == 27)
        return SupplyVoltageOf(up.Kan);
    return std::nullopt;
}

// The callbacks hold doc by reference, so the result must not outlive the document. The circuit
// mark is captured by value, so the caller's string may go.
TVoltageColumnsEnv VoltageColumnsEnv(TProjectDocument& doc, const QString& circuitMark)
{
    TVoltageColumnsEnv env;
    const TSourceData* src = doc.SourceNormale();
    env.NormalIsBattery = src && src->FData.NatSource == 8;
    env.SourceAmontSpecifique = [&doc](const QString& mark, uint8_t mode, TContenu c) {
        return IsSourceAmontSpecifique(doc, mark, mode, c);
    };
    env.LogError = [&doc, circuitMark](const QString& text) { doc.Warning(circuitMark, text, 0, mtError); };
    return env;
}

namespace {

// The voltage columns of the breaking capacities the choice reads, from the
// board or busbar trunking that supplies the circuit.
void ColonnesPdC(TProjectDocument& doc, TRecCir& rec)
{
    // With no known supply the four column fields keep the values they already had.
    const std::optional<TSupplyVoltage> alim = AlimentationAmont(doc);
    if (!alim)
        return;
    const TSupplyVoltage supply = *alim;
    const TVoltageColumnsEnv env = VoltageColumnsEnv(doc, rec.DataSais.RepCir.text());
    const TCAmont* amont = doc.Amont();
    // Without upstream data the columns are looked up as for scheme 3.
    const uint8_t schema = amont ? amont->FSchemaA : 3;
    const TProtAmontColumns cols =
        GetProtAmontTableau(env, supply, rec.DataSais.CabContenu, schema, rec.DataSais.ModeCir);
    rec.CirConformite.ColPdCNominal = cols.ColNom;
    rec.CirConformite.ColPdCIT = cols.ColIT;
    const TProtAmontColumn1TN tn = GetProtAmontCircuit(env, supply, rec.DataSais.CabContenu, rec.DataSais.ModeCir);
    rec.CirConformite.ColPdC1TN = tn.Col1TN;
    rec.CirConformite.UColPdC1TN = tn.U1TN;
}

// The chosen breaker as the circuit uses it (all zero for a kind that is no
// breaker, or a reference the file does not hold).
TDonDisjCir DonneesDisjoncteur(TProjectDocument& doc, const TRecCir& rec)
{
    const int base = rec.DataSais.ProtBase;
    if (!IsBreakerKind(base))
        return {};
    const TChoiceContext ctx(doc);
    const TCAmont* amont = doc.Amont();
    // The capacities returned depend on the voltage columns of the record, so ColonnesPdC must
    // have run for this circuit first.
    return ctx.Breaker(rec.CtrlX1.FicConst.text().trimmed(), 0, base, rec.CirConformite.ColPdCNominal,
                       rec.CirConformite.ColPdCIT, rec.CirConformite.ColPdC1TN,
                       amont ? amont->FOptionsDistr : TTabOptions{}, rec.DataSais.CabContenu,
                       rec.DataForc.RefInterne.text(), false);
}

// DonneesDisjoncteur gives a zeroed record when nothing was read; a rating above 0 or a reference
// that is not blank is enough to count as read.
bool DisjLu(const TDonDisjCir& d) { return d.Calibre > 0 || !d.RefInterne.text().trimmed().isEmpty(); }

// The arrangements of the allowed list that the chosen breaker offers; empty
// when it offers none of them.
TPoleCodes PolesDuDisjoncteur(const TProjectDocument& doc, const TRecCir& rec, const TPoleList& liste,
                              const TDonDisjCir& d)
{
    const TPolesCandidat c = PolesCandidatOf(d);
    const TOptCalcProt& opt = doc.FOptCalc.OptCalcProt;
    const uint8_t pn = rec.CtrlX1.ProtNeutre;
    TPolesVerif v;
    // Any one of the three conditions is enough: coordination, fuse back-up, or a circuit whose
    // Icu is not verified.
    v.KeepTwoPoleUnits = opt.AvecCoord || opt.FiliationFus || !rec.IsVerifIcu;
    v.Contents = uint8_t(rec.DataSais.CabContenu);
    v.Ik = rec.DataHors.IfMax;
    v.HarmonicTest = rec.DataSais.TypeHarmoniq >= 3 && (pn == 4 || pn == 5 || pn == 12);
    // Kept just under the demand to leave room for float rounding: IBC 100 with KSurC 1 gives
    // 99.99.
    v.NeutralFactor = double(rec.DataResult.IBC) * double(rec.DataHors.KSurC) - 0.01;
    v.KHarmo = doc.FRecCan.KHarmo;
    TPoleCodes codes;
    const int r = VerifPolesDisjCandidat(pn, liste, v, c, codes);
    // Only results 1 and 2 leave codes that may be used. Clearing the others lets
    // VerifDDRCoordination fall back to the circuit's own arrangement.
    if (r != 1 && r != 2)
        codes.reset();
    return codes;
}

// The making capacity (kA) under the phase-to-neutral voltage of a switch for
// a voltage column; 0 when not given.
double IcmSousUo(const TTypInter& s, int colonne)
{
    // Columns up to 2 share slot 1 and the later ones move down by one: column 3 reads slot 2 and
    // column 9 slot 8, while column 10 would need slot 9 and returns 0.
    const int i = colonne <= 2 ? 1 : colonne - 1;
    if (i < 1 || i > 8)
        return 0;
    const double v = s.Icm.at(i);
    return v > 253 ? 0 : v;
}

// The switch of the circuit in the loaded switch file: the one the choice
// took, else the one of the circuit's reference.
const TTypInter* InterDuCircuit(const TProjectDocument& doc, const TRecCir& rec)
{
    const TDtaCons* dta = doc.FRecCan.DtaCons.get();
    if (!dta)
        return nullptr;
    // The index kept by the choice counts only if the entry there still bears the circuit's
    // reference; it may date from another circuit, and the search below then takes over. Mode 3
    // reads the index of the backup side.
    const int n = rec.DataSais.ModeCir == 3 ? doc.FRecFer.GNoInBaseInterS : doc.FRecFer.GNoInBaseInterN;
    const QString ref = rec.DataForc.RefInterne.text().trimmed();
    if (const TTypInter* s = dta->Int.At(n); s && s->RefInterne.text().trimmed().compare(ref, Qt::CaseInsensitive) == 0)
        return s;
    // Compares references without regard to case or outer spaces. A blank reference finds nothing
    // here, so a circuit without a device does not pick up an unnamed entry.
    for (int i = 1; i <= dta->Int.nb; ++i)
        if (const TTypInter* s = dta->Int.At(i); s && !ref.isEmpty() &&
                                                 s->RefInterne.text().trimmed().compare(ref, Qt::CaseInsensitive) == 0)
            return s;
    return nullptr;
}

// The largest single-phase peak current (kA) upstream of the circuit.
double IpMonoAmont(const TProjectDocument& doc, const TRecCir& rec)
{
    const TTRec& up = doc.FRecFer.Amont;
    TICrete c{};
    bool normal = true;
    if (up.recordType() == 27) {
        c = up.Kan.ICrete;
    } else if (up.recordType() == 26 || up.recordType() == 28) {
        c = up.Tab.ICrete;
        // A board holds separate normal and backup currents: modes 1 and 2 read the normal ones,
        // other modes the backup ones. For a trunking the normal ones are read whatever the mode.
        normal = rec.DataSais.ModeCir == 1 || rec.DataSais.ModeCir == 2;
    } else {
        return 0;
    }
    const float mono = normal ? c.IpMonoN : c.IpMonoS, pe = normal ? c.IpPEN : c.IpPES;
    // Takes the worse of the neutral and earth faults and turns A into kA: 12000 and 9000 give 12.
    return std::max(mono, pe) / 1000.0;
}

} // namespace

// Only posts advice; neither the circuit nor the breaker data is changed. A breaker is judged by
// its capacity under the phase-to-neutral voltage against ik1, a switch of kind 11 by its making
// capacity against the upstream peak. With ICCMaxAm 10 kA and ik1 12000 A the check goes on, and a
// breaker with PdcNomUo 10 is reported because 10 is below 12.
void ConseilIkMonoTri(TProjectDocument& doc, const TRecCir& rec, double ik1, const TDonDisjCir& disj)
{
    const TRecCan& can = doc.FRecCan;
    if (can.ProtXRefInterne.trimmed().isEmpty())
        return;
    const uint8_t c = uint8_t(rec.DataSais.CabContenu);
    // ik1 is in A and ICCMaxAm in kA, hence the factor 1000. An ICCMaxAm of 0, as set for a
    // circuit fed through a drive, ends the check.
    if (!((c >= 1 && c <= 4) || c == 7) || !(rec.DataResult.ICCMaxAm > 0) ||
        !(ik1 > double(rec.DataResult.ICCMaxAm) * 1000.0))
        return;
    const TOptCalcProt& opt = doc.FOptCalc.OptCalcProt;
    const QString rep = rec.DataSais.RepCir.text();
    const int base = rec.DataSais.ProtBase;
    if (IsBreakerKind(base)) {
        if (disj.PdcNomUo < ik1 / 1000.0)
            doc.Warning(rep,
                        QStringLiteral("Ik Mono est > à Ik Tri.\rVérifiez dans la fiche de la protection que Icu sous "
                                       "Uo est ≥ à Ik Mono%1\rSi cette condition n'est pas remplie, sélectionnez un "
                                       "autre disjoncteur dans la liste.")
                            .arg(opt.AvecCoord ? QStringLiteral(", ou qu'il y a coordination dans les tables fabricant.")
                                               : QStringLiteral(".")),
                        0, mtWarning);
        return;
    }
    if (base != 11 || !opt.VerifPdFInter)
        return;
    const TTypInter* s = InterDuCircuit(doc, rec);
    if (!s)
        return;
    if (IpMonoAmont(doc, rec) > IcmSousUo(*s, rec.CirConformite.ColPdCNominal))
        doc.Warning(rep,
                    QStringLiteral("Ip Mono est > à Ip Tri.\rVérifiez dans la fiche de l'inter que Icm sous Uo est ≥ "
                                   "à Ip Mono%1\rSi cette condition n'est pas remplie, sélectionnez un autre inter "
                                   "dans la liste.")
                        .arg(opt.FiliationFus ? QStringLiteral(", ou qu'il y a coordination dans les tables fabricant.")
                                              : QStringLiteral(".")),
                    0, mtWarning);
}

// Prepares the circuit before a device is chosen: conductors, design current, residual-current
// settings and thermal positions. Returns false when IErrDon then holds one of the codes of
// EchecPreparation; the current and the settings have already been updated by that time.
bool InitCourantEtPolesCir(TProjectDocument& doc, TRecCir& rec, uint8_t mode)
{
    TRecCan& can = doc.FRecCan;
    VerifConducteursCir(doc, rec);
    // Only mode 1 starts these numbers afresh; in other modes they carry over from the preceding
    // pass.
    if (mode == 1)
        can.NumPRCC = can.NumPRSur = can.NumPRCCNe = can.NumPRSurNe = 0;
    can.TolCCDisj = 0;
    // The design current from the circuit's own consumption: it also leaves the
    // current of one receiver and the per-phase share of this circuit, which
    // the later checks read.
    if (doc.PuisStd) {
        // An error already present must not be lost, nor hide a new one: if 50 was held and the
        // two calls leave 0, 50 comes back, but if they leave 27, 27 stays.
        const int32_t avant = can.IErrDon;
        doc.PuisStd->SetConso(rec);
        rec.DataResult.IBC = float(doc.PuisStd->GetIB(rec, 0));
        if (can.IErrDon == 0)
            can.IErrDon = avant;
    }
    // A kind held in MemProtUCCir takes precedence over the circuit's own; 0 there means none is
    // held.
    const uint8_t k = can.MemProtUCCir != 0 ? can.MemProtUCCir : rec.DataSais.ProtUC;
    // Settings made by hand (mode 3) are left alone. The locals are needed because
    // ResetReglagesDDR works on a double delay, while the record stores it as a 16-bit integer.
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

// Runs the whole sequence for one circuit. `poles` receives the eight places of the allowed list
// and `codes` the arrangements left to the conductor sizing; when the preparation fails, both keep
// the caller's values. True requires both that the protection check passes and that IErrDon ends
// at 0 or 50.
bool VerifDDRCoordination(TProjectDocument& doc, TRecCir& rec, TChampPoles& poles, int /*choix*/, uint8_t mode,
                          std::bitset<256>& codes)
{
    TRecCan& can = doc.FRecCan;
    can.TolCCDisj = 0;
    const TCAmont* amont = doc.Amont();
    const int base = rec.DataSais.ProtBase;
    const bool sansProtPropre = base == 0 || (base >= 10 && base <= 16) || base == 18;
    // This path skips InitCourantEtPolesCir, so IBC is not recomputed and must already be set:
    // 0.01 A or less stops the run with code 27. The residual-current rule for kind 15 is
    // therefore repeated here.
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
        // No device is chosen in this run: the stages after this one read
        // the circuit's device, which is then none, not the one a previous
        // calculation chose.
        if (base != 14)
            EffaceAppareilCalcul(doc, rec);
        return false;
    }
    codes.reset();
    TDonDisjCir disj{};              // the chosen breaker's data
    TPoleCodes poleCodes;            // the arrangements the chosen device allows
    // Taken before the choice, which may set ProtecForce itself; the copy of results further down
    // compares the flag with this entry value.
    const bool forceEntree = rec.DataForc.ProtecForce;
    const bool aLaMain = rec.CtrlX1.ModeChoixProtec == 3;
    if (!forceEntree && !aLaMain) {
        // Cleared before `avant` is copied, so the families put back after the choice are blank
        // unless the device was forced or set by hand.
        rec.DataForc.ProtFamille1.setText(QString());
        rec.DataForc.ProtFamille2.setText(QString());
        rec.DataForc.ProtFamille3.setText(QString());
    }

    // The device the circuit holds, kept to come back to after the choice.
    TCirResultForc avant{};
    bool avecAvant = false;
    if (base != 14) {
        // Kind 15 without forcing keeps only its reference: `avant` stays empty, and the rating is
        // then set to 0 after the choice.
        if (base != 15 || forceEntree) {
            avant = rec.DataForc;
            avecAvant = true;
            SauveProtCir(doc, rec);
        } else {
            can.ProtXRefInterne = rec.DataForc.RefInterne.text();
        }
    }

    ColonnesPdC(doc, rec);
    // The upstream fault currents the device must break; none behind a drive.
    float ik1Amont = 0; // A
    const bool parVariateur = amont && amont->FData.IsAlimVariatA;
    // Behind a drive the else branch zeroes the upstream currents, which also silences
    // ConseilIkMonoTri. A circuit of style 2 that matches neither branch keeps the currents it
    // already had.
    if ((rec.StyleSpec < 2 || (rec.StyleSpec == 2 && rec.CirVariateur)) && !parVariateur) {
        const TDonProtAmont don = GetDonProtAmont(doc, rec, 0);
        ik1Amont = don.Ik1;
        const uint8_t c = uint8_t(rec.DataSais.CabContenu);
        // Contents 5, 6, 10 and 11 keep the ICCMaxAm already in the record.
        if (!(c == 5 || c == 6 || c == 10 || c == 11))
            rec.DataResult.ICCMaxAm = don.IkMax;
        InitDonAmontCirImpl(doc, rec);
    } else if (parVariateur) {
        rec.DataResult.ICCMaxAm = 0;
        rec.IpAmont = 0;
        rec.CirConformite.IpLimAmont = 0;
        can.IfMaxAmont = 0;
    }
    CopieResultatsCable(doc, rec);

    // The pole arrangements the circuit allows.
    bool filtreContradictoire = false;
    const TPoleList liste =
        CalculINSurch(rec, base, true, EntreePoles(doc), TReducedNeutralRules{}, &filtreContradictoire);
    if (filtreContradictoire)
        doc.Warning(rec.DataSais.RepCir.text(), PoleFilterContradictionText(), 0, mtInformation);
    poles = TChampPoles{};
    // The list counts from 0 and TChampPoles from 1.
    for (int i = 0; i < 8; ++i)
        poles.set(i + 1, liste[size_t(i)]);
    const uint8_t pn = rec.CtrlX1.ProtNeutre;
    // The first arrangement of the list is the default. With a list of 4 and 5, a held 5 is kept
    // in modes 1 and 3 but becomes 4 in mode 2; a forced device keeps its arrangement even outside
    // the list, unless it is 0.
    if (pn == 0 || (!forceEntree && (!IsInTab8(liste, pn) || !(aLaMain || rec.CtrlX1.ModeChoixProtec == 1))))
        rec.CtrlX1.ProtNeutre = liste[0];

    // The trip class of a motor start.
    if (!forceEntree && !rec.DataSais.Verrou) {
        const TSourceData* src = doc.SourceNormale();
        rec.Categorie = uint8_t(GetTypeDeclDemarrage(src && src->FData.Frequence == 3, rec.CtrlX2.CosPhiD,
                                                     rec.CtrlX2.IDsurIN));
    }
    // Without a breaker of its own, the circuit is cleared by the upstream device.
    if (amont && (base == 0 || (base >= 11 && base <= 15))) {
        can.DonCrbeTCMax = amont->DonCrbeTCMaxA;
        can.DonCrbeRthMax = amont->DonCrbeRthMaxA;
        can.DonCrbeTCMin = amont->DonCrbeTCMinA;
        can.DonCrbeRthMin = amont->DonCrbeRthMinA;
        can.DonCrbeI2t = amont->DonCrbeI2tA;
        can.DonCrbeIp = amont->DonCrbeIpA;
    }

    // The device, chosen or checked.
    if (!(base >= 11 && base <= 14)) {
        if (!aLaMain)
            rec.CirConformite.PdCMonoDJ = 0;
        TChoixProtArgs args;
        args.PolesPossibles = poles;
        args.ProtBase = uint8_t(base);
        // A current set on the circuit wins when above 0, else the calculated one serves. Both are
        // in kA and the choice takes A, so 6 becomes 6000.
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
        can.ProtXRefInterne = ref;
        // The device chosen goes into the calculation record; the circuit
        // takes it back from there when its results are copied.
        SauveProtCir(doc, rec);
        // Must follow SauveProtCir: the calculation record has to receive the chosen device before
        // the circuit's former families and rating are put back.
        rec.DataForc.ProtFamille1 = avant.ProtFamille1;
        rec.DataForc.ProtFamille2 = avant.ProtFamille2;
        rec.DataForc.ProtFamille3 = avant.ProtFamille3;
        rec.DataForc.ProtCalibre = avecAvant ? avant.ProtCalibre : 0.0;
        rec.DataForc.RefInterne.setText(can.ProtXRefInterne.left(25));
        if (tol > 0)
            can.TolCCDisj = tol;
        // Looks the breaker up by the reference just written to the circuit, so it cannot move
        // above that line. A kind that is no breaker gives a zeroed record, and both upstream
        // association numbers then become 0.
        disj = DonneesDisjoncteur(doc, rec);
        can.DataProtAmTabN.NoAssoAm = can.DataProtAmTabS.NoAssoAm = disj.NoCDI;
        if (base == 15) {
            // No device of its own: the upstream breaker's tolerances and poles.
            if (amont) {
                const int kindA = amont->FData.ProtCCA;
                can.TolCCDisj = GetCoefTolMag(can.DefVar, amont->FDataDisjA.Tolerance_CC, kindA);
                can.TolIDisj = GetCoefTolMag(can.DefVar, amont->FDataDisjA.TolInst, kindA);
                poleCodes.reset();
                poleCodes.set(amont->FData.PolProtA);
            }
        } else if (!aLaMain && DisjLu(disj)) {
            can.TolCCDisj = GetCoefTolMagEx(can.DefVar, disj.Tolerance_CC, disj.Technologie);
            can.TolIDisj = GetCoefTolMagEx(can.DefVar, disj.TolInst, disj.Technologie);
            poleCodes = PolesDuDisjoncteur(doc, rec, liste, disj);
        }
    }
    // The switch of a switch or fuse-switch circuit: chosen, or the one given kept.
    const bool fusibleInter = base == 7 || base == 16 || (base >= 18 && base <= 20);
    if (base == 11 || fusibleInter) {
        const uint8_t choix = rec.CtrlX1.ModeChoixProtec;
        // Modes 2 and 3 keep the switch already given, the other modes go through the choice.
        if (choix != 2 && choix != 3) {
            TSwitchChoiceArgs sw;
            // Brings the index into 1 to 11: 0 reads column 1 and 14 reads column 11. Column 5
            // serves when there is no upstream data.
            sw.TempCol = amont ? std::clamp<int>(amont->FData.IdxTempInterA, 1, 11) : 5;
            const TTRec& up = doc.FRecFer.Amont;
            sw.U = up.recordType() == 27 ? up.Kan.KanData.UsKan : up.Tab.TabData.UsTab;
            sw.Schema = amont ? amont->FSchemaA : 0;
            if (amont)
                sw.Options = amont->FOptionsDistr;
            sw.Poles = poles;
            // The tiny margin absorbs float rounding: IBC 63 with KSurC 1 asks for 62.99999, not a
            // hair above 63.
            sw.Courant = double(rec.DataResult.IBC) * double(rec.DataHors.KSurC) - 0.00001;
            // The user chooses in the switch list when protections are not chosen automatically.
            sw.ShowList = !doc.FOptCalc.OptCalcProt.AutomatProt && !rec.DataForc.ProtecForce;
            TRecTab sansTableau{};
            QString refInter = can.ProtXRefInterne;
            // A fuse-switch's fuses are chosen with its switch: the switch
            // becomes the circuit's device, its fuse rating the short-circuit
            // setting (INCC), which the fuse's curves are read at.
            if (ChoixInterrupteur(doc, rec, sansTableau, sw, refInter))
                SauveProtCir(doc, rec);
        }
        // Replaces whatever the breaker stage found: a circuit with a switch goes on with its own
        // single arrangement.
        poleCodes.reset();
        poleCodes.set(rec.CtrlX1.ProtNeutre);
        // Start value for GetCourantTolere, which reads CalBlocCoupure further down and writes it
        // back adjusted.
        rec.ConfHarmoV5.CalBlocCoupure = float(rec.DataForc.ProtCalibre);
    }
    TErreursSignalees deja;
    bool ok = VerifIntensiteProtection(doc, rec, true, deja);
    ConseilIkMonoTri(doc, rec, ik1Amont, disj);
    {
        // Tells that the choice itself forced the device. With a separate residual-current device
        // and no automatic choice, the flag is lowered while the results are copied and then left
        // raised; in the other cases it returns to its entry value, so a force set by the choice
        // does not stay.
        const bool forceChoix = !forceEntree && rec.DataForc.ProtecForce;
        const bool exception = forceChoix && rec.ConfHarmoV5.DDRSepare && !doc.FOptCalc.OptCalcProt.AutomatProt;
        if (exception)
            rec.DataForc.ProtecForce = false;
        CopieResultatsCable(doc, rec);
        rec.DataForc.ProtecForce = exception ? true : forceEntree;
    }
    rec.CirConformite.IpLimAmont = float(CorrigeCourantRecepteur(doc, can.ProtFictiveCir, can.DonCrbeIp, false,
                                                                 rec.DataResult.ICCMaxAm, rec.IpAmont));
    // The arrangements left to the conductor sizing: every one of the list for
    // a device chosen by hand, else those the device allows (its own when
    // nothing told them).
    if (aLaMain) {
        // A 0 marks an unused place in the list and is no arrangement.
        for (int i = 1; i <= 8; ++i)
            if (const uint8_t c = poles.at(i); c != 0)
                codes.set(c);
    } else {
        // Bit 0 stands for no arrangement; left set, it would make `codes` look filled and block
        // the fallback to the circuit's own arrangement.
        poleCodes.reset(0);
        codes |= poleCodes;
    }
    if (!aLaMain && codes.none() && rec.CtrlX1.ProtNeutre != 0)
        codes.set(rec.CtrlX1.ProtNeutre);
    // Code 50 does not fail the run and is cleared with the success below; any other code makes
    // the result false and stays in IErrDon for the caller.
    ok = ok && (can.IErrDon == 0 || can.IErrDon == 50);
    rec.ConfHarmoV5.CalBlocCoupure =
        float(GetCourantTolere(doc, rec.CtrlX1.ModeChoixProtec, uint8_t(can.ProtFictiveCir), rec.CtrlX1.ProtNeutre,
                               rec.DataForc.ProtCalibre, rec.DataForc.INCC, rec.ConfHarmoV5.CalBlocCoupure));
    if (ok) {
        ConseilCoordination(doc, rec);
        can.IErrDon = 0;
    }
    // Conventional tripping current, 1.45 times the required conductor current: 100 A gives 145 A.
    rec.CirConformite.I2Prot = float(1.45 * CalculIzRequis(doc, rec, false));
    // The option is a percentage: 5 gives a factor of 1.05.
    can.ToleranceIth = 1 + doc.FOptCalc.OptCalcCab.TolInSurch / 100.0;
    // A tolerance of exactly 1 is kept. Otherwise the default of the device kind replaces a
    // missing one, or the one held for a device set by hand: 1.2 from an automatic choice stays, 0
    // does not.
    if (can.TolCCDisj != 1 && (!(can.TolCCDisj > 0) || aLaMain))
        can.TolCCDisj = GetKImag(can.DefVar, can.ProtFictiveCir);
    VerifDDRPriseCourant(doc, rec);
    if (!aLaMain && DisjLu(disj)) {
        const TContenu c = rec.DataSais.CabContenu;
        const bool mono = c == TContenu::tcPNT || c == TContenu::tcPN || c == TContenu::tc1P || c == TContenu::tc1PT;
        // On a single-phase circuit under scheme 3 with arrangement 2, the breaker's two-pole
        // capacity takes the place of its Icn.
        rec.CtrlX1.Icn = (amont && amont->FSchemaA == 3 && mono && rec.CtrlX1.ProtNeutre == 2) ? float(disj.Icu2P2DSqrt3)
                                                                                                : disj.Icn;
    }
    VerifPdCMonoTN(doc, rec);
    return ok;
}

// Posts at most one message, for receiver type 2 under the listed standard codes. At 16 A with no
// 30 mA protection on the circuit or upstream it reports an error; at 63 A the same circuit only
// gets the conditions of the exemption, and one with its own 30 mA device is told it is not
// compulsory.
void VerifDDRPriseCourant(TProjectDocument& doc, const TRecCir& rec)
{
    if (rec.DataSais.TypRecepteur != 2)
        return;
    const int code = doc.FRecCan.DefVar.CODE_NORME;
    if (!(code == 1 || code == 2 || code == 13 || code == 85 || code == 102 || code == 103))
        return;
    const int fictive = doc.FRecCan.ProtFictiveCir;
    // INCC holds the fuse rating for the fuse kinds, so it is tested beside INSUR. The limit is
    // strict: 32 is not large, 40 is.
    const bool large = ((fictive == 7 || fictive == 19 || fictive == 20) && rec.DataForc.INCC > 32) ||
                       rec.DataForc.INSUR > 32;
    const TCAmont* amont = doc.Amont();
    // A sensitivity of 0 means none is given and must not pass for a protection of 30 mA or less.
    const bool amont30 = amont && amont->FData.IsDDRInDistA && amont->FData.IrDiffA > 0 && amont->FData.IrDiffA <= 30;
    const uint8_t uc = rec.DataSais.ProtUC;
    // Kinds 3 and 4 count whatever the setting; kind 5 counts only by its sensitivity, so 30
    // passes and 100 does not.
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

// Advises checking the association with the manufacturers when the circuit relies on the upstream
// device (Filiation 1) and TypeProtCC is not 1. An upstream breaker before a switch of kind 11, or
// an upstream fuse before anything but a fuse, brings the message; a fuse after a fuse alone does
// not.
void ConseilCoordination(TProjectDocument& doc, const TRecCir& rec)
{
    const TCAmont* amont = doc.Amont();
    if (!amont || rec.DataResult.Filiation != 1 || rec.CirConformite.TypeProtCC == 1)
        return;
    const int cc = amont->FData.ProtCCA;
    const int coor = amont->FData.ProtCoorA;
    const bool disjAmont = IsBreakerKind(cc) || IsBreakerKind(coor);
    const bool fusAmont = IsFuseKind(cc) || IsFuseKind(coor);
    const int kind = rec.DataSais.ProtBase;
    const bool conseil = (disjAmont && kind == 11) || (fusAmont && !IsFuseKind(kind));
    if (conseil)
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("Vérifier que l'association (coordination) est possible auprès des fabricants des "
                                   "appareils amont et aval."),
                    0, mtWarning);
}

// Checks the single-pole breaking capacity of a breaker set by hand. True also covers the circuits
// outside its scope, such as another scheme, another arrangement or an Icn not given, so it does
// not prove that a comparison was made.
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
    // Either capacity is enough, but it must exceed the fault current: with IfMaxA 6000, or 6 kA,
    // an Icn of 10 passes, while an Icn of 6 fails unless the associated capacity is above 6.
    if (icn > ifA || (asso > 0 && asso > ifA))
        return true;
    doc.FRecCan.IErrDon = 51;
    doc.Warning(rec.DataSais.RepCir.text(), QStringLiteral("Le pouvoir de coupure du disjoncteur est insuffisant."), 0,
                mtError);
    return false;
}

} // namespace fer

/*
 * Sizes one circuit of a project and leaves its results, state and error code in the circuit
 * record. CalculerCircuit guards the work: it refuses impossible entries, runs the calculation,
 * then zeroes non-finite results, reports lost curves and settles the error code. Between these
 * steps the circuit goes through either a single sizing or a backup pass followed by a normal pass
 * whose results are merged. The passes share the document's options, its upstream data and its
 * FRecCan and FRecFer records, so MajAmont has to follow each change of ModeCir and temporary
 * options have to be put back on each way out.
 */
#include "globalcalc/calc_circuit.h"

#include "calcrules/install_tables.h"
#include "calcrules/overload_position.h"
#include "calculation/c_amont.h"
#include "calculation/small_routines.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "document/idx.h"
#include "document/source_data.h"
#include "document/record_types.h"
#include "helpers/circuit_adjustments.h"
#include "protection/device_curves.h"
#include "protection/device_file_slots.h"
#include "protection/double_supply_choice.h"
#include "sizing/board_feeder_pass.h"
#include "sizing/circuit_sizing.h"
#include "sizing/circuit_values_check.h"
#include "sizing/transformer_feeder_pass.h"
#include "sizing/trunking_feeder_pass.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <optional>

namespace fer {

namespace {

// States accepted as a finished sizing. States 2 and 16, which CalculerCircuit handles as errors,
// are outside it, and so is 32, which the supplementary conductor check has to name separately.
bool Calcule(uint8_t etat) { return etat == 0 || etat == 4 || etat == 8; }

bool NormeVitale(uint8_t code)
{
    static const uint8_t codes[] = {104, 107, 110, 119, 120, 121, 228, 229, 230, 231, 232, 233};
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

// Steps 1-2: false when the vital network stops the calculation.
bool VerifReseauVital(TProjectDocument& doc, TRecCir& rec)
{
    QString faulty;
    uint8_t code = doc.ReseauVitalOk(rec, faulty);
    const QString ref = rec.DataSais.RepCir.text();
    // Bits 128 and 64 only raise a message and are then cleared, so what remains decides whether
    // to go on. A code of 192 gives both messages and still returns true; 72 gives the second
    // message, leaves 8 and stops the calculation.
    if (code & 128) {
        code &= ~uint8_t(128);
        doc.Warning(ref, QStringLiteral("Verifier la durée de fonctionnement du circuit"), 0, mtWarning);
    }
    if (code & 64) {
        code &= ~uint8_t(64);
        doc.Warning(ref,
                    QStringLiteral("Le consommateur de sécurité/critique n’est pas alimenté pas la source de "
                                   "sécurité/remplacement. Vérifiez la cohérence de l’installation"),
                    0, mtError);
    }
    if (NormeVitale(doc.FRecCan.DefVar.CODE_NORME) && uint8_t(rec.CirVital.VitalRecepteur) == 0) {
        const uint8_t kind = rec.DataSais.TypRecepteur;
        const TTRec& aval = doc.FRecFer.Aval;
        // Kinds 1 to 5, 8 and 11 count as fed in themselves. Kinds 6, 7 and 9 stand for a
        // downstream board or trunking, which counts only if some circuit of the project names it
        // as its upstream board.
        bool alimente = (kind >= 1 && kind <= 5) || kind == 8 || kind == 11;
        if ((kind == 6 || kind == 7 || kind == 9) && aval.DebR.tRec != 0) {
            const QString repAval =
                aval.DebR.tRec == kRecKan ? aval.Kan.KanData.RepKan.text() : aval.Tab.TabData.RepTab.text();
            // The circuit list is numbered from 1 to Count inclusive, and null entries are
            // skipped. Without a list the result is false and the fire resistance warning is not
            // given.
            alimente = doc.CircuitList() && [&] {
                for (int i = 1; i <= doc.CircuitList()->Count(); ++i)
                    if (const TIdx* e = doc.CircuitList()->GetIdx(i); e && SameRef(e->Cir.TabAmont.text(), repAval))
                        return true;
                return false;
            }();
        }
        const TTRec& amont = doc.FRecFer.Amont;
        uint8_t temps = 0;
        // A tRec of 0 means there is no upstream record, hence nothing vital to warn about.
        const bool vital = amont.DebR.tRec == kRecKan ? uint8_t(doc.DistributionVitale(amont.Kan, temps)) != 0
                           : amont.DebR.tRec != 0     ? uint8_t(doc.DistributionVitale(amont.Tab, temps)) != 0
                                                      : false;
        if (alimente && vital)
            doc.Warning(ref,
                        QStringLiteral("Tableau Sécurité/critique alimentant un circuit non Sécurité/critique. "
                                       "Vérifiez que le tableau présente une résistance au feu et avec une paroi "
                                       "résistante au feu séparant les circuits vitaux des autres."),
                        0, mtWarning);
    }
    if (code == 0)
        return true;
    // Remaining codes 8 and 9 become error 256, the others 255. The value is also written to the
    // circuit at once, so the later step in CalculerCircuit, which fills in an error code only
    // when it is 0, does not replace it.
    doc.FRecCan.IErrDon = (code == 8 || code == 9) ? 256 : 255;
    rec.DataResult.EtatCir = 16;
    rec.IErreurCir = uint16_t(doc.FRecCan.IErrDon);
    doc.Warning(ref, QStringLiteral("Erreur de composition du réseau vital."), 0, mtError);
    return false;
}

// Single pass: refreshes the upstream data for the circuit's own mode, then sizes once, with the
// overload tolerance suspended if the installation method does not allow it.
void CalculSimple(TProjectDocument& doc, TRecCir& rec, bool fromSheet)
{
    const TCalcSizer& sizer = CalcSizer();
    doc.MajAmont(&rec, false);
    const uint8_t kind = rec.DataSais.TypRecepteur;
    // With ProtBase 11, kinds 1 to 9 need an overload protection found upstream, otherwise no
    // sizing is done. Only IErrDon is set here; CalculerCircuit copies it to the circuit if the
    // state is 2 or 16 and no other code is present.
    if (kind >= 1 && kind <= 9 && rec.DataSais.ProtBase == 11 && !ChercheProtSurchargeAmont(doc, rec, false, true)) {
        doc.FRecCan.IErrDon = 254;
        return;
    }
    RazMemoAmont(doc);
    const TOptCalcul options = doc.FOptCalc;
    // True means the tolerance has to be taken away for this circuit: one is set in the options,
    // and the installation method is among those IsPose3135Norme recognises.
    const bool tolerance = options.OptCalcCab.TolInSurch != 0 &&
                           IsPose3135Norme(&doc, rec.DataSais.Pose.text(), int(rec.DataSais.CabMode));
    if (tolerance) {
        TOptCalcul sansTolerance = options;
        sansTolerance.OptCalcCab.TolInSurch = 0;
        doc.SetOptCalc(sansTolerance);
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("Le mode de pose choisi n'est pas éligible à la tolérance de %1%% sur Iz (523.1.2)")
                        .arg(double(options.OptCalcCab.TolInSurch), 0, 'f', 6),
                    0, mtInformation);
    }
    try {
        sizer.dimensionne(doc, rec);
    } catch (...) {
        // The options belong to the whole document. Without this step a sizing that throws would
        // leave the tolerance at 0 for the circuits calculated next.
        if (tolerance)
            doc.SetOptCalc(options);
        throw;
    }
    if (tolerance)
        doc.SetOptCalc(options);
    (void)fromSheet;
}

// What the backup pass saw upstream, merged with what the normal pass sees:
// the smaller short-circuit setting (with its breaker), the larger delays and
// the smaller residual-current sensitivity.
struct TAmontRetenu {
    // Breaker that goes with incc; Merge replaces the two together so that the setting and the
    // device stay a pair.
    TTypDIS disj{};
    float incc = 0;
    uint8_t protUC = 1;
    int16_t tpDiff = 0;
    double irDiff = 0;

    static TAmontRetenu Of(const TCAmont& a)
    {
        // The values are matched to the fields by position, so a field added or moved above has to
        // be reflected here.
        return {a.FDataDisjA, a.FData.INCCA, a.FData.ProtUCA, a.FData.TpDiffA, a.FData.IrDiffA};
    }
    void Merge(const TCAmont& a)
    {
        // The larger delay is worked out before disj may be replaced, because the replacement
        // would overwrite the retained one. With 1000 and a delay of 200 retained, then 800 and a
        // delay of 50 seen, the result is the second breaker, 800 and a delay of 200.
        const int32_t tempo = std::max(int32_t(disj.TempoMin_CR), int32_t(a.FDataDisjA.TempoMin_CR));
        if (a.FData.INCCA < incc)
            incc = a.FData.INCCA, disj = a.FDataDisjA;
        disj.TempoMin_CR = tempo;
        // A retained value of 1 stays whatever the normal pass sees; another value gives way only
        // to 6 or 7.
        if (protUC != 1 && (a.FData.ProtUCA == 6 || a.FData.ProtUCA == 7))
            protUC = a.FData.ProtUCA;
        tpDiff = std::max(tpDiff, a.FData.TpDiffA);
        irDiff = std::min(irDiff, a.FData.IrDiffA);
    }
    void PutBack(TCAmont& a) const
    {
        a.FDataDisjA = disj;
        a.FData.INCCA = incc;
        a.FData.ProtUCA = protUC;
        a.FData.TpDiffA = tpDiff;
        a.FData.IrDiffA = irDiff;
    }
};

// Double calculation: sizes with ModeCir 3, keeps a copy of the whole record, sizes again with
// ModeCir 1 in the same record, then merges the copy into it. The entered mode and the automatic
// protection option are put back at the end, on an exception too.
void CalculDouble(TProjectDocument& doc, TRecCir& rec, bool fromSheet)
{
    const TCalcSizer& sizer = CalcSizer();
    const uint8_t modeEntree = rec.DataSais.ModeCir;
    const Bool8 automat = doc.FOptCalc.OptCalcProt.AutomatProt;
    // Starts from the document's present options rather than a saved copy, so only AutomatProt
    // goes back and the other options keep their current values.
    const auto restore = [&] {
        rec.DataSais.ModeCir = modeEntree;
        TOptCalcul o = doc.FOptCalc;
        if (o.OptCalcProt.AutomatProt != automat) {
            o.OptCalcProt.AutomatProt = automat;
            doc.SetOptCalcTemp(o);
        }
    };
    // Has to be read before the flags are cleared just below, since SPHForce is one of them. With
    // a forced section the flags stay as they are and the choice of conductors between the passes
    // is skipped.
    const bool sectionForcee = rec.DataForc.SPHForce;
    try {
        if (!sectionForcee) {
            rec.DataForc.NBCPHForce = rec.DataForc.SPHForce = rec.DataForc.NBCNForce = false;
            rec.DataForc.SNForce = rec.DataForc.NBCPEForce = rec.DataForc.SPEForce = false;
        }
        doc.FRecFer.ChoixAfaire = false;
        TOptCalcul o = doc.FOptCalc;
        o.OptCalcProt.AutomatProt = true;
        doc.SetOptCalcTemp(o);
        // Backup pass.
        rec.DataSais.ModeCir = 3;
        doc.MajAmont(&rec, false);
        // Stays empty when there is no upstream data, and then both Merge and PutBack are skipped.
        // It is filled before the second MajAmont refreshes the upstream data for the other mode.
        std::optional<TAmontRetenu> amont;
        if (const TCAmont* a = doc.Amont())
            amont = TAmontRetenu::Of(*a);
        RazMemoAmont(doc);
        sizer.dimensionne(doc, rec);
        const bool lesSecours = doc.FRecCan.LESnecessaire;
        // If the backup pass fails, the normal pass is not run and the record keeps the state and
        // results of the failed pass.
        if (Calcule(rec.DataResult.EtatCir)) {
            o.OptCalcProt.AutomatProt = automat;
            doc.SetOptCalcTemp(o);
            // A full copy, because the normal pass writes its results over the same record.
            const TRecCir secours = rec;
            // Normal pass.
            rec.DataSais.ModeCir = 1;
            doc.MajAmont(&rec, false);
            if (const TCAmont* a = doc.Amont(); a && amont)
                amont->Merge(*a);
            sizer.dimensionne(doc, rec);
            doc.FRecCan.LESnecessaire = doc.FRecCan.LESnecessaire || lesSecours;
            // A normal state of 0 yields to the backup's: 0 with 4 gives 4, while 8 with 4 stays
            // 8.
            if (rec.DataResult.EtatCir == 0)
                rec.DataResult.EtatCir = secours.DataResult.EtatCir;
            const uint8_t kind = rec.DataSais.TypRecepteur;
            // The test uses the entered mode, as the record's own ModeCir is 1 at this point.
            if ((kind == 6 || kind == 9) && modeEntree == 2)
                doc.FRecFer.Aval.Tab.TabData.CircAmontS = doc.FRecFer.Aval.Tab.TabData.CircAmontN;
            if (Calcule(rec.DataResult.EtatCir)) {
                if (!sectionForcee)
                    ChoixConducteursDouble(rec, secours);
                TRecCan& can = doc.FRecCan;
                // These copies, and SetSections after them, come after the choice of conductors so
                // that they carry the retained sections and not those of the last pass.
                can.NBCPHX = rec.DataForc.NBCPH, can.SPHX = rec.DataForc.SPH;
                can.NBCNX = rec.DataForc.NBCN, can.SNX = rec.DataForc.SN;
                can.NBCPEX = rec.DataForc.NBCPE, can.SPEX = rec.DataForc.SPE;
                if (doc.FerCables)
                    doc.FerCables->SetSections(rec, false, false, false, false);
                rec.DataSais.ModeCir = modeEntree;
                doc.MajAmont(&rec, false);
                if (TCAmont* a = doc.Amont(); a && amont)
                    amont->PutBack(*a);
                FusionneResultatsDouble(rec, secours);
            }
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
    // Reached after a complete double calculation and also after one stopped by its backup pass.
    // An exception leaves earlier, with only the mode and the option put back.
    if (TCAmont* a = doc.Amont())
        a->FCurMode = 0;
    doc.MajAmont(&rec, false);
    (void)fromSheet;
}

} // namespace

// The conductors of the pass that needs more copper: per conductor kind, the
// backup result wins with a larger total section, or an equal one with more
// conductors; the backup phase conductors bring their criterion when it is
// further from the previous criterion (more "!").
void ChoixConducteursDouble(TRecCir& rec, const TRecCir& secours)
{
    // Changes nb and sec in place and tells whether the backup won. Normal 1 x 95 against backup 2
    // x 50 gives 95 against 100, so the backup wins; 1 x 70 against 2 x 35 is equal, and the
    // backup wins with its two conductors.
    const auto choix = [](int16_t& nb, float& sec, int16_t nbS, float secS) {
        const float total = float(nb) * sec, totalS = float(nbS) * secS;
        if (totalS > total || (totalS == total && nbS > nb)) {
            nb = nbS, sec = secS;
            return true;
        }
        return false;
    };
    TCirResultForc f = rec.DataForc;
    const TCirResultForc fs = secours.DataForc;
    int16_t nb = f.NBCPH;
    float sec = f.SPH;
    if (choix(nb, sec, fs.NBCPH, fs.SPH)) {
        const QString critere = rec.DataResult.Critere.text(), critereS = secours.DataResult.Critere.text();
        if (critereS.count(QLatin1Char('!')) > critere.count(QLatin1Char('!')))
            rec.DataResult.Critere = secours.DataResult.Critere;
    }
    f.NBCPH = nb, f.SPH = sec;
    nb = f.NBCN, sec = f.SN;
    choix(nb, sec, fs.NBCN, fs.SN);
    f.NBCN = nb, f.SN = sec;
    nb = f.NBCPE, sec = f.SPE;
    choix(nb, sec, fs.NBCPE, fs.SPE);
    f.NBCPE = nb, f.SPE = sec;
    // Only the three numbers of conductors and three sections can have changed; the rest of
    // DataForc is still that of the normal pass.
    rec.DataForc = f;
}

// The results of the two passes, field by field: the worst case of each.
void FusionneResultatsDouble(TRecCir& rec, const TRecCir& secours)
{
    // The record comes in with the normal pass's values and each merged field is overwritten in
    // place. Maximum currents, voltage drop and the like take the larger value, minimum fault
    // currents the smaller.
    const auto larger = [](float a, float b) { return std::max(a, b); };
    const auto smaller = [](float a, float b) { return std::min(a, b); };
    rec.CtrlX1.ICC3 = larger(rec.CtrlX1.ICC3, secours.CtrlX1.ICC3);
    rec.CtrlX1.ICC1max = larger(rec.CtrlX1.ICC1max, secours.CtrlX1.ICC1max);
    rec.DataResult.ICCMaxAm = larger(rec.DataResult.ICCMaxAm, secours.DataResult.ICCMaxAm);
    rec.DataResult.ICCMaxAv = larger(rec.DataResult.ICCMaxAv, secours.DataResult.ICCMaxAv);
    rec.DataResult.SINR_ = larger(rec.DataResult.SINR_, secours.DataResult.SINR_);
    rec.DataResult.DUTotal = larger(rec.DataResult.DUTotal, secours.DataResult.DUTotal);
    rec.DataResult.IrthMax = larger(rec.DataResult.IrthMax, secours.DataResult.IrthMax);
    rec.ConfHarmoV5.IzNeAvecTol = larger(rec.ConfHarmoV5.IzNeAvecTol, secours.ConfHarmoV5.IzNeAvecTol);
    rec.CirConformite.PdCMonoDJ =
        std::max(double(rec.CirConformite.PdCMonoDJ), double(secours.CirConformite.PdCMonoDJ));
    rec.CtrlX1.ICC2Min = smaller(rec.CtrlX1.ICC2Min, secours.CtrlX1.ICC2Min);
    rec.CtrlX1.ICC1 = smaller(rec.CtrlX1.ICC1, secours.CtrlX1.ICC1);
    rec.DataResult.IrMagMax = smaller(rec.DataResult.IrMagMax, secours.DataResult.IrMagMax);
    rec.CirConformite.IccMonoIT = smaller(rec.CirConformite.IccMonoIT, secours.CirConformite.IccMonoIT);
    // An ID of 1e-5 or less counts as absent. With 420 and 350 the smaller, 350, is kept; with 0
    // and 350 the larger is taken, so that the absent value does not win.
    const float idN = rec.CtrlX1.ID, idS = secours.CtrlX1.ID;
    rec.CtrlX1.ID = (idN > 1e-5f && idS > 1e-5f) ? std::min(idN, idS) : std::max(idN, idS);
}

TCalcSizer TCalcSizer::Default()
{
    // Each entry wraps a routine to give the same two-argument form, fixing any extra flags here.
    // The single and double calculations call only dimensionne.
    TCalcSizer s;
    s.dimensionne = [](TProjectDocument& d, TRecCir& r) { DimensionneCircuit(d, r, true, true); };
    s.verifProtections = [](TProjectDocument& d, TRecCir& r) { VerifProtectionsCir(d, r, true); };
    s.verifCourantsDefaut = [](TProjectDocument& d, TRecCir& r) { VerifCourantsDefautCir(d, r, true); };
    s.copieIDefautAmont = [](TProjectDocument& d, TRecCir& r) { CopieIDefautAmont(d, r); };
    s.verifAmont = [](TProjectDocument& d, TRecCir& r) { VerifAmontCir(d, r); };
    return s;
}

TCalcSizer& CalcSizer()
{
    // One table for the whole program, built at the first call. It is returned by modifiable
    // reference, so an entry replaced by a caller applies to every later sizing.
    static TCalcSizer sizer = TCalcSizer::Default();
    return sizer;
}

namespace {

// An error that explains the circuit's state: a warning, or in a silent run
// (alerts ignored) a line of the log all the same.
void SignaleErreur(TProjectDocument& doc, const TRecCir& rec, const QString& msg)
{
    if (doc.FIgnorerAlerte)
        doc.LogLine(rec.DataSais.RepCir.text(), msg, mtError);
    else
        doc.Warning(rec.DataSais.RepCir.text(), msg, 0, mtError);
}

// The entered numbers against their ranges: a circuit with an impossible
// value is not sized (its results stay as they were) and ends in error.
bool ValeursSaisiesValides(TProjectDocument& doc, TRecCir& rec)
{
    const TSourceData* normale = doc.SourceNormale();
    // Without a normal source the circuit is checked as not being in direct current.
    const bool continu = normale && normale->FData.Frequence == 3;
    const auto fault = CircuitInputFault(rec, continu);
    if (!fault)
        return true;
    SignaleErreur(doc, rec, InputFaultText(*fault));
    rec.DataResult.EtatCir = 16;
    return false;
}

// No result of the sizing is left that is not a finite number.
void ResultatsFinis(TProjectDocument& doc, TRecCir& rec)
{
    const QStringList cleared = ClearNonFiniteResults(rec);
    if (cleared.isEmpty())
        return;
    // The fields are already zero by now, and a zero could pass for a real result; the message
    // names them and state 16 marks the circuit.
    SignaleErreur(doc, rec,
                  QStringLiteral("Résultat non numérique (%1) : mis à 0, circuit en erreur")
                      .arg(cleared.join(QStringLiteral(", "))));
    rec.DataResult.EtatCir = 16;
}

// Declared ahead for CalculerCircuit. The body is in a later unnamed namespace block, which is the
// same namespace within one source file.
void CalculerCircuitValide(TProjectDocument& doc, TRecCir& rec, bool fromSheet);

// Curve files found missing, empty or damaged while the circuit was sized:
// told; the curves of a whole file lost, the circuit's figures cannot stand.
void CourbesPerdues(TProjectDocument& doc, TRecCir& rec)
{
    bool perdues = false;
    const QStringList notices = TakeCurveFileNotices(&perdues);
    // One message however many curves were met damaged.
    if (!notices.isEmpty()) {
        // Five notices give three lines followed by a count of 2 more.
        constexpr int kShown = 3;
        QString text = notices.mid(0, kShown).join(QStringLiteral("\r"));
        if (notices.size() > kShown)
            text += QStringLiteral("\r... (%1 de plus)").arg(notices.size() - kShown);
        SignaleErreur(doc, rec, text);
    }
    // Notices alone leave the state as it is; only the loss of a whole file turns it into an
    // error.
    if (perdues)
        rec.DataResult.EtatCir = 16;
}

} // namespace

void CalculerCircuit(TProjectDocument& doc, TRecCir& rec, bool fromSheet)
{
    if (!ValeursSaisiesValides(doc, rec))
        return;
    TakeCurveFileNotices(); // what other work met before this circuit
    try {
        CalculerCircuitValide(doc, rec, fromSheet);
    } catch (...) {
        // Even when the sizing throws, the record must not keep non-finite numbers. The steps
        // after the sizing are skipped and the exception goes on to the caller.
        ClearNonFiniteResults(rec);
        throw;
    }
    // The sizing settles the grouping and symmetry factors: the cumulated
    // factor the circuit shows is theirs, not the run before's.
    rec.CirCoefs.KCumule = KCumuleCir(rec);
    // This check and the next can both set state 16, so they have to run before the state is read
    // for the error code.
    ResultatsFinis(doc, rec);
    CourbesPerdues(doc, rec);
    // A circuit that failed keeps the code of its error, however early its
    // sizing stopped; a device file that cannot be loaded is the root of what
    // followed (the choice then finds no device): the circuit names it.
    const uint8_t etat = rec.DataResult.EtatCir;
    if (etat != 2 && etat != 16)
        return;
    // Loading the device files is tried on a copy, so whatever it writes to the record does not
    // reach the circuit.
    TRecCir probe = rec;
    // Code 123 replaces even a code already set. Otherwise the document's code is used only if the
    // circuit has none and it fits in 16 bits: 254 is copied, 70000 is not.
    if (!MajFichiersProtCir(doc, probe))
        rec.IErreurCir = 123;
    else if (rec.IErreurCir == 0 && doc.FRecCan.IErrDon > 0 && doc.FRecCan.IErrDon <= 0xFFFF)
        rec.IErreurCir = uint16_t(doc.FRecCan.IErrDon);
}

namespace {
void CalculerCircuitValide(TProjectDocument& doc, TRecCir& rec, bool fromSheet)
{
    UpdateKCumule(rec);
    if (!VerifReseauVital(doc, rec))
        return;
    // The mode is corrected before it is memorised, and memorised before the double calculation
    // changes it for its passes.
    CorrigeModeCir(doc, rec);
    doc.FRecFer.MemMode = rec.DataSais.ModeCir;
    const uint8_t prot = rec.DataSais.ProtBase;
    // Two passes need ProtBase 0 or 12 to 15 and a PosThermique other than 5; IsCalculDoubleNS is
    // asked last, only when these hold.
    const bool doubleCalc =
        (prot == 0 || (prot >= 12 && prot <= 15)) && rec.PosThermique != 5 && IsCalculDoubleNS(doc, rec, false);
    if (doubleCalc)
        CalculDouble(doc, rec, fromSheet);
    else
        CalculSimple(doc, rec, fromSheet);
    // Final warnings.
    const QString tnc = QStringLiteral(
        "La gaine préfabriquée %1 est en TNC. Vérifier les conditions de l'article 529.6.2 de la NFC15 100.");
    const TTRec& aval = doc.FRecFer.Aval;
    // The downstream and upstream trunking checks are independent and do not look at the state, so
    // a circuit between two trunkings can get both warnings, even after a failed sizing.
    if (aval.DebR.tRec == kRecKan && rec.DataSais.CabContenu == TContenu::tc3PPEN) {
        const uint8_t t = aval.Kan.KanData.TypDistrKan;
        if (t == 2 || t == 4 || t == 5)
            doc.Warning(rec.DataSais.RepCir.text(), tnc.arg(QString()), 0, mtWarning);
    }
    if (doc.FRecFer.Amont.DebR.tRec == kRecKan && doc.Amont() && doc.Amont()->FData.AvecPENA)
        doc.Warning(rec.DataSais.RepCir.text(), tnc.arg(QStringLiteral("en amont")), 0, mtWarning);
    // Supplementary conductors.
    const uint8_t etat = rec.DataResult.EtatCir;
    // Supplementary conductors are dropped for a length below 1, a phase section above 800, or too
    // many conductors per phase: two are allowed only with IsDeuxConParPole, three or more in
    // neither case. In error states 2 and 16 the number entered is left alone.
    if ((Calcule(etat) || etat == 32) && rec.CirOptions.NbCondSup != 0) {
        const int n = rec.DataForc.NBCPH;
        if (rec.DataSais.Longueur < 1 || rec.DataForc.SPH > 800 || (n >= 2 && !rec.IsDeuxConParPole) ||
            (n >= 3 && rec.IsDeuxConParPole))
            rec.CirOptions.NbCondSup = 0;
    }
}
} // namespace

} // namespace fer

/*
 * Checks whether a circuit's protective conductor is large enough and, when its section is not
 * forced, chooses a starting value and thins it. VerifSectionPE leads: a forced section goes once
 * through CodeVerifPE, whose code becomes messages and an error number, while a free one goes to
 * ReduitSectionPE, which tries smaller listed sections against that same check. The candidate
 * lives in two places, the slots of doc.FRecCan (SPEX, NBCPEX, NumCabPE) and rec.DataForc, which
 * the checks here read, so both must be kept in step when a trial is made or undone. The minimum
 * from the phase sections also serves two entry points of its own, SectionPEMinimale and
 * CalculSectionPESource.
 */
#include "sizing/pe_checks.h"

#include "calcrules/conductor_checks.h"
#include "calcrules/earth_fault_kind.h"
#include "calcrules/theoretical_section.h"
#include "calcrules/voltage_drop.h"
#include "calculation/c_amont.h"
#include "catalogues/cable_results.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "protection/device_files.h"
#include "sizing/thermal_stress.h"
#include "sizing/verification_services.h"

#include <cmath>

namespace fer {

namespace {

bool Unipolaire(const TRecCan& can) { return can.CabPol == UNIPOL || can.CabPol == TSEPAREE; }
bool AvecPEN(const TRecCir& rec) { return rec.DataSais.CabContenu == TContenu::tc3PPEN; }
// The one-PE option of the circuit (its values 0 and 2; 1 is a PE per phase conductor).
bool UnSeulPE(const TRecCir& rec) { return rec.CirOptions.NbCabPEC == 0 || rec.CirOptions.NbCabPEC == 2; }
// Chooses between two wordings of the messages in VerifSectionPE; no verdict depends on it.
bool NormeNFC15100(int code) { return code == 122 || code == 123 || code == 234 || code == 235; }
// Looks for the marker "#1" anywhere in the criterion's text, so a change to that marker would
// silently alter the starting PE chosen in VerifSectionPE.
bool CritereCourtCircuit(const TRecCir& rec) { return rec.DataResult.Critere.text().contains(QStringLiteral("#1")); }

const TStandardSections* Sections(const TProjectDocument& doc)
{
    return doc.FerCables ? &doc.FerCables->Sections() : nullptr;
}

// Gives 0 without a catalogue, the value that VerifOptionNbPE turns into -1 and handles as no
// position found.
int PositionNorme(const TProjectDocument& doc, double section, bool force, bool pe)
{
    const TStandardSections* s = Sections(doc);
    return s ? s->GetNumSectNorme(section, force, pe, {}) : 0;
}

double SectionNormeReelle(TProjectDocument& doc, double theorique)
{
    const TStandardSections* s = Sections(doc);
    if (!s)
        return 0;
    // The error code passes through a local int that starts with the present value, so a lookup
    // that leaves it alone keeps an earlier error.
    int err = doc.FRecCan.IErrDon;
    const double r = s->GetSectionNormeReel(theorique, &err);
    doc.FRecCan.IErrDon = err;
    return r;
}

// A missing service is reported and gives 0; the caller must test for a positive k before dividing
// by it.
double KConducteur(TProjectDocument& doc, const TRecCir& rec, int kind, double section)
{
    const auto& f = VerifServices().KCond;
    if (!f) {
        ServiceAbsent(doc, rec, "le coefficient k des conducteurs");
        return 0;
    }
    return f(doc, rec, kind, section);
}

// Emits the message only; callers set IErrDon themselves.
void PETropFaible(TProjectDocument& doc, const TRecCir& rec, const QString& detail, int aide)
{
    doc.Warning(rec.DataSais.RepCir.text(), QStringLiteral("La section du PE est trop faible %1").arg(detail), aide,
                mtError);
}

// The least PE of table 54.1 for `nbPE` conductors (mm² each, normalised);
// 0 when the phases need none or the lookup fails.
double SectionPEMinimaleNormee(TProjectDocument& doc, const TRecCir& rec, int nbPE, bool& ok)
{
    ok = true;
    // The tiers work on the total phase section: one 25 mm² phase needs 16, one 70 mm² phase needs
    // 35, two of 70 need 70. The extra 0.001 keeps totals of exactly 16 or 35 in the lower tier
    // despite rounding.
    const double p = double(rec.DataForc.NBCPH) * rec.DataForc.SPH;
    double m;
    if (p <= 16.001)
        m = p;
    else if (p <= 35.001)
        m = 16.0 * rec.DataForc.NBCPH;
    else
        m = p * 0.5;
    // Taking off a hair keeps a need that equals a listed section from being read as just above
    // it.
    m -= 0.00001;
    const TRecCan& can = doc.FRecCan;
    // When phase and PE may differ in k, the need is scaled by kPh / kPe: with 100 for the phase
    // and 50 for the PE, 16 mm² becomes 32. The negated tests also reject a NaN, and a coefficient
    // that is not positive ends the lookup as failed.
    if (can.CabPol >= 3 || rec.DataSais.AmeCable == 4 || rec.CirOptions.PECondTC == 2) {
        const double kPh = KConducteur(doc, rec, kConducteurPhase, rec.DataForc.SPH);
        const double kPe = KConducteur(doc, rec, kConducteurPE, rec.DataForc.SPE);
        if (!(kPh > 0) || !(kPe > 0)) {
            ok = false;
            return 0;
        }
        m = m * kPh / kPe;
    }
    // The need is a total shared among the PE conductors, so a count below 1 is taken as 1 to
    // avoid dividing by zero.
    if (nbPE < 1)
        nbPE = 1;
    // Without this test SectionNormeReelle would answer 0 with ok still true, and callers would
    // take a missing catalogue for a need of nothing.
    if (!Sections(doc)) {
        ok = false;
        return 0;
    }
    return SectionNormeReelle(doc, m / nbPE);
}

} // namespace

double SectionPEMinimale(TProjectDocument& doc, const TRecCir& rec, int nbPE)
{
    bool ok = false;
    const double s = SectionPEMinimaleNormee(doc, rec, nbPE, ok);
    return ok ? s : 0;
}

// More than a check: in the one-PE case it can write the minimum into rec.DataForc.SPE and
// FRecCan.SPEX, so a caller that only wants a trial must save and restore them.
int VerifOptionNbPE(TProjectDocument& doc, TRecCir& rec)
{
    TRecCan& can = doc.FRecCan;
    // The protection code held in FRecCan wins; the circuit's own code is used when that one is 0.
    const uint8_t codeDDR = can.MemProtUCCir ? can.MemProtUCCir : rec.DataSais.ProtUC;
    const int codeNorme = can.DefVar.CODE_NORME;
    if (!ContenuAvecConducteurPE(rec.DataSais.CabContenu) || rec.DataForc.NBCPE <= 0)
        return 0;
    // Without the TypePEMin option the minimum is enforced only for protection code 7 under these
    // four standards.
    if (!doc.FOptCalc.OptCalcCab.TypePEMin &&
        !(codeDDR == 7 && (codeNorme == 103 || codeNorme == 118 || codeNorme == 122 || codeNorme == 123)))
        return 0;
    TCirResultForc& f = rec.DataForc;
    const double p = double(f.NBCPH) * f.SPH;
    // A PE total that reaches the phase total needs no lookup: 1 × 16 beside 1 × 16 returns 0
    // here.
    if (!(p > double(f.NBCPE) * f.SPE))
        return 0;
    bool ok = false;
    // A failed lookup is treated as no objection, not as a refusal.
    const double norme = SectionPEMinimaleNormee(doc, rec, f.NBCPE, ok);
    if (!ok)
        return 0;
    // Covers an unforced single PE that serves several phase conductors, or a multicore cable with
    // one phase conductor and one PE.
    const bool unPE = !f.SPEForce && ((f.NBCPE == 1 && f.NBCPH > 1) ||
                                      (can.CabPol == MULTIPOL && f.NBCPH == 1 && f.NBCPE == 1));
    if (unPE) {
        // Positions are shifted down by one, so a lookup that answers 0 shows up as -1 in the test
        // below.
        const int pos = PositionNorme(doc, norme, false, true) - 1;
        int result = 0;
        if (pos > 0) {
            f.SPE = float(norme);
            can.SPEX = float(norme);
            // The 7 is returned although the minimum was just stored: CodeVerifPE then stops at
            // once, and for separate conductors ReduitSectionPE undoes its step.
            if (rec.IsCalcCI && Unipolaire(can))
                result = 7;
        }
        if ((pos == -1 || !(norme > 0.001)) && rec.IsCalcCI) {
            can.IErrDon = 4;
            doc.Warning(rec.DataSais.RepCir.text(),
                        QStringLiteral("L'option \"Nombre de conducteur de PE = 1\" rend impossible la définition mini "
                                       "de SPE (%1 mm²). Modifiez cette option en \"= Nb phase\".")
                            .arg(QString::number(norme, 'f', 1)),
                        0, mtError);
            result = 7;
        }
        return result;
    }
    // Outside the IsCalcCI stage a PE below the minimum is let through with 0.
    if (rec.IsCalcCI && norme > f.SPE) {
        const TCAmont* amont = doc.Amont();
        // With this upstream scheme the table gives way to a limit on the PE total: for conductor
        // code 1, 2 × 10 = 20 mm² returns 8, while 2 × 16 = 32 mm² returns 0 even when the table
        // asks for more.
        if (amont && amont->FSchemaA == 2) {
            const double total = double(f.NBCPE) * f.SPE;
            const uint8_t ame = rec.DataSais.AmeCable;
            if (((ame == 1 || ame == 4) && total <= 25) || (ame == 2 && total <= 35))
                return 8;
            return 0;
        }
        return 7;
    }
    return 0;
}

// Falls back on the section already in rec when the option is off or the lookup fails, so the
// result is not proof that a minimum was computed.
float CalculSectionPESource(TProjectDocument& doc, const TRecCir& rec)
{
    const int nbPE = std::max<int>(1, rec.DataForc.NBCPE);
    if (!doc.FOptCalc.OptCalcCab.TypePEMin)
        return rec.DataForc.SPE;
    bool ok = false;
    const double s = SectionPEMinimaleNormee(doc, rec, nbPE, ok);
    return ok ? float(s) : rec.DataForc.SPE;
}

// Runs from the rule on reduced conductors to the table minimum, then thermal stress and
// disconnection time, and last the voltage drop. `a` is the fault kind from TypeProtDefaut; it
// decides whether the thermal part runs and whether a slow disconnection counts.
int CodeVerifPE(TProjectDocument& doc, TRecCir& rec, int a)
{
    TRecCan& can = doc.FRecCan;
    // A copy of the values on entry. VerifOptionNbPE may replace the section, so the later steps
    // read rec.DataForc for the PE they test.
    const TCirResultForc f = rec.DataForc;
    const int codeNorme = can.DefVar.CODE_NORME;
    if (!VerifSectionNPE(doc, rec, f.NBCPE, false, f.SPE)) {
        const bool cuivre = rec.DataSais.AmeCable == 1;
        const float sMin = doc.FerCables ? doc.FerCables->Constante(cuivre ? TFerCables::cteSMinRedCu
                                                                           : TFerCables::cteSMinRedAl)
                                         : 0.0f;
        // Separates one refusal from the general one: a forced phase thicker than the neutral but
        // no larger than the catalogue's limit gets the overload code, for which VerifSectionPE
        // has a message.
        if ((codeNorme == 118 || codeNorme == 122 || codeNorme == 123) && can.CabPol == UNIPOL &&
            ContenuAvecNeutreOuPEN(rec.DataSais.CabContenu) && rec.DataSais.CabContenu != TContenu::tc3PPEN &&
            f.SPHForce && (rec.DataSais.AmeCable == 1 || rec.DataSais.AmeCable == 2) && f.SPH <= sMin &&
            f.SPH > f.SN)
            return kPENonProtegeSurcharge;
        return kPEReductionRefusee;
    }
    int r = VerifOptionNbPE(doc, rec);
    // Only the table code ends the check here; an 8 stays in r and is replaced if the thermal
    // block runs.
    if (r == kPETableau541)
        return r;
    const uint8_t ddr = rec.DataSais.ProtUC;
    // Kinds 2, 4 and 5 are tested whatever the fault current; the others need a current, a PE and
    // protection code 1 or 6.
    if ((rec.CtrlX1.ID > 0 && f.NBCPE > 0 && f.SPE > 0 && (ddr == 1 || ddr == 6)) || a == 2 || a == 4 || a == 5) {
        if (const auto& z = VerifServices().CalculZAmontCir)
            z(doc, rec);
        else
            ServiceAbsent(doc, rec, "les impédances amont");
        r = EtatContrainteThermique(doc, rec, rec.DataForc.NBCPE, a, kConducteurPE, rec.DataForc.SPE);
        // A stress failure at the end is judged again by the section needed for I2Prot, widened by
        // the tolerance: TolInSurch = 5 gives a factor of 1.05. A PE that reaches that section
        // becomes compliant.
        if (rec.IsCalcSI && r == kContraintePEFin && rec.CirOptions.NonAssSurchCCC) {
            const double tol = 1 + doc.FOptCalc.OptCalcCab.TolInSurch / 100.0;
            TSectionTheoInput in = SectionTheoInputCir(doc, rec, rec.DataForc.NBCPE,
                                                       double(rec.DataSais.KT) * rec.DataSais.KN,
                                                       rec.CirConformite.I2Prot);
            in.tolerance = tol;
            const double s = CalculSectionTheoIz(doc, in);
            // NBCPE stands on both sides, so this compares the section of one conductor with s.
            if (double(rec.DataForc.NBCPE) * rec.DataForc.SPE < s * rec.DataForc.NBCPE)
                return kPENonProtegeSurcharge;
            r = kPEConforme;
        }
        // A slow disconnection matters for kinds 3 and 4 only. Kind 3 overwrites the stress code;
        // kind 4 combines the two, so 1 becomes 3 and other codes become 2.
        if (!VerifTempsCoupureDefaut(doc, rec)) {
            if (a == 3)
                r = kPETempsCoupure;
            else if (a == 4)
                r = r == kPEContrainteFin ? kPEContrainteFinTemps : kPETempsCoupure;
        }
        // Gives a hint and leaves r unchanged. The test base > 0 must precede the division; with
        // INCC 1000 and base 100 the ratio 10 exceeds 5 and the hint is possible.
        const int kind = can.ProtFictiveCir;
        if (r != kPEConforme && (kind == 1 || kind == 5 || kind == 6 || kind == 10 || kind == 17) &&
            rec.DataResult.Magnetique == 1 && !rec.DataForc.ProtecForce) {
            const double base = rec.DataForc.INSUR > 0 ? rec.DataForc.INSUR : rec.DataResult.IBC;
            if (doc.FOptCalc.OptCalc.OptMagBas == 2 && !can.MagDemande && base > 0 &&
                rec.DataForc.INCC / base > 5 && !rec.DataForc.SPHForce) {
                doc.Warning(rec.DataSais.RepCir.text(),
                            QStringLiteral("Le choix d'un disjoncteur électronique ou avec magnétique bas pourrait "
                                           "diminuer votre section."),
                            0, mtInformation);
                CopieResultatsCable(doc, rec);
            }
        }
    }
    // Reached by a PE that passed all the rest: if its total is thinner than the phases, it still
    // has to keep the voltage drop within DUmax.
    if (r == kPEConforme) {
        const TSourceData* source = doc.SourceNormale();
        if (source && source->FData.NatSource == 8 && rec.DataSais.CabContenu == TContenu::tc1PT &&
            double(rec.DataForc.NBCPE) * rec.DataForc.SPE < double(rec.DataForc.NBCPH) * rec.DataForc.SPH &&
            CalculDUCir(doc, rec, true) > rec.DataSais.DUmax)
            r = kPEChuteTension;
    }
    return r;
}

// Separate conductors are stepped down one listed position at a time; a multicore cable gets a
// single try at the reduced section paired with its phase. Both rely on CodeVerifPE, which can
// itself change SPE, hence the explicit restoring after a refusal.
bool ReduitSectionPE(TProjectDocument& doc, TRecCir& rec, bool peValues)
{
    TRecCan& can = doc.FRecCan;
    const TStandardSections* sections = Sections(doc);
    // Unless the slots already hold PE values, the descent starts from the phase position.
    if (!peValues)
        can.NumCabPE = can.NumCab;
    const int a = TypeProtDefaut(doc, rec);
    bool result = false;
    if (can.CabPol != MULTIPOL) {
        TCirResultForc& f = rec.DataForc;
        // If NBCI × SI exceeds the present PE total, the starting point is set again before the
        // descent, unless the PE count is forced.
        if (!f.NBCPEForce && double(can.NBCI) * can.SI > double(f.NBCPE) * f.SPE) {
            bool unPE = UnSeulPE(rec);
            if (f.SPE == 0 && (rec.IsCalcCI || rec.IsCalcCC) && (can.PEplusGros || unPE)) {
                doc.Warning(rec.DataSais.RepCir.text(),
                            QStringLiteral("L'option Nbre de PE = 1 n'a pas pu être prise en compte"), 216,
                            mtWarning);
                unPE = false;
            }
            if (can.PEplusGros || !unPE) {
                can.NumCabPE = PositionNorme(doc, f.SPE, false, true);
                can.SPEX = f.SPE;
                can.NBCPEX = f.NBCPE;
            } else {
                // The table is indexed by the number of phase conductors, 1 to 20. An entry of 1
                // or less counts as absent and the pair NBCI and SI is used instead.
                const int nb = f.NBCPH;
                const float table = (nb >= 1 && nb <= 20) ? can.DtaCons2.SectionPEUnique[size_t(nb)] : 0.0f;
                if (nb <= 20 && table > 1) {
                    can.NBCPEX = int16_t(nb);
                    can.SPEX = table;
                } else {
                    can.NBCPEX = can.NBCI;
                    can.SPEX = can.SI;
                }
                can.NumCabPE = PositionNorme(doc, can.SPEX, false, true);
                f.NBCPE = can.NBCPEX;
                f.SPE = can.SPEX;
            }
        }
        // Step the PE down while it stays above the phase share, its floor and the checks.
        const bool cuivre = rec.DataSais.AmeCable == 1 || rec.DataSais.AmeCable == 4;
        // The floor of the descent is a catalogue constant under the French standard or for V54
        // cables, otherwise the reduced section that goes with the phase.
        float plancher;
        if ((can.DefVar.IsC15100France || (doc.FerCables && doc.FerCables->IsCableV54())) && doc.FerCables)
            plancher = doc.FerCables->Constante(cuivre ? TFerCables::cteSMinRedCu : TFerCables::cteSMinRedAl);
        else
            plancher = sections ? float(sections->GetSecRedNormeReel(f.SPH, false)) : 0.0f;
        const int c = can.DefVar.CODE_NORME;
        // The PE total must stay above the phase total divided by d. For a 120 mm² phase, d = 4
        // accepts 35 and refuses 25; d = 2 accepts 70 and refuses 50.
        const double d = (c == 42 || c == 88 || c == 101 || c == 113) ? 2 : 4;
        bool accepte = true;
        // Stops at the first refusal, so a smaller section that might pass further down is not
        // sought. Position 1 is the lowest that can be reached.
        while (accepte && can.NumCabPE > 1 && sections) {
            const float saved = f.SPE;
            --can.NumCabPE;
            can.SPEX = float(sections->GetSectIdxNormeReel(can.NumCabPE));
            f.SPE = can.SPEX;
            CopieResultatsCable(doc, rec);
            accepte = double(f.NBCPE) * f.SPE > double(f.NBCPH) * f.SPH / d + 0.001 && f.SPE > plancher - 0.001 &&
                      CodeVerifPE(doc, rec, a) == kPEConforme;
            if (!accepte) {
                // SPEX is read again from the restored position, while f.SPE returns to its saved
                // value, which need not be the listed one.
                ++can.NumCabPE;
                can.SPEX = float(sections->GetSectIdxNormeReel(can.NumCabPE));
                f.SPE = saved;
            }
        }
        result = can.NumCabPE != can.NumCab;
    } else {
        TCirResultForc& f = rec.DataForc;
        const float entree = can.SPEX;
        const int entreePos = can.NumCabPE;
        if (can.NumCab > 0 && sections) {
            // The position in the list of phases selects the reduced section; on refusal the entry
            // section comes back and the position returns to that of the phase.
            can.SPEX = float(sections->GetSectIdxRedNormeReel(can.NumCab, false));
            can.NumCabPE = PositionNorme(doc, can.SPEX, false, true);
            f.SPE = can.SPEX;
            result = true;
            if (CodeVerifPE(doc, rec, a) != kPEConforme) {
                can.SPEX = entree;
                f.SPE = entree;
                can.NumCabPE = can.NumCab;
                result = false;
            }
        }
        (void)entreePos;
    }
    // Run again at the end because a refused trial has just changed the slots back.
    CopieResultatsCable(doc, rec);
    return result;
}

// The incoming `verdict` survives when the PE is free or skipped; a forced PE replaces it. `deja`
// carries the errors already told, so error 49 is reported once for as long as the caller keeps
// the same set.
bool VerifSectionPE(TProjectDocument& doc, TRecCir& rec, bool skipPEN, bool verdict, TErreursSignalees& deja)
{
    TRecCan& can = doc.FRecCan;
    const TContenu contenu = rec.DataSais.CabContenu;
    // The general reduction option does not apply to multicore cables with contents tc2PT or
    // tc1PT.
    const bool flagPE =
        can.IsOptGenPeRed && !(can.CabPol == MULTIPOL && (contenu == TContenu::tc2PT || contenu == TContenu::tc1PT));
    const int f = TypeProtDefaut(doc, rec);
    // A forced phase may arrive without a list position, and the PE descent needs one to start
    // from.
    if (can.NumCab == 0 && rec.DataForc.SPHForce)
        can.NumCab = PositionNorme(doc, rec.DataForc.SPH, true, false);
    CopieResultatsCable(doc, rec);
    const QString mark = rec.DataSais.RepCir.text();

    if (!(skipPEN && AvecPEN(rec))) {
        if (rec.DataForc.SPEForce) {
            const int g = CodeVerifPE(doc, rec, f);
            const bool france = can.DefVar.IsC15100France;
            const bool nfc = NormeNFC15100(can.DefVar.CODE_NORME);
            switch (g) {
            case kPEChuteTension:
                can.IErrDon = 43;
                PETropFaible(doc, rec, QStringLiteral("(Chute de tension)"), 0);
                break;
            case kPENonProtegeSurcharge:
                can.IErrDon = 43;
                PETropFaible(doc, rec, QStringLiteral("(Le PE n'est pas protégé par la protection surcharge.)"), 243);
                break;
            case kPETableau541:
                can.IErrDon = 43;
                PETropFaible(doc, rec,
                             france ? (nfc ? QStringLiteral("(NF C15100-1) Tab. 54.1")
                                           : QStringLiteral("(Tableaux A.54 NFC15 100)"))
                                    : QString(),
                             0);
                break;
            // This case sets no IErrDon and warns under the French standard only, yet the verdict
            // below still becomes false.
            case kPETableauTT:
                if (france)
                    doc.Warning(mark,
                                nfc ? QStringLiteral("(NF C15100-1) § Tab. 54.3_SPE(N) est < au tableau.\rVérifier que "
                                                     "la prise de terre du neutre et des masses sont distinctes. "
                                                     "(§543.4.2)")
                                    : QStringLiteral("SPE(N) est < au tableau 54C NFC15 100.\rVérifier que la prise de "
                                                     "terre du neutre et des masses sont distinctes. (§543.4.2)"),
                                0, mtWarning);
                break;
            default: break;
            }
            // From here the verdict is false for each nonzero code; the branches below may turn it
            // back to true.
            verdict = g == kPEConforme;
            // The stress and time codes (a voltage drop is told above).
            if ((g >= kPEContrainteFin && g <= kPEContraintePE && g != kPEChuteTension) || g > kPEReductionRefusee) {
                const uint8_t ddr = rec.DataSais.ProtUC;
                const bool c135 = g == kPEContrainteFin || g == kPEContrainteFinTemps || g == kPEContraintePE;
                if (ddr >= 1 && ddr <= 5) {
                    // For codes 2 to 5 the error is raised only with a positive delay; otherwise
                    // the verdict stays false without a message here.
                    if (ddr == 1 || rec.CtrlX1.zzTempoDiff > 0) {
                        can.IErrDon = 43;
                        PETropFaible(doc, rec, QStringLiteral("(C43)"), 243);
                    }
                } else if (ddr == 6) {
                    // When slow disconnection is the sole failure, the PE is kept and
                    // LESnecessaire is raised in place of an error.
                    if (f == 4 && g == kPETempsCoupure) {
                        can.LESnecessaire = true;
                        verdict = true;
                    } else if (c135) {
                        can.IErrDon = 43;
                        PETropFaible(doc, rec, QStringLiteral("(C43)"), 243);
                    }
                } else {
                    // Under the remaining protection codes stress and time failures do not refuse
                    // the PE.
                    verdict = true;
                }
            }
        } else {
            bool valeursPE = false;
            TCirResultForc& fo = rec.DataForc;
            // Sets the starting point of a free PE. A PE already reduced keeps its slots, so a
            // second pass does not begin again from the phase section.
            if (!can.PEReduit) {
                if (can.PEplusGros && !CritereCourtCircuit(rec)) {
                    can.NBCPEX = fo.NBCPE;
                    // Tells ReduitSectionPE to start from the PE's own position instead of
                    // resetting it to the phase's.
                    valeursPE = true;
                    // With forced phases the PE may still grow: the undersize error is withdrawn
                    // and the search starts again from SecMax.
                    if (fo.NBCPHForce && fo.SPHForce && double(fo.NBCPE) * fo.SPE < double(fo.NBCPH) * fo.SPH) {
                        if (can.IErrDon == 49)
                            can.IErrDon = 0;
                        can.SPEX = can.SecMax;
                        can.NumCabPE = PositionNorme(doc, can.SecMax, false, true);
                    }
                } else {
                    can.NumCabPE = can.NumCab;
                    const bool nordique = doc.FerCables && doc.FerCables->Sections().IsCablesNordiques();
                    can.SPEX = nordique ? doc.FerCables->GetSphToSecNormeCablesNordiques(fo.SPH, false) : fo.SPH;
                    can.NBCPEX = fo.NBCPH;
                    // The one-PE option turns one PE per phase conductor into a single one, for
                    // single-core cables without a PEN.
                    if (UnSeulPE(rec) && Unipolaire(can) && !AvecPEN(rec))
                        can.NBCPEX = 1;
                }
            }
            CopieResultatsCable(doc, rec);
            const bool v54 = doc.FerCables && doc.FerCables->IsCableV54();
            const float limite = doc.FerCables ? doc.FerCables->Constante(v54 ? TFerCables::ctePEReductibleV54
                                                                              : TFerCables::cteSPEReductible)
                                               : 0.0f;
            // A multicore cable whose phase does not exceed the limit keeps its full PE.
            const bool reductible = !(can.CabPol == MULTIPOL && fo.SPH <= limite);
            // Reduction needs a reason (the option, or a PE total above the phases), a phase count
            // within the maker's limit and a lower position to go to.
            if (reductible && (flagPE || double(fo.NBCPE) * fo.SPE > double(fo.NBCPH) * fo.SPH) &&
                fo.NBCPH < can.MaxCondParalManu + 1 && can.NumCab > 1 &&
                VerifSectionNPE(doc, rec, fo.NBCPE, false, fo.SPE))
                can.PEReduit = ReduitSectionPE(doc, rec, valeursPE);
        }
    }
    // Done even when the PEN was skipped above, so the flag is refreshed on each call.
    can.CondPENReduit = AvecPEN(rec) ? IsSectionNeutreInsuffisante(doc, rec, rec.DataHors.KDesequil) : false;
    if (can.IErrDon == 49 && !deja.test(49)) {
        deja.set(49);
        doc.Warning(mark, QStringLiteral("La section forcée est trop faible (C49)"), 249, mtError);
    }
    return verdict;
}

} // namespace fer

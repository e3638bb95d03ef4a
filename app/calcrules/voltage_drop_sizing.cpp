/*
 * Finds the phase conductors whose total drop holds the circuit's limit. CalculSectionDU takes its
 * first candidate from InitNbCondParallele, tries it through ChuteTensionCir and lets
 * IncrementeNbParallele move to the next. The candidate lives in doc.FRecCan (NumCab, SPHX,
 * NBCPHX), and CopieResultatsCable follows whenever it changes. Trials write into the circuit
 * record, so the section table, built last, saves and restores the drops.
 */
#include "calcrules/voltage_drop_sizing.h"

#include "catalogues/cable_results.h"
#include "calcrules/temperature_factors.h"
#include "calcrules/voltage_drop.h"
#include "calculation/small_routines.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

#include <cmath>

namespace fer {

namespace {

// The drop of a circuit for `n` conductors of section `s` plus its upstream
// drop; a candidate without a section or a failing drop never holds the limit.
double DUTotalCandidat(TProjectDocument& doc, TRecCir& rec, int n, double s, double amont)
{
    if (!(s > 0) || n < 1)
        return HUGE_VAL;
    // ChuteTensionCir stores the trial's drop in rec, so the last candidate tried is the one left
    // there.
    const double du = ChuteTensionCir(doc, n, rec, s) + amont;
    return std::isfinite(du) ? du : HUGE_VAL;
}

void Signale(TProjectDocument& doc, const TRecCir& rec, TErreursSignalees& deja, int erreur, const QString& text, int aide,
             TMsgDlgType type)
{
    // The error number is set even when the warning was already given; only the message is held
    // back.
    doc.FRecCan.IErrDon = erreur;
    if (deja.test(std::size_t(erreur)))
        return;
    deja.set(std::size_t(erreur));
    doc.Warning(rec.DataSais.RepCir.text(), text, aide, type);
}

// Entry n of the section-choice table: the first catalogue section from the
// circuit's minimum one whose total drop with n conductors holds the limit.
void TableSectionsDU(TProjectDocument& doc, TRecCir& rec, double amont)
{
    TRecCan& can = doc.FRecCan;
    TFerCables& cables = *doc.FerCables;
    // The trials must not leave their drops in the circuit's results.
    const float duCir = rec.CtrlX2.DUCir, duTotal = rec.DataResult.DUTotal;
    const int debut = cables.GetNumSectMin(rec.DataHors.SectionMin);
    for (int n = 1; n <= can.MaxCondParalManu; ++n) {
        TypFntrSec& entree = can.DtaCons2.vChoixSec(lcsChuteTension, n);
        // Emptied first, so a conductor count that no section satisfies leaves an empty entry.
        entree = TypFntrSec{};
        for (int idx = debut; idx <= cables.GetCount(); ++idx) {
            const double s = cables.GetSectionIdx(idx);
            if (DUTotalCandidat(doc, rec, n, s, amont) <= rec.DataSais.DUmax) {
                entree = TypFntrSec{s, idx, 1};
                break;
            }
        }
    }
    rec.CtrlX2.DUCir = duCir;
    rec.DataResult.DUTotal = duTotal;
}

} // namespace

void InitNbCondParallele(TProjectDocument& doc, TRecCir& rec)
{
    TRecCan& can = doc.FRecCan;
    if (can.NumCabIN > 3) {
        // Resumes from an earlier choice: NumCabIN 4 starts at position 1 and 6 at position 3,
        // with NBCI conductors. Up to 3 the search starts at position 1 with one conductor.
        can.NumCab = can.NumCabIN == 4 ? 1 : can.NumCabIN - 3;
        can.NBCPHX = can.NBCI;
    } else {
        can.NumCab = 1;
        can.NBCPHX = 1;
    }
    // Without a catalogue the section is 0, which DUTotalCandidat rejects.
    can.SPHX = doc.FerCables ? float(doc.FerCables->GetSectionIdx(can.NumCab)) : 0.0f;
    CopieResultatsCable(doc, rec);
}

QString CodeCritereChute()
{
    const std::function<QStringList()>& noms = SizingCriteriaNames();
    return CodeCritere(4, noms ? noms() : QStringList());
}

void CalculSectionDU(TProjectDocument& doc, TRecCir& rec, TErreursSignalees& deja)
{
    TRecCan& can = doc.FRecCan;
    const double amont = DUAmontCir(doc, rec);
    // Stays 0 unless a candidate holds the limit, so it tells success from failure.
    can.NBCDU = 0;
    can.IErrDon = 0;
    InitNbCondParallele(doc, rec);
    const bool force = rec.DataForc.SPHForce;
    if (!force && doc.FerCables && !(can.SecMax > 0))
        can.SecMax = float(doc.FerCables->GetSectionIdx(doc.FerCables->GetCount()));
    // Each step moves to a larger section or adds a conductor: the list bounds the search.
    const int pas = doc.FerCables ? (doc.FerCables->GetCount() + 1) * (can.MaxCondParalManu + 1) : 0;
    for (int essai = 0;; ++essai) {
        const int n = force ? rec.DataForc.NBCPH : can.NBCPHX;
        const double s = force ? double(rec.DataForc.SPH) : double(can.SPHX);
        const double total = DUTotalCandidat(doc, rec, n, s, amont);
        // A candidate that could not be worked out is stored as 0, while the test below still sees
        // the infinite value.
        rec.DataResult.DUTotal = std::isfinite(total) ? float(total) : 0.0f;
        if (total <= rec.DataSais.DUmax) {
            can.NumCabDU = can.NumCab;
            can.SDU = float(s);
            can.NBCDU = int16_t(n);
            break;
        }
        // A forced section has no next candidate, so one failure ends the search.
        if (force) {
            rec.DataResult.Critere.setText(CodeCritereChute());
            Signale(doc, rec, deja, 49, QStringLiteral("La section forcée est trop faible (C49)"), 249, mtError);
            break;
        }
        double section = can.SPHX;
        // Worked on as copies: when no candidate is left, FRecCan still holds the last one tried.
        int nb = can.NBCPHX, position = can.NumCab;
        if (essai >= pas || !IncrementeNbParallele(doc, section, nb, position, can.MaxCondParalManu) ||
            !(section > 0)) {
            Signale(doc, rec, deja, 12, QStringLiteral(" Hors calcul (condition de chute de tension) (C12)"), 212,
                    mtWarning);
            break;
        }
        can.SPHX = float(section);
        can.NBCPHX = int16_t(nb);
        can.NumCab = position;
        CopieResultatsCable(doc, rec);
    }
    // Runs after a failed search too when the list is asked for.
    if (doc.FerCables && (can.AffListeSections || can.NBCDU > 3 || doc.FerCables->SMaxFileReel() < can.SDU))
        TableSectionsDU(doc, rec, amont);
}

} // namespace fer

/*
 * Turns a current into a phase or neutral section: conductors are added in parallel until the
 * theoretical section falls strictly below `SecMax`, then the result is rounded to a listed size
 * and compared with the forced values. The steps share one `TCritereI`, which refers to the
 * caller's own objects, so results land directly in `FRecCan`, the circuit record and `forc`. The
 * number of conductors must be settled before the table of solutions is filled, because that step
 * reads `NBCI`, `SecMax` and the record's `KN`. `IErrDon` carries the errors, and a value other
 * than 0 keeps the table from being filled.
 */
#include "sizing/current_criterion.h"

#include "calcrules/theoretical_section.h"
#include "calculation/small_routines.h"
#include "catalogues/fer_cables.h"
#include "calcrules/proximity_coefficient.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "services/folders.h"
#include "sizing/neutral_checks.h"

#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace fer {

namespace {

// The values of one run of the criterion, shared by its steps.
struct TCritereI {
    TProjectDocument& doc;
    TRecCir& rec;
    bool pourPhase;
    int liaison;
    double i;
    TCirResultForc& forc;
    TErreursSignalees& deja;
    uint8_t option;
    bool neutreSepare;
    float sectionMinInit;
    QString fichierProx;
    // Set when the standard's file exists; one failed lookup turns it off, and no other count is
    // looked up in that run.
    bool proxOk = false;
    // The circuit's cable, method and factors: what the steps change is set at each step.
    TSectionTheoInput entree{};

    TRecCan& can() { return doc.FRecCan; }
    bool type2() const { return doc.FerCables && doc.FerCables->DataDB().TypeConduct == 2; }

    // The proximity factor of a supply link for n conductors (the circuit's own, else `kn`).
    void Proximite(int n, float& kn)
    {
        if (liaison != 1 || !proxOk)
            return;
        bool trouve = false;
        TCirParal paral = rec.CoefProx;
        proxOk = CalculCoefProximite(option != 0, fichierProx, rec.DataSais.Pose.text(), n, kn, paral, false, false,
                                     trouve, doc, rec.DataSais.CabMode);
        rec.CoefProx = paral;
    }

    // The section of n conductors for the current with the factor f.
    float Section(int n, double kn, double f)
    {
        // `entree` points to this local during the call, so the pointer is cleared before
        // returning. The value goes back to the record, where `RemplitSolutionsI` takes the start
        // of its walk through the list.
        float sectionMin = rec.DataHors.SectionMin;
        entree.nbCables = n;
        entree.k = kn * rec.DataSais.KT * f;
        entree.tolerance = can().ToleranceIth;
        entree.sectionMin = &sectionMin;
        const float s = CalculSectionTheoIz(doc, entree);
        entree.sectionMin = nullptr;
        rec.DataHors.SectionMin = sectionMin;
        return s;
    }

    double SecMaxPour(int n) const
    {
        const TFerCables& c = *doc.FerCables;
        // The limit changes only for phases with four or more conductors; a neutral sized by
        // itself keeps the `SecMax` already in force.
        if (pourPhase && n > 3)
            return c.IsCableV54() ? c.Constante(TFerCables::cteSMaxV54) : c.SMaxFileReel();
        return doc.FRecCan.SecMax;
    }

    void Signale(int code, const QString& text, int aide)
    {
        // The code is set on every call, even when the message is held back because `deja` already
        // has it.
        can().IErrDon = code;
        if (deja.test(std::size_t(code)))
            return;
        deja.set(std::size_t(code));
        doc.Warning(rec.DataSais.RepCir.text(), text, aide, mtError);
    }

    void RemplitSolutionsI();
};

void TCritereI::RemplitSolutionsI()
{
    TFerCables& cables = *doc.FerCables;
    TRecCan& c = can();
    const int lmin = cables.GetNumSectMin(rec.DataHors.SectionMin);
    const int ligne = pourPhase ? lcsCourant : lcsNeutre;
    const int ligneTheo = pourPhase ? lcsCourantTheo : lcsNeutreTheo;
    // A local copy: the factors tried for the other counts must not replace the `KN` of the count
    // retained in the record.
    float kn = rec.DataSais.KN;
    const int count = cables.GetCount();
    // Every count walks the list from the smallest section: each listed section is read once.
    std::vector<double> lues(std::size_t(std::max(count, 0)) + 2, -1.0);
    const auto sectionIdx = [&](int p) {
        if (p < 0 || std::size_t(p) >= lues.size())
            return cables.GetSectionIdx(p);
        // A negative value marks an index not read yet.
        double& s = lues[std::size_t(p)];
        if (s < 0)
            s = cables.GetSectionIdx(p);
        return s;
    };
    // Column 0 has the first count look the installation method up; it is put back to 0 after the
    // loop so that no later use inherits the column.
    entree.column = 0;
    for (int n = 1; n <= c.MaxCondParalManu; ++n) {
        TypFntrSec& choisi = c.DtaCons2.vChoixSec(ligne, n);
        TypFntrSec& theo = c.DtaCons2.vChoixSec(ligneTheo, n);
        Proximite(n, kn);
        const float fs = CoefSymetrieFs(doc, n, rec.DataHors.AvecCoefDes, QStringLiteral("#2"), false, 0);
        choisi.Fs = fs;
        const double st = Section(n, kn, fs);
        // The counts after the first find the method where it was found:
        // nothing between them looks another method up (a supply link's
        // proximity factors read their own file, so it looks up each time).
        if (n == 1 && liaison != 1 && c.NumCol > 0)
            entree.column = c.NumCol;
        theo.Sec = st;
        if (c.CabPol == MULTIPOL)
            c.DtaCons2.vChoixSec(lcsNeutreTheo, n).Sec = st;
        if (c.DtaCons2.vChoixSec(lcsNeutre, n).Fs == 0)
            c.DtaCons2.vChoixSec(lcsNeutre, n).Fs = fs;
        int p = lmin - 1;
        double s = 0;
        // The listed section must be strictly above the theoretical one: with 25, 35 and 50
        // listed, a theoretical 35 takes 50. `sectionMinInit` is a floor as well, so with a floor
        // of 70 the walk goes on past 50. It ends at index `count` at the latest.
        do {
            ++p;
            s = sectionIdx(p);
        } while (!(s > st && s >= sectionMinInit) && p < count);
        if (c.NBCI > 0) {
            if (s > st) {
                choisi.Sec = s;
                // A count with nothing large enough gets 0, except when its theoretical section is
                // above `SecMax` and the count before it has a solution: that solution is then
                // carried over, with its index.
                choisi.nCb = p;
            } else if (st <= c.SecMax || n == 1 || !(c.DtaCons2.vChoixSec(ligne, n - 1).Sec > 0)) {
                choisi.Sec = 0;
                choisi.nCb = 0;
            } else {
                choisi.Sec = c.DtaCons2.vChoixSec(ligne, n - 1).Sec;
                choisi.nCb = c.DtaCons2.vChoixSec(ligne, n - 1).nCb;
            }
        }
        const TContenu ct = rec.DataSais.CabContenu;
        const bool neutre = ct == TContenu::tc3PNT || ct == TContenu::tc3PN || ct == TContenu::tcPNT ||
                            ct == TContenu::tcPN || ct == TContenu::tc3PPEN;
        // A neutral that is not sized separately follows the phases, so both its rows are copied
        // whole, `Fs` included. With `neutreSepare` the neutral rows are left for its own run.
        if (pourPhase && !neutreSepare && choisi.Sec > 0 && neutre) {
            c.DtaCons2.vChoixSec(lcsNeutre, n) = choisi;
            c.DtaCons2.vChoixSec(lcsNeutreTheo, n) = theo;
        }
    }
    entree.column = 0;
}

} // namespace

bool CalculSectionCritereI(TProjectDocument& doc, TRecCir& rec, bool pourPhase, int liaison, double i,
                           TCirResultForc& forc, TErreursSignalees& deja, uint8_t option, bool neutreSepare,
                           float sectionMinInit)
{
    TRecCan& can = doc.FRecCan;
    if (!doc.FerCables)
        return false;
    TCritereI t{doc, rec, pourPhase, liaison, i, forc, deja, option, neutreSepare, sectionMinInit, {}, false};
    TFerCables& cables = *doc.FerCables;
    const int max = can.MaxCondParalManu;
    const bool uni = can.CabPol == UNIPOL;
    const bool norme = IsNormeCoefSymetrie(can.DefVar.CODE_NORME) && !t.type2();
    const int avecCoefDes = rec.DataHors.AvecCoefDes;
    const bool nbForce = forc.NBCPHForce;
    double f = (nbForce && !can.NotAppliFs && forc.NBCPH > 2 && !t.type2() &&
                (avecCoefDes == 1 || (forc.NBCPH % 2 == 1 && uni)))
                   ? 0.8
                   : 1.0;
    // The previous factor is part of the rule, so the reduction alternates. With single-core
    // cables, a standard that uses it, `AvecCoefDes` other than 1 and `NotAppliFs` false, counts 1
    // to 5 give 1, 1, 0.8, 1 and 0.8. `AvecCoefDes` 1 gives 0.8 for every count under such a
    // standard.
    const auto facteur = [&](int n, double precedent) {
        const bool impair = n >= 2 && n % 2 == 1;
        return norme && ((n == 3 && precedent == 1 && uni) || avecCoefDes == 1 ||
                         (!can.NotAppliFs && precedent == 1 && impair && uni))
                   ? 0.8
                   : 1.0;
    };
    can.SI = 0;
    can.NBCI = 0;
    can.NumCabIN = 0;
    can.NBCPHX = 0;
    // Only a supply link takes the standard's proximity file.
    if (liaison == 1) {
        // The file is named after the first 13 characters of the standard's name. When it does not
        // exist, the circuit's own `KN` serves for every count.
        t.fichierProx = Folders().GetRepCFG() + doc.FInfos.NameNorme.text().left(13) + QStringLiteral(".dat");
        t.proxOk = QFileInfo::exists(t.fichierProx);
    }
    // `Section` sets the count, the factor, the tolerance and the minimum section again at each
    // call; the rest of the input holds for the whole run.
    t.entree = SectionTheoInputCir(doc, rec, 1, 1.0, i);
    float kn = rec.DataSais.KN;
    if (!nbForce) {
        // The count is bounded by the limit of conductors in parallel: one
        // past it tells "too high" below, also for a family without sections.
        do {
            can.NBCPHX = int16_t(can.NBCPHX + 1);
            CopieSectionsCalculees(can, forc);
            t.Proximite(can.NBCPHX, kn);
            // The record is left with the factor of the last count tried, from which the table of
            // solutions then starts.
            rec.DataSais.KN = kn;
            f = facteur(can.NBCPHX, f);
            can.SI = t.Section(can.NBCPHX, kn, f);
            // Replaced before the loop's test, so the fourth conductor is already held against the
            // new limit. `SecMax` keeps this value after the call.
            if (pourPhase && can.NBCPHX > 3)
                can.SecMax = float(t.SecMaxPour(can.NBCPHX));
        } while (!(can.SI < can.SecMax) && can.NBCPHX <= max);
    } else {
        const int n = forc.NBCPH;
        if (pourPhase && n > 3)
            can.SecMax = float(t.SecMaxPour(n));
        f = facteur(n, f);
        t.Proximite(n, kn);
        rec.DataSais.KN = kn;
        can.SI = t.Section(n, kn, f);
    }
    if (liaison == 1 && can.SI == 0) {
        can.IErrDon = 46;
        if (!deja.test(46)) {
            deja.set(46);
            doc.Warning(rec.DataSais.RepCir.text(),
                        QStringLiteral("Erreur Interne: Les coefficients correspondants au mode de pose %1 n'ont pas "
                                       "été trouvés.")
                            .arg(rec.DataSais.Pose.text()),
                        0, mtError);
        }
        // True does not mean that a section was found: this error, like a forced value that is too
        // small, is told by `IErrDon` alone.
        return true;
    }
    can.SIzTheo = can.SI;
    if (!pourPhase && !nbForce && can.NBCPHX > max) {
        can.NBCPHX = 0;
        t.Signale(4, QStringLiteral("Intensité d'emploi trop élevée pour le Neutre, calcul de la section impossible (C4)"),
                  204);
        return false;
    }
    // The theoretical section is kept apart because `SI` is rounded next, and the forced section
    // is compared with the unrounded value.
    const double sb = can.SI;
    can.SI = float(cables.GetSection(can.SI));
    can.NumCabIN = cables.GetNumSection(can.SI);
    const bool sForce = forc.SPHForce;
    // Above the family's largest section the listed one is 0: not a fit for a forced count either.
    const bool accepte = (!nbForce && can.SI > 0 && forc.NBCPH <= max) ||
                         (nbForce && can.SI > 0 && can.SI <= can.SecMax) ||
                         (nbForce && sForce && can.SI > 0.0001f);
    if (accepte) {
        can.NBCI = forc.NBCPH;
        // A theoretical 36 against a forced 35 gives error 49, while 34 passes. The count stays
        // accepted in `NBCI`, but the error skips the table of solutions.
        if (sForce && sb > forc.SPH) {
            rec.DataResult.Critere.setText(CodeCritere(2));
            t.Signale(49, QStringLiteral("La section forcée est trop faible (C49)"), 249);
        }
    } else {
        can.IErrDon = 4;
        // Without a forced section the largest one takes its place, so the test below tells
        // whether the forced number of conductors is too small even at that size.
        if (!sForce)
            forc.SPH = can.SecMax;
        if ((nbForce || sForce) && sb > forc.SPH) {
            rec.DataResult.Critere.setText(CodeCritere(2));
            t.Signale(4,
                      sForce ? QStringLiteral("La section forcée est trop faible (C49)")
                             : QStringLiteral("Le nombre de conducteurs de phase forcé est trop faible (C49)"),
                      249);
        } else if (forc.NBCPH > max) {
            t.Signale(4, QStringLiteral("Intensité d'emploi trop élevée, calcul de la section impossible (C4)"), 204);
            return false;
        }
    }
    if (can.IErrDon != 0 && pourPhase && can.SPHX == 0 && forc.SPH == 0)
        can.SPHX = can.SI;
    // `IErrDon` is not reset in this function, so an error already standing on entry also skips
    // the table.
    if (can.IErrDon == 0)
        t.RemplitSolutionsI();
    return true;
}

} // namespace fer

/*
 * Compares the Joule losses and their cost over several years for the circuit's present section
 * and for one a few steps away in the standard list. A calculated section is compared with a
 * larger one, a forced section with the smaller one it replaced. CalculCoutPertesJoule checks the
 * project option and turns exceptions into warnings; Etude loads the study by the circuit's GUID,
 * clears its results, fills them again, rejects costs out of range and stores the record. The
 * record is stored even when the conditions for a study are not met.
 */
#include "sizing/joule_loss_study.h"

#include "calcrules/joule_loss_cost.h"
#include "catalogues/fer_cables.h"
#include "curves/joule_loss_records.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

#include <cmath>
#include <exception>

namespace fer {

namespace {

// The position of `section` (mm²) in the list of real standard sections; −1 when absent.
int PositionSection(const QStringList& reels, double section)
{
    for (int i = 0; i < reels.size(); ++i) {
        bool ok = false;
        const double v = QString(reels[i]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok && std::fabs(v - section) < 1e-3)
            return i;
    }
    return -1;
}

// The index must lie within the list; callers check it first. Text that is not a number gives 0.
double Reel(const QStringList& reels, int i)
{
    return QString(reels[i]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// Relies on the order of the enumeration: a value inserted between these two would be accepted
// too.
bool Contenu(TContenu c) { return c >= TContenu::tc3PT && c <= TContenu::tc1PT; }

void Etude(TProjectDocument& doc, TRecCir& rec)
{
    const QString rep = rec.DataSais.RepCir.text();
    const QString guid = rec.CirEx.GUID.text();
    TPertesJoule pj{};
    GetPertesJouleRec(doc, guid, rec.DataSais.TypRecepteur, pj);
    const float longueur = rec.DataSais.Longueur;
    // These two messages only inform; the conditions further down decide whether anything is
    // computed.
    if (pj.IsPJActiver) {
        if (!(pj.PrixElectricite > 0))
            doc.Warning(rep,
                        QStringLiteral("Pertes Joule: Le prix de l'électricité est à 0. Précisez le prix de "
                                       "l'électricité dans le circuit et/ou dans les options de calcul."),
                        0, mtInformation);
        if (longueur < 1)
            doc.Warning(rep,
                        QStringLiteral("Pertes Joule: La longueur du circuit est nulle et il n'est pas possible de "
                                       "calculer les pertes."),
                        0, mtInformation);
    }
    // Comes after the load so that results of an earlier run do not survive. The inputs read from
    // pj below must be left intact by it.
    RazPertesJoule(pj);
    const uint8_t etat = rec.DataResult.EtatCir;
    const TCirResultForc f = rec.DataForc;
    const TContenu c = rec.DataSais.CabContenu;
    // n is the last year studied and the index into the cumulative curves; 50 is cut to 40. At 0
    // the percentages stay at 0, and the mean powers and the cost check are skipped.
    const int n = std::clamp<int>(pj.AnneeMax, 0, 40);
    const float i = rec.DataResult.IBC; // the design current: PuisCir is a power in every unit but A
    const float taux = pj.TauxAccroissementElec, fp = pj.FacteurPerte;
    const float a = pj.PrixElectriciteTauxAugmAnnuel, e = pj.PrixElectricite;
    const bool etude = pj.Num > 0 && pj.IsPJActiver && longueur > 0 && (etat == 0 || etat == 32) &&
                       pj.AugmenterSph > 0 && fp > 0;
    bool forceSeul = false;
    if (etude) {
        const QStringList reels = doc.FerCables ? doc.FerCables->Sections().ListeSectReelNorme() : QStringList();
        const QStringList noms = doc.FerCables ? doc.FerCables->Sections().ListeSectNorme() : QStringList();
        // Gives −1 for a section outside the list or when no catalogue is loaded. No alternative
        // is then studied, but the present section still is.
        const int s = PositionSection(reels, f.SPH);
        const int k = pj.AugmenterSph;
        // In the PEN case the conductors that carry the neutral current are counted by NBCPE.
        const int nbN = c == TContenu::tc3PPEN ? f.NBCPE : f.NBCN;
        // Fills the optimised curves for the section at pos, which the caller must have checked
        // against reels. Conductor counts and current stay the same, and phase and neutral both
        // take the new section.
        const auto alternative = [&](int pos) {
            const float s2 = float(Reel(reels, pos));
            if (pos < noms.size())
                pj.CodeCableOptimise.setText(noms[pos]);
            const float rp = ResistanceConducteurPJ(longueur, f.NBCPH, rec.DataSais.AmeCable, s2);
            const float rn = ResistanceConducteurPJ(longueur, nbN, rec.DataSais.AmeCable, s2);
            TDataCourbeEfficaciteEnergetique pertes{}, cout{};
            CalculPertesJouleAnnees(c, rec.DataSais.TypeHarmoniq, rec.DataSais.IsNeCharge, pertes, false, n, taux,
                                    rn, rp, fp, i);
            CalculPertesJoule(pertes, false, cout, a, e);
            pj.CumulPJSectionOptimisee = pertes;
            pj.CumulPJSectionOptimiseePrix = cout;
            return s2;
        };
        if (Contenu(c) && s >= 0) {
            if (!f.SPHForce) {
                // With k at 1 and 25 followed by 35 in the list, 25 is compared with 35. The
                // second condition makes sure that the step really increases the section.
                if (s + k < reels.size() && double(f.SPH) < Reel(reels, s + k))
                    alternative(s + k);
            } else if (s - k >= 0) {
                // Assumes at first that only the forced section can be studied; this is lifted
                // below once the smaller section proves to be the right reference.
                forceSeul = true;
                const QString nom = s - k < noms.size() ? noms[s - k] : QString();
                pj.CodeCableOptimise.setText(nom); // named even when only the forced section is studied
                // The smaller section must carry the name stored by an earlier run without
                // forcing. If that run stored 25 and the user then forces 35 with k at 1, the
                // names match and the comparison is made.
                if (double(f.SPH) > Reel(reels, s - k) &&
                    nom.compare(pj.SectionNormaliseBaseEnNonCableForcer.text(), Qt::CaseInsensitive) == 0) {
                    forceSeul = false;
                    alternative(s - k);
                }
            }
        }
        const TRecCan& can = doc.FRecCan;
        float rp = pj.R1PhCir, rn = pj.R1NeCir;
        // A positive resistance from the current calculation replaces the stored one and is saved
        // with the study; otherwise the stored value is used.
        if (can.R1PhCir > 0)
            rp = pj.R1PhCir = can.R1PhCir;
        if (can.R1NCir > 0)
            rn = pj.R1NeCir = can.R1NCir;
        TDataCourbeEfficaciteEnergetique pertes{}, cout{};
        CalculPertesJouleAnnees(c, rec.DataSais.TypeHarmoniq, rec.DataSais.IsNeCharge, pertes, false, n, taux, rn, rp,
                                fp, i);
        CalculPertesJoule(pertes, false, cout, a, e);
        pj.CumulPJSectionBase = pertes;
        pj.CumulPJSectionBasePrix = cout;
        const double b = n > 0 ? double(pertes.at(n)) : 0.0;
        const double o = n > 0 ? double(pj.CumulPJSectionOptimisee.at(n)) : 0.0;
        // The saving is relative to the smaller section, hence the two formulas. Unforced, 1000
        // for the base and 700 for the alternative give 30 %. Forced, the base is the larger
        // section, so 700 for it and 1000 for the alternative also give 30 %.
        if (!f.SPHForce)
            pj.DiminutionPertes = b > 0 ? float(std::nearbyint((b - o) / b * 100)) : 0.0f;
        else if (!forceSeul && !pj.CodeCableOptimise.text().isEmpty())
            pj.DiminutionPertes = o > 0 ? float(std::nearbyint((o - b) / o * 100)) : 0.0f;
        else
            pj.DiminutionPertes = 0;
        if (n > 0) {
            // Cumulative losses divided by the hours in n years: 87600 over 10 years gives 1.
            pj.PuissanceJouleMoyenneAnneeMaxBase = float(b / (n * 8760.0));
            pj.PuissanceJouleMoyenneAnneeMaxOptimisee = float(o / (n * 8760.0));
        }
        // Remembers the calculated section by name; a later run with a forced section needs it to
        // recognise its reference.
        if (!f.SPHForce) {
            const int pos = PositionSection(reels, f.SPH);
            if (pos >= 0 && pos < noms.size())
                pj.SectionNormaliseBaseEnNonCableForcer.setText(noms[pos]);
        }
    }
    if (pj.IsPJActiver && longueur > 0 && pj.PrixElectricite > 0 && (etat == 0 || etat == 32) && n > 0) {
        const double cb = pj.CumulPJSectionBasePrix.at(n);
        const double co = pj.CumulPJSectionOptimiseePrix.at(n);
        // The alternative's cost is not held to the minimum when only the forced section was
        // studied, as its curve was not filled. A cost outside 1 to 1e8 clears the results before
        // they are stored.
        if (cb < 1 || (!forceSeul && co < 1)) {
            RazPertesJoule(pj);
            doc.Warning(rep, QStringLiteral("Pertes Joule: Coût trop faible pour être calculé."), 0, mtWarning);
        } else if (cb > 1e8 || co > 1e8) {
            RazPertesJoule(pj);
            doc.Warning(rep, QStringLiteral("Pertes Joule: Coût trop élevé pour être calculé."), 0, mtWarning);
        }
    }
    // The only write to the stored study, placed last: an exception raised earlier leaves the
    // previous record as it was.
    SetPertesJouleRec(doc, guid, pj, false);
}

} // namespace

void CalculCoutPertesJoule(TProjectDocument& doc, TRecCir& rec)
{
    // A project without Joule-loss studies has nothing to compute nor store.
    if (!doc.FOptCalc.OptPertesJoule.IsPJActiver)
        return;
    // A failed study costs only its own results: the exception ends here as a warning and the
    // caller carries on. The second handler catches what does not derive from std::exception.
    try {
        Etude(doc, rec);
    } catch (const std::exception& e) {
        doc.Warning(rec.DataSais.RepCir.text(), QStringLiteral("Pertes Joule: %1").arg(QString::fromUtf8(e.what())),
                    0, mtWarning);
    } catch (...) {
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("Pertes Joule: L'étude n'a pas pu être lue ni enregistrée."), 0, mtWarning);
    }
}

} // namespace fer

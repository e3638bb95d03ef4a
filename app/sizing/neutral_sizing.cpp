/*
 * Chooses a common number of conductors for phases and neutral, and steps a neutral down the
 * standard sections while it passes its checks. ChoixNbParalleleNeutre searches the table and
 * hands the count to AppliqueNbParallele, which writes it or reports that there is none.
 * CalculSectionNeutreReduite drives the reduction: ReductionSectionNeutre proposes a step in
 * FRecCan, the result is copied to the circuit, and VerifNeutre accepts it or the previous values
 * return.
 */
#include "sizing/neutral_sizing.h"

#include "calcrules/conductor_checks.h"
#include "catalogues/cable_results.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "sizing/neutral_checks.h"

#include <cmath>

namespace fer {

namespace {

QString TexteLimite(int limite)
{
    return QStringLiteral("Le nombre de conducteurs en parallèle calculé dépasse la limite de %1 fixée dans "
                          "Pravelo.\rPour permettre un calcul, forcer un nombre de conducteurs > %1")
        .arg(limite);
}

} // namespace

void AppliqueNbParallele(TProjectDocument& doc, TRecCir& rec, int n, int ligne)
{
    TRecCan& can = doc.FRecCan;
    // A negative count means the search found no usable one. Code 40 and the message then follow,
    // unless a count or section is forced, in which case nothing is changed or said.
    if (n >= 0) {
        const TypFntrSec& ne = can.DtaCons2.vChoixSec(lcsNeutre, n);
        const TypFntrSec& ph = can.DtaCons2.vChoixSec(ligne, n);
        can.SNX = float(ne.Sec);
        can.NumCabN = doc.FerCables ? doc.FerCables->GetNumSection(ne.Sec) : ne.nCb;
        can.NBCNX = int16_t(n);
        can.SPHX = float(ph.Sec);
        can.NumCab = doc.FerCables ? doc.FerCables->GetNumSection(ph.Sec) : ph.nCb;
        can.NBCPHX = int16_t(n);
        return;
    }
    const TCirResultForc& f = rec.DataForc;
    if (f.NBCPHForce || f.SPHForce || f.NBCNForce || f.SNForce)
        return;
    const int limite = rec.DataSais.TypeHarmoniq < 3 ? can.MaxCondParalAuto : can.MaxCondParalManu;
    doc.Warning(rec.DataSais.RepCir.text(), TexteLimite(limite), 0, mtError);
    can.IErrDon = 40;
}

void ChoixNbParalleleNeutre(TProjectDocument& doc, TRecCir& rec, int ligne, bool choix)
{
    TRecCan& can = doc.FRecCan;
    if (rec.DataForc.NBCPHForce || rec.DataForc.SPHForce)
        choix = false;
    if (choix || can.CabPol != UNIPOL || rec.DataForc.NBCPH <= 3)
        return;
    const TChoixSecTable& t = can.DtaCons2.vChoixSec;
    const double secMax = can.SecMax;
    int dernier = -1, dernier4 = -1, dernierMax = -1, pris = -1;
    for (int n = 1; n <= 20; ++n) {
        const double ph = t(ligne, n).Sec, ne = t(lcsNeutre, n).Sec;
        if (!(ph > 0 && ne > 0))
            continue;
        dernier = n;
        if (n <= 4)
            dernier4 = n;
        if (ph <= secMax)
            dernierMax = n;
        // The first count where both fit ends the search: with a limit of 300 mm², a phase of 240
        // and a neutral of 400 at four are passed over for 185 and 300 at five.
        if (ph <= secMax && ne <= secMax) {
            pris = n;
            break;
        }
    }
    // Fallbacks in order: the highest count whose phase fits, the highest up to four with both
    // sections, then the highest found at all, or -1 when no count has both.
    if (pris < 0)
        pris = dernierMax > 0 ? dernierMax : dernier4 > 0 ? dernier4 : dernier;
    // A forced phase count beats the search, within the 20 counts that the search covers.
    if (rec.DataForc.NBCPHForce && rec.DataForc.NBCPH <= 20)
        pris = rec.DataForc.NBCPH;
    AppliqueNbParallele(doc, rec, pris, ligne);
}

TReductionNeutre ReductionSectionNeutre(TProjectDocument& doc, int posPhase, bool neutreForce, int nbPhase,
                                        double coefExp, int nbNeutreForce)
{
    TRecCan& can = doc.FRecCan;
    TReductionNeutre r;
    r.fin = !(posPhase > 0);
    if (!doc.FerCables)
        return r;
    const TStandardSections& std_ = doc.FerCables->Sections();
    const double sph = std_.GetSectIdxNormeReel(posPhase);
    const double reduite = std_.GetSectIdxRedNormeReel(posPhase, false);
    const auto descend = [&] {
        // Position 1 is the floor: there the section is read again from the list and encore goes
        // false, which ends the caller's loop.
        if (can.NumCabN > 1) {
            --can.NumCabN;
            can.SNX = float(std_.GetSectIdxNormeReel(can.NumCabN));
            r.encore = r.reduit = true;
        } else {
            can.SNX = float(std_.GetSectIdxNormeReel(std::max(1, can.NumCabN)));
            r.encore = r.reduit = false;
        }
    };
    if (neutreForce)
        can.NBCNX = int16_t(nbNeutreForce);
    const double theo = can.DtaCons2.vChoixSec(lcsNeutreTheo, std::max(0, std::min(nbPhase, 255))).Sec;
    if (!neutreForce) {
        can.NBCNX = int16_t(nbPhase);
        // The reduced section is a floor for single-core cable only; other cable goes on down
        // until the caller's check refuses a step or position 1 is reached.
        if (can.CabPol == UNIPOL && can.SNX <= reduite)
            return r;
        descend();
    } else if (can.NBCNX == nbPhase) {
        if (can.SNX <= reduite || can.SNX <= theo / 2)
            return r;
        descend();
    } else {
        const int nbN = can.NBCNX;
        const double theoN = nbN > 0 && nbN <= 255 ? can.DtaCons2.vChoixSec(lcsNeutreTheo, nbN).Sec : 0;
        // Example: with four phase conductors, two neutral ones and a theoretical 95 mm², an SNX
        // of 190 or more becomes the phase section.
        if (nbPhase == 2 * nbN && can.SNX >= 2 * theo) {
            can.SNX = float(sph);
            can.NumCabN = posPhase;
            r.reduit = true;
            return r;
        }
        if (nbN < nbPhase && theoN > 0 && coefExp > 0) {
            const int h = posPhase;
            // The tests above keep the base and coefExp positive. With sph 240, theoN 4, nbPhase 4
            // and coefExp 0.5 the threshold is 240 / 2^2 = 60, and the first larger standard
            // section is taken. The search starts at position 2 for h below 3 and at h / 4 + 2
            // otherwise, so at 4 when h is 8.
            const double seuil = sph / std::pow(2 * theoN / nbPhase, 1 / coefExp);
            const int count = std_.ListeSectReelNorme().size();
            for (int p = (h < 3 ? 1 : h / 4 + 1) + 1; p <= count; ++p) {
                const double l = std_.GetSectIdxNormeReel(p);
                if (l > seuil) {
                    can.SNX = float(l);
                    return r;
                }
            }
        }
        r.encore = r.reduit = false;
    }
    return r;
}

bool CalculSectionNeutreReduite(TProjectDocument& doc, TRecCir& rec, bool parPhase)
{
    TRecCan& can = doc.FRecCan;
    if (doc.FerCables &&
        IsSectionReduiteAutorisee(doc, rec.DataForc.NBCPH, rec.CtrlX1.ProtNeutre, rec.DataSais.TypRecepteur,
                                  rec.DataForc.SPH) &&
        VerifSectionNPE(doc, rec, rec.DataForc.NBCN, false, rec.DataForc.SN)) {
        const TStandardSections& std_ = doc.FerCables->Sections();
        if (can.NBCNX == 0)
            can.NBCNX = 1;
        if (parPhase)
            can.NumCab = std_.GetNumSectNorme(can.SPHX, rec.DataForc.NBCPHForce, false, {});
        can.NumCabN = can.NumCab;
        const int protBase = rec.DataSais.ProtBase;
        const bool disjoncteur = (protBase >= 1 && protBase <= 6) || protBase == 17;
        TReductionNeutre r;
        r.encore = true;
        bool verifie = true;
        // Whether the circuit holds the sections as they stand, copied since the
        // last change (a copy again would write the same values).
        bool copie = false;
        // Each step goes one position down the list: its length bounds the loop.
        for (int essai = 0; r.encore && verifie && can.NumCab > 0 && essai <= std_.ListeSectReelNorme().size();
             ++essai) {
            const float sn = can.SNX;
            const int16_t nbn = can.NBCNX;
            const int32_t numN = can.NumCabN;
            r = ReductionSectionNeutre(doc, can.NumCab, rec.DataForc.NBCNForce, can.NBCPHX, can.CoefExp,
                                       rec.DataForc.NBCN);
            // VerifNeutre reads the neutral's section and count from the circuit, so the step must
            // be copied before it is judged.
            CopieResultatsCable(doc, rec);
            copie = true;
            if ((r.encore && can.SNX != sn) || !disjoncteur) {
                // A step that passes is still refused unless the general option allows reduction
                // or ProtNeutre is 6. The three saved values then return together, so that
                // section, count and position agree.
                verifie = VerifNeutre(doc, rec, true, true) &&
                          (doc.FRecCan.IsOptGenNeRed || rec.CtrlX1.ProtNeutre == 6);
                copie = false;
                if (!verifie) {
                    can.SNX = sn;
                    can.NBCNX = nbn;
                    can.NumCabN = numN;
                    CopieResultatsCable(doc, rec);
                    copie = true;
                }
            }
        }
        if (!copie)
            CopieResultatsCable(doc, rec);
    } else if (parPhase && rec.DataSais.TypeHarmoniq < 3) {
        // Without a permitted reduction the neutral equals the phase, except from harmonic type 3
        // on, where it is left as it stands.
        can.SNX = rec.DataForc.SPH;
        can.NBCNX = rec.DataForc.NBCPH;
        CopieResultatsCable(doc, rec);
    }
    return rec.DataForc.SPH > rec.DataForc.SN;
}

} // namespace fer

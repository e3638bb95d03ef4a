/*
 * Sizes a circuit's conductors and leaves in its record the factors that later checks read.
 * doc.FRecCan is the working state and rec the circuit's own data; a trunking feeder first gets
 * its trunking, then the link is sized by all the criteria, then a solution may be taken from the
 * list. The unbalance factor, the theoretical section and the neutral's protection follow even
 * after a failed sizing, because they work on whatever conductors the record holds.
 * InitSectionsEtatCalcul goes the other way and loads the working state from the record.
 */
#include "sizing/section_sizing_step.h"

#include "calcrules/required_current.h"
#include "calcrules/theoretical_section.h"
#include "calcrules/trunking_impedances.h"
#include "calculation/calc_coefficients.h"
#include "calculation/small_routines.h"
#include "catalogues/cable_results.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "sizing/calc_errors.h"
#include "sizing/link_sizing.h"
#include "sizing/neutral_checks.h"
#include "sizing/section_choice_list.h"
#include "sizing/device_files_check.h"
#include "sizing/protection_checks.h"

#include <algorithm>

namespace fer {

namespace {

// The PEN is left out on purpose of this test and counted by AvecPE, so its section goes into SPEX
// and not into SNX.
bool AvecNeutre(TContenu c)
{
    return c == TContenu::tc3PNT || c == TContenu::tc3PN || c == TContenu::tcPNT || c == TContenu::tcPN;
}

bool AvecPE(TContenu c)
{
    return c == TContenu::tc3PT || c == TContenu::tc3PNT || c == TContenu::tcPNT || c == TContenu::tc3PPEN ||
           c == TContenu::tc2PT || c == TContenu::tc1PT;
}

// Reports the calculation error of the circuit once per sizing.
void SignaleErreur(TProjectDocument& doc, const TRecCir& rec, TErreursSignalees& deja)
{
    // Numbers above 255 are not reported here; 481, for instance, gets its own message in
    // ListeChoixSections.
    const int n = doc.FRecCan.IErrDon;
    if (n <= 0 || n > 255 || deja.test(size_t(n)))
        return;
    deja.set(size_t(n));
    MessageErreurCalcul(doc, n, rec);
}

} // namespace

bool DimensionneSectionsCir(TProjectDocument& doc, TRecCir& rec, bool& goOn, bool choix, uint8_t polesAvant,
                            bool& sectionsFixees, const std::bitset<256>& codes, const TChampPoles& poles,
                            TErreursSignalees& deja, int& idxKana)
{
    TRecCan& can = doc.FRecCan;
    can.IsSecMinRequises = false;
    idxKana = 0;
    sectionsFixees = true;
    // Read before the sizing can change the record, so that the list can preselect the count the
    // circuit came in with.
    const int nbPhInitial = rec.DataForc.NBCPH;
    if (goOn) {
        doc.FRecFer.ChoixAfaire = false;
        if (rec.DataSais.TypRecepteur == 7) {
            const TRecKan& kan = doc.FRecFer.Aval.Kan;
            const TContenu ck = kan.KanData.ContenuKan;
            if ((ck == TContenu::tcPNT || ck == TContenu::tcPN || ck == TContenu::tc2P || ck == TContenu::tc2PT) &&
                kan.KanData.TypDistrKan == 5) {
                // Such a trunking is refused before any choice: error 13 is set and reported by
                // the common exit below.
                goOn = false;
                can.IErrDon = 13;
            } else {
                bool ok = true;
                idxKana = PrepareChoixCana(doc, rec, ok);
                if (!ok || idxKana <= 0)
                    goOn = false;
            }
        } else {
            CalculRXKana(doc, 0, TImpedKan{});
        }
        if (goOn) {
            // Cleared for each sizing; otherwise an error already reported by an earlier run would
            // stay silent this time.
            deja.reset();
            can.TfSupTAdmUCCalcule = false;
            bool choixAFaire = false;
            uint8_t critere = 0;
            goOn = CalculSectionsLiaison(doc, rec, choixAFaire, deja, critere, 0, 0);
            doc.FRecFer.ChoixAfaire = choixAFaire;
            if (goOn) {
                // NumPoseCol counts from 1 and PoseCol from 0, so position 1 reads element 0; a
                // position outside the table leaves K52G as it was.
                const int pos = can.NumPoseCol;
                if (pos >= 1 && pos <= can.DtaCons2.nbTypPose)
                    rec.K52G = can.DtaCons2.PoseCol[size_t(pos - 1)].K52G;
                const QString crit = rec.DataResult.Critere.text();
                // The mark "!!" in the criterion triggers the warning, except when the text is
                // exactly criterion 2 with its mark.
                if (crit.contains(QStringLiteral("!!")) && crit != CodeCritere(2) + QStringLiteral("!!"))
                    doc.Warning(rec.DataSais.RepCir.text(),
                                QStringLiteral("Critère de calcul très défavorable !! (C55)"), 255, mtWarning);
                // The copy has to precede the list, which compares the phase count and section of
                // rec.DataForc with its limits.
                CopieResultatsCable(doc, rec);
                can.ChoixManu = false;
                if (rec.DataSais.TypRecepteur != 10 && rec.DataSais.Longueur != 0)
                    sectionsFixees = ListeChoixSections(doc, rec, choixAFaire, critere, nbPhInitial, choix);
                else
                    sectionsFixees = false;
            }
        }
        if (!goOn)
            SignaleErreur(doc, rec, deja);
    } else {
        SignaleErreur(doc, rec, deja);
    }

    // Copied again because the list may have changed the counts and sections in FRecCan; the lines
    // below read the final count.
    CopieResultatsCable(doc, rec);
    const int n = rec.DataForc.NBCPH;
    const double fs = n > 0 && n < TChoixSecTable::kColonnes ? can.DtaCons2.vChoixSec(lcsCourant, n).Fs : 0.0;
    // The factor of the current criterion for this count wins when it is positive. Otherwise an
    // earlier factor survives only if AvecCoefDes is set and the factor is not zero; in the other
    // cases it becomes 1, which is neutral in the product below.
    if (n > 0 && fs > 0)
        rec.DataHors.KDesequil = float(fs);
    else if (rec.DataHors.AvecCoefDes == 0 || rec.DataHors.KDesequil == 0)
        rec.DataHors.KDesequil = 1;
    VerifCoefSymetrie(doc, rec, n > 1);

    // The three factors multiply: 1 for KT, 0.84 for KN and 0.9 for KDesequil give 0.756.
    const double k = double(rec.DataSais.KT) * rec.DataSais.KN * rec.DataHors.KDesequil;
    TSectionTheoInput in = SectionTheoInputCir(doc, rec, std::max(n, 1), k, rec.CirConformite.I2Prot);
    // The calculation receives a pointer to this local and may change it; the value is written
    // back to the record afterwards.
    float sectionMin = rec.DataHors.SectionMin;
    in.sectionMin = &sectionMin;
    {
        // The theoretical section informs; it never replaces the sizing's own error.
        const int err = can.IErrDon;
        rec.DataResult.SINR_ = CalculSectionTheoIz(doc, in);
        if (err != 0)
            can.IErrDon = err;
    }
    rec.DataHors.SectionMin = sectionMin;

    // A forced neutral section can change what its protection must be, so the poles are checked
    // again. The neutral's overload current is recomputed only if the code really changed on a
    // three-phase circuit with neutral.
    if (rec.DataForc.SNForce && rec.CtrlX1.ModeChoixProtec != 3) {
        const uint8_t avant = rec.CtrlX1.ProtNeutre;
        rec.CtrlX1.ProtNeutre = uint8_t(VerifPolesProtection(doc, rec, poles, codes, polesAvant));
        const TContenu c = rec.DataSais.CabContenu;
        if (rec.CtrlX1.ProtNeutre != avant && (c == TContenu::tc3PNT || c == TContenu::tc3PN))
            rec.ConfHarmoV5.I2ProtNe = float(CalculISurchNeutre(doc, rec, rec.DataSais.TypeHarmoniq, can.CabPol == UNIPOL,
                                                                QStringLiteral("Ne")));
    }

    const float tol = doc.FOptCalc.OptCalcCab.TolInSurch;
    // The warning compares sections only: 50 chosen for a calculated 51.2 triggers it as soon as a
    // tolerance is set. The gap itself is not measured against the tolerance here.
    if (rec.IsCalcSI && goOn && can.IErrDon != 49 && IsCritere(2, rec.DataResult.Critere.text()) &&
        rec.DataSais.Longueur > 0 && tol != 0 && rec.DataResult.SINR_ > rec.DataForc.SPH)
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("Section de %1 choisie dans une tolérance de %2% inférieure à la section calculée "
                                   "(C86)")
                        .arg(QStringLiteral("phase"))
                        .arg(int(tol)),
                    286, mtWarning);
    return goOn;
}

void InitSectionsEtatCalcul(TProjectDocument& doc, TRecCir& rec)
{
    TRecCan& can = doc.FRecCan;
    // Without a cable catalogue this minimum is 0, so the record's section and SectionMin decide
    // alone.
    const double m = doc.FerCables ? doc.FerCables->SMinFileReel() : 0.0;
    const TCirResultForc& f = rec.DataForc;
    const float smin = rec.DataHors.SectionMin;
    can.NBCPHX = std::max<int16_t>(f.NBCPH, 1);
    can.SPHX = MaxDe3(f.SPH, smin, float(m));
    const TContenu c = rec.DataSais.CabContenu;
    if (AvecNeutre(c)) {
        can.NBCNX = std::max<int16_t>(f.NBCN, 1);
        can.SNX = MaxDe3(f.SN, smin, float(m));
    }
    if (AvecPE(c)) {
        can.NBCPEX = std::max<int16_t>(f.NBCPE, 1);
        const uint8_t ame = rec.DataSais.AmeCable;
        const TModePol mode = rec.DataSais.CabMode;
        const bool multi = mode == TModePol::Rien2 || mode == TModePol::MULTI || mode == TModePol::MIXTE;
        // The PE's floor depends on the cable: a multi-core one shares the catalogue minimum of
        // the phases, while a single-core one outside the V54 case takes the smallest section
        // found for its own type and core.
        if (((ame == 1 || ame == 2) && multi) || can.CabPol == MULTIPOL) {
            can.SPEX = MaxDe3(f.SPE, smin, float(m));
        } else if (doc.FerCables && doc.FerCables->IsCableV54()) {
            can.SPEX = std::max(f.SPE, smin);
        } else if (doc.FerCables) {
            const TSectionSel uni = doc.FerCables->SetASectUni(0, rec.DataSais.TypCable.text(), ame, false, false,
                                                               false, true);
            can.SPEX = MaxDe3(f.SPE, smin, float(uni.Sph));
        } else {
            can.SPEX = std::max(f.SPE, smin);
        }
    }
    CopieResultatsCable(doc, rec);
}

} // namespace fer

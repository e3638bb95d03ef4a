/*
 * Reconciles the neutral, PE and PEN of a circuit with its phases and judges forced sections.
 * VerifSectionPENForcee reads the circuit's DataForc, adjusts the matching fields of FRecCan and
 * copies them back with CopieResultatsCable, so that later tests see the new sections. Overload
 * checks and neutral sizing are reached through VerifServices, and an absent one is reported. The
 * other routines clear meaningless forcings, compare total sections and warn about the proximity
 * factor.
 */
#include "sizing/neutral_pen_checks.h"

#include "calcrules/earth_fault_kind.h"
#include "calcrules/theoretical_section.h"
#include "catalogues/cable_results.h"
#include "document/project_document.h"
#include "sizing/thermal_stress.h"
#include "sizing/verification_services.h"

namespace fer {

namespace {

bool TestSurchargeNeutre(TProjectDocument& doc, TRecCir& rec)
{
    const auto& f = VerifServices().SurchargeNeutre;
    if (!f) {
        ServiceAbsent(doc, rec, "la vérification du neutre en surcharge");
        return false;
    }
    return f(doc, rec);
}

} // namespace

// Totals are compared, not single sections: 2 x 95 = 190 against 1 x 150 gives true, and equal
// totals give false.
bool NeutreSuperieurPhase(const TRecCir& rec)
{
    return double(rec.DataForc.NBCPH) * rec.DataForc.SPH > double(rec.DataForc.NBCN) * rec.DataForc.SN;
}

void RazForcageNPE(TCirResultForc& forc, TContenu contenu)
{
    const bool sansNeutre = contenu == TContenu::tc3PT || contenu == TContenu::tc3P || contenu == TContenu::tc2P ||
                            contenu == TContenu::tc2PT || contenu == TContenu::tc1P || contenu == TContenu::tc1PT;
    // A count of zero clears the forcing too, so no flag stays set on an empty neutral. PEN
    // contents keep their neutral entries.
    if (forc.NBCN == 0 || sansNeutre) {
        forc.NBCNForce = false;
        forc.NBCN = 0;
        forc.SNForce = false;
        forc.SN = 0;
    }
    const bool pe = contenu == TContenu::tc3PT || contenu == TContenu::tc3PNT || contenu == TContenu::tcPNT ||
                    contenu == TContenu::tc3PPEN || contenu == TContenu::tc2PT || contenu == TContenu::tc1PT;
    if (!(forc.NBCPE != 0 && pe)) {
        forc.NBCPEForce = false;
        forc.NBCPE = 0;
        forc.SPEForce = false;
        forc.SPE = 0;
    }
}

bool VerifSectionPENForcee(TProjectDocument& doc, TRecCir& rec, bool skipNeutral, bool verdict,
                           TErreursSignalees& deja)
{
    TRecCan& can = doc.FRecCan;
    TCirResultForc& f = rec.DataForc;
    bool e = true;
    bool res = verdict;
    if (!skipNeutral) {
        if (can.NPresent || can.PENPresent) {
            if (f.SNForce) {
                // The PEN is tested with the phases' overload current, so I2ProtNe is replaced for
                // that test and put back before the neutral's own test, which needs the neutral
                // current.
                const bool savedPEN = can.CondPENReduit;
                const float savedI2 = rec.ConfHarmoV5.I2ProtNe;
                rec.ConfHarmoV5.I2ProtNe = rec.CirConformite.I2Prot;
                if (can.PENPresent) {
                    f.NBCN = f.NBCPE;
                    f.SN = f.SPE;
                    e = TestSurchargeNeutre(doc, rec);
                }
                can.CondPENReduit = savedPEN;
                rec.ConfHarmoV5.I2ProtNe = savedI2;
                res = TestSurchargeNeutre(doc, rec);
                if (res && rec.IsCalcCC)
                    res = EtatContrainteThermique(doc, rec, f.NBCN, TypeProtDefaut(doc, rec), kConducteurNeutre, f.SN) ==
                          kContrainteOk;
                if (rec.DataSais.Longueur > 0 && (!res || !e)) {
                    can.IErrDon = 48;
                    deja.set(48);
                    doc.Warning(rec.DataSais.RepCir.text(),
                                QStringLiteral("La section forcée du neutre est trop faible (C48)"), 248, mtError);
                }
            } else {
                bool dimensionnant = true;
                if (const auto& nd = VerifServices().NeutreDimensionnant)
                    dimensionnant = nd(doc, rec);
                else
                    ServiceAbsent(doc, rec, "le dimensionnement du neutre");
                // The phase values are taken over when the neutral does not govern or is thinner
                // in total, and are copied into the circuit before DimensionneNeutre runs on it.
                // With the first service absent, the neutral counts as governing.
                if (!dimensionnant || NeutreSuperieurPhase(rec)) {
                    can.SNX = f.SPH;
                    can.NumCabN = can.NumCab;
                    can.NBCNX = f.NBCPH;
                }
                CopieResultatsCable(doc, rec);
                if (const auto& dn = VerifServices().DimensionneNeutre)
                    dn(doc, rec);
                else
                    ServiceAbsent(doc, rec, "le dimensionnement du neutre");
                e = true;
                res = verdict;
            }
            if (can.PENPresent) {
                // The larger total fills both slots, together with its catalogue position: a PE of
                // 1 x 50 against a neutral of 1 x 35 gives a neutral of 50. On a tie the neutral's
                // values are used.
                if (double(f.NBCPE) * f.SPE > double(f.NBCN) * f.SN) {
                    can.SNX = f.SPE;
                    can.NumCabN = can.NumCabPE;
                    can.NBCNX = f.NBCPE;
                } else {
                    can.SPEX = f.SN;
                    can.NumCabPE = can.NumCabN;
                    can.NBCPEX = f.NBCN;
                }
            }
        } else {
            can.SNX = 0;
            can.NBCNX = 0;
        }
    }
    // Comes after the comparison above so that a forced PE wins over it, and applies even when the
    // neutral part is skipped.
    if (can.PENPresent && (f.NBCPEForce || f.SPEForce)) {
        can.SNX = f.SPE;
        can.NumCabN = can.NumCabPE;
        can.NBCNX = f.NBCPE;
    }
    CopieResultatsCable(doc, rec);
    if (can.PENPresent) {
        f.NBCN = f.NBCPE;
        f.SN = f.SPE;
        // Calculated once the circuit holds the final sections, because the return below depends
        // on it.
        can.CondPENReduit = IsSectionNeutreInsuffisante(doc, rec, rec.DataHors.KDesequil);
        if (verdict) {
            const int code = can.DefVar.CODE_NORME;
            const float minimum = rec.DataSais.AmeCable == 1 ? 10.0f : 16.0f;
            // Example: with code 1 and AmeCable 1, a PEN of 6 mm² is under 10 and sets code 48;
            // the message is left out if 48 was already reported.
            if ((code == 1 || code == 2 || code == 13) && f.SPE < minimum) {
                can.IErrDon = 48;
                if (!deja.test(48)) {
                    deja.set(48);
                    doc.Warning(rec.DataSais.RepCir.text(),
                                QStringLiteral("La section forcée du PEN est inférieure à la section minimal exigée "
                                               "par la norme."),
                                248, mtError);
                }
            } else if (e && can.CondPENReduit) {
                can.VerifPENSurch = false;
                return true;
            }
        }
    } else if (can.NPresent) {
        can.CondNReduit = NeutreSuperieurPhase(rec);
    }
    return res;
}

void VerifCoefProximite(TProjectDocument& doc, const TRecCir& rec)
{
    const int n = rec.DataForc.NBCPH;
    if (n <= 1 || rec.DataSais.Longueur <= 0 ||
        rec.DataSais.Pose.text().trimmed().compare(QStringLiteral("13"), Qt::CaseInsensitive) != 0)
        return;
    float reference;
    switch (n) {
    case 2: reference = 0.88f; break;
    case 3: reference = 0.82f; break;
    case 4: reference = 0.77f; break;
    case 5: reference = 0.75f; break;
    case 6:
    case 7: reference = 0.73f; break;
    default: reference = doc.FRecCan.KnParDef; break;
    }
    // Example: three conductors per phase have a reference of 0.82, so a KN of 0.85 warns and 0.80
    // does not. Only a message results; KN and IErrDon stay unchanged.
    if (rec.DataSais.KN > reference)
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("Contrôler le coef. de proximité (KN) en tenant compte du Nb. de cond./Phase (C87)"),
                    287, mtWarning);
}

} // namespace fer

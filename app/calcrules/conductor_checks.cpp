/*
 * Decides whether a neutral or PE may be thinner than the phases, and whether a receiver
 * withstands the energy its fuse lets through. The section tests read the calculation record, the
 * circuit and the catalogue, and only return an answer or warn. VerifI2tRecepteur writes its
 * result into the circuit, taking the energy or time from the readers held by LectureI2t; a reader
 * not assigned before it runs makes the energy unknown.
 */
#include "calcrules/conductor_checks.h"

#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "helpers/protection_kinds.h"
#include "records/rec_cir.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

bool CodeVdeOuReference(int c) { return c == 'v' || c == 122 || c == 123; }

} // namespace

// The first failed rule decides; in either rule a section up to 0.001 counts as absent.
bool VerifSectionNPE(TProjectDocument& doc, const TRecCir& rec, int /*nbCond: sections only count*/, bool report,
                     double section)
{
    const TRecCan& can = doc.FRecCan;
    const double sph = rec.DataForc.SPH;
    bool ok = true;
    if (can.DefVar.NrmFrequence != 0 && can.DefVar.IsC15100France && doc.FerCables) {
        const bool alu = rec.DataSais.AmeCable == 2 || rec.DataSais.AmeCable == 4;
        const double seuil =
            doc.FerCables->Constante(alu ? TFerCables::cteSMinRedAl : TFerCables::cteSMinRedCu);
        // Up to the threshold the conductor must match the phase. With a threshold of 16, phase 10
        // and section 6 fail, while phase 25 and section 16 pass.
        if (sph <= seuil + 1e-6 && section > 0.001 && sph > section + 1e-6)
            ok = false;
    }
    // This rule tests the circuit's own SN, not the section argument, and only when the phase
    // section was forced.
    const double sn = rec.DataForc.SN;
    if (ok && CodeVdeOuReference(can.DefVar.CODE_NORME) && can.CabPol == UNIPOL && rec.DataForc.SPHForce &&
        sn > 0.001 && sn < sph - 1e-6)
        ok = false;
    if (!ok && report)
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("La section du neutre et/ou du PE ne peut pas être inférieure à celle des phases."),
                    0, mtWarning);
    return ok;
}

// All conditions must hold: an accepted neutral protection code, an accepted device, few enough
// parallel conductors, and a phase at or above the catalogue threshold. Without the catalogue the
// answer is no, whereas VerifSectionNPE then skips its catalogue rule.
bool IsSectionReduiteAutorisee(const TProjectDocument& doc, int nbCond, int protNeutre, int typRecepteur,
                               double sectionPhase)
{
    if (!(protNeutre == 0 || protNeutre == 2 || protNeutre == 4 || protNeutre == 7 || protNeutre >= 10))
        return false;
    const TRecCan& can = doc.FRecCan;
    const uint8_t fictive = can.ProtFictiveCir;
    const bool protectionAdmise = (fictive != 7 && fictive != 19 && fictive != 20) || typRecepteur == 6 ||
                                  can.DefVar.IsDemiNeAutorSansDecl;
    if (!protectionAdmise || !doc.FerCables || nbCond > can.MaxCondParalManu)
        return false;
    const double seuil = doc.FerCables->Sections().GetSecRedNormeReel(sectionPhase, false);
    return sectionPhase >= seuil - 1e-6;
}

TLectureI2t& LectureI2t()
{
    static TLectureI2t readers;
    return readers;
}

void VerifI2tRecepteur(TProjectDocument& doc, TRecCir& rec)
{
    const TRecCan& can = doc.FRecCan;
    TLectureI2t& lecture = LectureI2t();
    if (can.ProtFictiveCir < 18 || can.ProtFictiveCir > 20) {
        // A breaker with an I²t curve keeps the receiver's value under these standards.
        const bool garde = CodeVdeOuReference(can.DefVar.CODE_NORME) && IsBreakerKind(rec.DataSais.ProtBase) &&
                           !(lecture.AvecCourbeI2t && lecture.AvecCourbeI2t(doc, rec));
        if (!garde)
            rec.I2tAdm = 0;
        return;
    }
    // Cleared before the returns below, so no mark from an earlier run survives when there is
    // nothing to compare.
    rec.I2tLimAval = 0;
    rec.I2tURSupI2tRec = false;
    const uint8_t kind = rec.DataSais.TypRecepteur;
    double adm = rec.I2tAdm;
    const uint8_t avalType = doc.FRecFer.Aval.recordType();
    // A board fed by the circuit also limits the energy: the smaller non-zero value wins, so 50000
    // and 30000 give 30000, as do 0 and 30000.
    if ((kind == 6 || kind == 9) && (avalType == 26 || avalType == 28)) {
        const double aval = doc.FRecFer.Aval.Tab.I2tAdm;
        if (!(adm > 1e-6))
            adm = aval;
        else if (aval > 1e-6)
            adm = std::min(adm, aval);
    }
    if (!(adm > 1e-6) || !std::isfinite(adm))
        return;
    const QString rep = rec.DataSais.RepCir.text();
    const double courant = double(rec.DataResult.ICCMaxAv) * 1000;
    const bool limitation = doc.FOptCalc.OptCalcProt.LimitationFus;
    double i2t = 0;
    bool connu = false;
    if (limitation) {
        connu = lecture.I2tCourbe && lecture.I2tCourbe(doc, rec, courant, i2t);
    } else {
        double t = 0;
        connu = lecture.TempsCoupure && lecture.TempsCoupure(doc, rec, courant, t) && t > 0;
        // Energy at constant current: 2000 A for 0.1 s is 400000 A²s.
        i2t = courant * courant * t;
        doc.Warning(rep,
                    QStringLiteral("Pour une vérification optimum de la tenue I²t de l'équipement, l'option de calcul "
                                   "\"Prise en compte de la limitation fusible\" doit être cochée."),
                    0, mtWarning);
    }
    // Kind 6 is warned about but not marked, here and in the comparison below.
    if (!connu || !std::isfinite(i2t) || i2t <= 0) {
        // Without a let-through energy the receiver is not shown to withstand the fault.
        if (kind != 6)
            rec.I2tURSupI2tRec = true;
        doc.Warning(rep,
                    QStringLiteral("L'I²t laissé passé par la protection est inconnu : l'I²t admissible du récepteur "
                                   "(%1 A²s) n'a pas pu être vérifié.")
                        .arg(adm, 0, 'f', 1),
                    0, mtWarning);
        return;
    }
    // With 100000 A²s let through, an admissible 110000 is still reported, since 120000 is needed.
    if (adm < 1.2 * i2t) {
        if (kind != 6)
            rec.I2tURSupI2tRec = true;
        doc.Warning(rep,
                    QStringLiteral("L'I²t laissé passé par la protection (%1 A²s) est supérieure à l'I²t admissible du "
                                   "récepteur (%2 A²s)")
                        .arg(i2t, 0, 'f', 1)
                        .arg(adm, 0, 'f', 1),
                    0, mtWarning);
    }
}

} // namespace fer

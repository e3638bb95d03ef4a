/*
 * Posts the messages for a circuit whose conductor checks are partly left out, choosing them from
 * its style, its overload protection position and the flags telling which calculations ran.
 * Overload messages come first, then those for voltage drop, indirect contact and short circuit.
 * The thermal position check is called once on each path, either within the style 2 branch or at
 * the end.
 */
#include "sizing/criteria_notices.h"

#include "document/project_document.h"
#include "records/rec_cir.h"
#include "sizing/upstream_conditions.h"

namespace fer {

namespace {

// A busbar-trunking feeder.
constexpr uint8_t kRecepteurJdB = 10;
// Overload protection placed downstream, and placed in the drive.
constexpr uint8_t kThermiqueAval = 3;
constexpr uint8_t kThermiqueVariateur = 5;

bool ProtectionDeBase(uint8_t base) { return (base >= 1 && base <= 10) || (base >= 16 && base <= 20); }

} // namespace

void WarnCircuitHorsAvisTechnique(TProjectDocument& doc, TRecCir& rec)
{
    const QString mark = rec.DataSais.RepCir.text();
    const QString hat =
        QStringLiteral("Hors Avis Technique: Dimensionnement et vérification des conducteurs pour %1 non effectués");
    const auto info = [&](const QString& text) { doc.Warning(mark, text, 0, mtInformation); };
    const bool jdb = rec.DataSais.TypRecepteur == kRecepteurJdB;
    bool positionVue = false;

    // Tested before the busbar exclusion, so a busbar feeder of this style gets this message too.
    if (rec.StyleSpec == 1 && rec.PosThermique == kThermiqueAval) {
        // A drive style protected downstream in its drive.
        info(QStringLiteral("La protection contre les surcharges est assurée par le variateur."));
    } else if (!jdb) {
        if (!rec.IsCalcSI)
            doc.Warning(mark, hat.arg(QStringLiteral("Surcharges")), 0, mtWarning);
        if (rec.StyleSpec == 2) {
            // Stays false for downstream protection, even when CirVariateur is set; the drive
            // messages then depend on the base device alone.
            bool parVariateur = false;
            if (rec.PosThermique == kThermiqueAval) {
                VerifPosThermique(doc, rec, 0);
                positionVue = true;
            } else {
                parVariateur = rec.CirVariateur || rec.PosThermique == kThermiqueVariateur;
            }
            if (rec.IsCalcSI && rec.PosThermique == kThermiqueVariateur)
                info(QStringLiteral("La protection contre les surcharges est assurée par le variateur."));
            // A base code outside 1 to 10 and 16 to 20 counts like a drive here: 12 brings these
            // messages, 18 doesn't unless a drive protects the circuit.
            if (parVariateur || !ProtectionDeBase(rec.DataSais.ProtBase)) {
                if (!rec.IsCalcCI)
                    info(QStringLiteral("La protection contre les contacts indirects est assurée par le variateur."));
                if (!rec.IsCalcCC)
                    info(QStringLiteral("La protection contre court-circuits est assurée par le variateur."));
            }
            doc.Warning(mark,
                        rec.DataForc.SPHForce
                            ? QStringLiteral("Le choix de la section forcée du câble doit être fait suivant les "
                                             "spécifications du fabricant.")
                            : QStringLiteral("Le choix de la section du câble, prédimensionné suivant Iz ≥ Ib et ΔU, "
                                             "doit être fait suivant les spécifications du fabricant."),
                        0, mtError);
        }
    }
    // Tested again, outside the chain above, so that style 1 circuits protected downstream also
    // get these three warnings; they skip only the overload one.
    if (!jdb) {
        if (!rec.IsCalcDU)
            doc.Warning(mark, hat.arg(QStringLiteral("Chute de tension")), 0, mtWarning);
        if (!rec.IsCalcCI)
            doc.Warning(mark, hat.arg(QStringLiteral("Contacts indirects")), 0, mtWarning);
        if (!rec.IsCalcCC)
            doc.Warning(mark, hat.arg(QStringLiteral("Courts-circuits")), 0, mtWarning);
    }
    // Busbar feeders reach this call as well, though they skip the calculation warnings.
    if (!positionVue)
        VerifPosThermique(doc, rec, 0);
}

} // namespace fer

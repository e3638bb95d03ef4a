/*
 * Runs the circuit notices on a fresh motor record for each row of a table and compares the
 * messages, in order, with the expected ones. The expected lists are put together from shared
 * constants and from Hat, which inserts the criterion's name. What the routine reports lands in
 * shown, and Notices filters that list and empties it, so it can be read once per run.
 */
#include "verification_fixture.h"

#include "sizing/criteria_notices.h"

namespace fer::veriftest {
namespace {

// Only the notices of the criteria and of the drive; the overload position
// notices have their own tests.
class CriteriaNotices : public VerificationFixture {
protected:
    // Keeps the order of display, so comparing lists checks the sequence as well as the wording. A
    // message with none of the three fragments is dropped without failing anything, and a second
    // call returns an empty list until new messages arrive.
    QStringList Notices()
    {
        QStringList kept;
        for (const QString& s : shown)
            if (s.contains(QStringLiteral("Hors Avis Technique")) || s.contains(QStringLiteral("variateur.")) ||
                s.contains(QStringLiteral("spécifications du fabricant")))
                kept << s;
        shown.clear();
        return kept;
    }
};

QString Hat(const char* criterion)
{
    return QStringLiteral("Hors Avis Technique: Dimensionnement et vérification des conducteurs pour %1 non effectués")
        .arg(QString::fromUtf8(criterion));
}

const QString kSurchargesVariateur = QStringLiteral("La protection contre les surcharges est assurée par le variateur.");
const QString kContactsVariateur =
    QStringLiteral("La protection contre les contacts indirects est assurée par le variateur.");
const QString kCourtCircuitVariateur = QStringLiteral("La protection contre court-circuits est assurée par le variateur.");
// The adjacent pieces join into one text, and the fragment that Notices looks for spans the split.
// Without the space after "spécifications" the filter would drop this message.
const QString kSectionFabricant = QStringLiteral(
    "Le choix de la section du câble, prédimensionné suivant Iz ≥ Ib et ΔU, doit être fait suivant les spécifications "
    "du fabricant.");
const QString kSectionForceeFabricant =
    QStringLiteral("Le choix de la section forcée du câble doit être fait suivant les spécifications du fabricant.");

TEST_F(CriteriaNotices, EachCriterionOffIsNoticedAndADriveSaysWhatItProtects)
{
    struct Case {
        const char* what;
        uint8_t style, pos, receiver, base;
        bool ownDrive, sphForced, si, du, ci, cc;
        QStringList notices;
    };
    // Rows are filled by position, so a new field in Case must be added to the rows at the same
    // place. The fourth row has si off like the second, but with style 1 and position 3 the
    // drive's overload notice replaces Hat("Surcharges"), while cc off still gives
    // Hat("Courts-circuits"). With style 2, a forced section swaps the manufacturer notice for its
    // forced wording.
    const Case cases[] = {
        {"all on", 0, 1, 1, 1, false, false, true, true, true, true, {}},
        {"overloads and voltage drop off, in the order of the criteria", 0, 1, 1, 1, false, false, false, false, true,
         true, {Hat("Surcharges"), Hat("Chute de tension")}},
        {"a busbar feeder says nothing of its criteria", 0, 1, 10, 1, false, false, false, false, false, false, {}},
        {"a drive style protected in its drive downstream", 1, 3, 1, 1, false, false, false, true, true, false,
         {kSurchargesVariateur, Hat("Courts-circuits")}},
        {"a drive-fed circuit protected by the drive", 2, 5, 1, 1, false, false, true, true, false, false,
         {kSurchargesVariateur, kContactsVariateur, kCourtCircuitVariateur, kSectionFabricant,
          Hat("Contacts indirects"), Hat("Courts-circuits")}},
        {"a drive-fed circuit with its own protection and a forced section", 2, 1, 1, 1, false, true, true, true, false,
         true, {kSectionForceeFabricant, Hat("Contacts indirects")}},
        {"a drive-fed circuit with its own drive", 2, 1, 1, 1, true, false, true, true, true, false,
         {kCourtCircuitVariateur, kSectionFabricant, Hat("Courts-circuits")}},
        {"a drive-fed circuit whose device is not a base protection", 2, 1, 1, 12, false, false, true, true, false,
         true, {kContactsVariateur, kSectionFabricant, Hat("Contacts indirects")}},
    };
    for (const Case& c : cases) {
        // A new record per row keeps the flags of one case out of the next.
        TRecCir rec = Motor(16);
        rec.StyleSpec = c.style;
        rec.PosThermique = c.pos;
        rec.DataSais.TypRecepteur = c.receiver;
        rec.DataSais.ProtBase = c.base;
        rec.CirVariateur = c.ownDrive;
        rec.DataForc.SPHForce = c.sphForced;
        rec.IsCalcSI = c.si;
        rec.IsCalcDU = c.du;
        rec.IsCalcCI = c.ci;
        rec.IsCalcCC = c.cc;
        shown.clear();
        WarnCircuitHorsAvisTechnique(*window, rec);
        EXPECT_EQ(Notices(), c.notices) << c.what;
        // The notices must not alter the record's position: the row that starts with 5 must still
        // hold 5 after the call.
        EXPECT_EQ(rec.PosThermique, c.pos) << c.what;
    }
}

} // namespace
} // namespace fer::veriftest

/*
 * Follows the supply tree above a circuit or distribution to find a UPS or a drive, compares
 * voltage and tolerances with what feeds the circuit, and words the messages about its overload
 * protection. The path walk alternates between a distribution and the circuit feeding it, through
 * the document's indexes, until no feeder is left. The voltage, tolerance and message functions
 * read the upstream data and norm settings held in the document instead, so these must already be
 * those of the circuit in hand. Messages go to the calculation log or, from one function and on
 * request, to a message box.
 */
#include "sizing/upstream_conditions.h"

#include "calcrules/overload_position.h"
#include "calculation/c_amont.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "protection/magnetic_tolerances.h"
#include "sizing/verification_services.h"

#include <QSet>
#include <cmath>

namespace fer {

namespace {

// The flag comes from the board's stored record, not from its index entry; a board whose record
// cannot be read counts as holding no UPS.
bool BoardHoldsUps(TProjectDocument& doc, const QString& name)
{
    TTRec rec{};
    if (!doc.LitTabKan(name, rec))
        return false;
    return rec.Tab.HorsData.ASI_Oui;
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

} // namespace

// Each turn tests one distribution, finds its feeder circuit, then moves to the distribution that
// circuit hangs on. With T2 fed by C5 and C5 fed from T1, the turns look at T2, then T1. Boards
// are searched first, so a mark found in both lists is treated as a board.
bool SansASIAmontChemin(TProjectDocument& doc, QString& name, int path)
{
    QSet<QString> met;
    for (;;) {
        const QString key = name.toUpper();
        // Marks are compared in upper case, so "t1" and "T1" are one distribution. Without this
        // set, two boards feeding each other would keep the walk going for ever.
        if (met.contains(key))
            return false; // a distribution met twice: the path loops
        met.insert(key);
        TIdx* idx = nullptr;
        QString feeder;
        bool board = false;
        if (doc.TableauxItems().Dic().TryGetIdx(name, idx) && idx) {
            board = true;
            if (BoardHoldsUps(doc, name))
                return false;
            const uint8_t mode = idx->Distrib.ModeSecTab;
            // Supply mode 1 has the normal feeder, 3 the backup one, 2 both. A board without the
            // feeder of the requested path leaves `feeder` empty, which ends the walk further
            // down: path 3 on a mode 1 board stops there.
            if (path == 1 && (mode == 1 || mode == 2))
                feeder = idx->Distrib.AmontN.text();
            else if (path == 3 && (mode == 2 || mode == 3))
                feeder = idx->Distrib.AmontS.text();
        } else if (doc.KanaPrefsItems().Dic().TryGetIdx(name, idx) && idx) {
            // This kind of distribution has a single feeder, followed on either path.
            feeder = idx->Distrib.AmontN.text();
        } else {
            return true; // a supply is reached
        }
        TIdx* cir = nullptr;
        // A path that breaks off, for want of a feeder or because its circuit is not in the index,
        // counts as free of a UPS, like one that reaches its supply.
        if (feeder.isEmpty() || !doc.Circuits().Dic().TryGetIdx(feeder, cir) || !cir)
            return !(board && BoardHoldsUps(doc, name));
        // Overwrites the caller's string; a caller that still needs the starting name must pass a
        // copy.
        name = cir->Cir.TabAmont.text();
    }
}

bool SansASIAmont(TProjectDocument& doc, bool ownUps, uint8_t mode, const QString& name)
{
    if (ownUps)
        return true;
    if (mode < 1 || mode > 3)
        return true;
    bool result = true;
    // With mode 2 both paths must be free: the second is walked only if the first one was. Each
    // walk gets its own copy of the name since it moves it upstream. A mode outside 1 to 3 has
    // already answered true.
    if (mode == 1 || mode == 2) {
        QString n = name;
        result = SansASIAmontChemin(doc, n, 1);
    }
    if (result && (mode == 2 || mode == 3)) {
        QString n = name;
        result = SansASIAmontChemin(doc, n, 3);
    }
    return result;
}

// The comparison is strict: with an a.c. network and code 1, 50 V gives false and 51 V true. Under
// a norm code outside 81–199 and 221–255 the voltage is not looked at and the answer is true.
// Without upstream data the voltage is taken as 0, which exceeds no limit.
bool IsTensionSupUL(const TProjectDocument& doc, uint8_t ulCode)
{
    const int code = doc.FRecCan.DefVar.CODE_NORME;
    if (!(InRange(code, 81, 199) || InRange(code, 221, 255)))
        return true;
    const int u = doc.Amont() ? doc.Amont()->FData.UnCir : 0;
    // A frequency of 0 means d.c. A limit code of the other current type, such as code 1 on a d.c.
    // network, falls through to true.
    if (doc.FRecCan.DefVar.NrmFrequence != 0) {
        if (ulCode == 1)
            return u > 50;
        if (ulCode == 2)
            return u > 25;
        return true;
    }
    if (ulCode == 3)
        return u > 120;
    if (ulCode == 4)
        return u > 60;
    return true;
}

// The circuit's own drive comes first; the list is searched only when the upstream data say a
// drive feeds it directly. `du` is left untouched whenever the answer is false.
bool GetDUVariatAmont(TProjectDocument& doc, const TRecCir& rec, float& du)
{
    if (rec.CirVariateur && rec.StyleSpec == 2) {
        du = rec.DUVariat;
        return true;
    }
    if (!doc.Amont() || !doc.Amont()->FData.IsVariatDirecAmontA)
        return false;
    const QString tab = rec.DataSais.TabAmont.text();
    const QString jdb = rec.DataSais.JdbAmont.text();
    TListCircuits& list = doc.Circuits();
    for (int i = 1; i <= list.Count(); ++i) {
        const TIdx* idx = list.GetIdx(i);
        if (!idx || idx->Recept != 10)
            continue;
        // The board mark is compared without regard to case, the JdBAval text exactly. The first
        // match decides: if its record cannot be read, the search stops with false.
        if (idx->Cir.TabAmont.text().compare(tab, Qt::CaseInsensitive) != 0 || idx->Cir.JdBAval.text() != jdb)
            continue;
        TRecCir drive{};
        if (!doc.LitCir(i, drive))
            return false;
        du = drive.DUVariat;
        return true;
    }
    return false;
}

// The order of the tests is the rule: tc3PPEN gives way to the other supply, then contents with
// three phases and neutral win over those with one phase and neutral, and these over two phases.
// So tc3PN with tc2P gives tc3PNT, and tcPN with tc2P gives tcPNT. A pair that no test catches
// keeps the normal supply's contents.
TContenu FusionContenuSources(TContenu normal, TContenu backup)
{
    if (normal == backup)
        return normal;
    if (normal == TContenu::tc3PPEN)
        return backup;
    if (backup == TContenu::tc3PPEN)
        return normal;
    const auto either = [&](TContenu a, TContenu b) { return normal == a || normal == b || backup == a || backup == b; };
    if (either(TContenu::tc3PNT, TContenu::tc3PN))
        return TContenu::tc3PNT;
    if (either(TContenu::tcPNT, TContenu::tcPN))
        return TContenu::tcPNT;
    if (either(TContenu::tc2P, TContenu::tc2PT))
        return TContenu::tc2PT;
    return normal;
}

// The upstream threshold may lie p % below its setting, hence the division by (100 − p). With p =
// 20 and c = 1.2 the ratio is 1.2 × 100 / 80 = 1.5. A p of 100 or more would make the divisor zero
// or negative, so it gives 1, as do values that are not finite.
double RapportTolMag(const TProjectDocument& doc, int kind, double settingTol, double settingCoef)
{
    const int upstream = doc.Amont() ? doc.Amont()->FData.ProtA : 15;
    const double p = GetTolMagPercent(doc.FRecCan.DefVar, settingTol, upstream);
    const double c = GetCoefTolMag(doc.FRecCan.DefVar, settingCoef, kind);
    if (!std::isfinite(p) || !std::isfinite(c) || p >= 100)
        return 1;
    return c * 100 / (100 - p);
}

void VerifSurchargeVariateur(TProjectDocument& doc, const TRecCir& rec)
{
    if (!rec.IsCalcSI)
        return;
    const uint8_t pos = rec.PosThermique;
    // The two cases need different positions, so at most one is true.
    const bool parVariateur = pos == 5 && (rec.StyleSpec == 2 || rec.CirVariateur);
    const bool enAval = pos == 3 && rec.StyleSpec == 1;
    if (parVariateur || enAval)
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("La protection contre les surcharges est assurée par le variateur."), 0,
                    mtInformation);
}

void VerifPosThermique(TProjectDocument& doc, TRecCir& rec, int mode)
{
    // The record is handed to other functions that may write to it, so the position is kept here
    // and put back on the last line. An early return added in between would skip that.
    const uint8_t savedPos = rec.PosThermique;
    const QString mark = rec.DataSais.RepCir.text();
    const QString verb = mode == 0 ? QStringLiteral("est") : QStringLiteral("sera");
    const uint8_t base = rec.DataSais.ProtBase;
    // Positions 2 and 5 are reported only for these base device codes; 17 is not among them.
    const bool baseSans = base == 0 || InRange(base, 10, 16) || base == 18;
    const bool ar = doc.FRecCan.ProtFictiveCir == 18;
    const auto say = [&](const QString& text, TMsgDlgType type) {
        if (mode == 0)
            doc.Warning(mark, text, 0, type);
        else
            MessageDlgEx(text, type, mbOK, 0, doc.HostWidget());
    };
    // Only for a circuit protection of code 18 (aR fuse), and to the log even when the main
    // message went to a box. The current is shown as a whole number: 412.6 reads 413.
    const auto adviceAR = [&](const QString& advice) {
        if (!ar)
            return;
        const QString text = QStringLiteral("Les caractéristiques temps-courant du fusible aR ne lui permettent pas "
                                            "de s'auto-protéger en dessous de %1 A.\rS'il y a risque de surintensité "
                                            "sur le circuit, %2.")
                                 .arg(QString::number(std::round(doc.FRecCan.IMinAdmUR), 'f', 0), advice);
        doc.Warning(mark, text, 0, mtInformation);
    };
    const QString coordonnee = QStringLiteral("vérifier que la protection contre les surcharges est coordonnée avec le fusible");
    const QString prevoir = QStringLiteral("prévoir une protection contre les surcharges coordonnée avec le fusible");
    const auto thermique = [&](const QString& place) {
        return QStringLiteral("La protection contre les surcharges %1 assurée par la protection thermique en %2")
            .arg(verb, place);
    };

    const uint8_t pos = rec.PosThermique;
    if (pos == 2 && baseSans && ChercheProtSurchargeAmont(doc, rec, false, false)) {
        say(thermique(QStringLiteral("Amont")), mtWarning);
        if (mode == 0)
            adviceAR(coordonnee);
    } else if (pos == 3) {
        if (rec.StyleSpec != 1) {
            // Stays at 0 when the service is absent, so the messages about the "Consommation"
            // field then follow the report of the absence.
            double i = 0;
            if (const auto& f = VerifServices().IzRequisAval)
                i = f(doc, rec, false);
            else
                ServiceAbsent(doc, rec, "le courant de la protection aval");
            if (i > 0)
                say(thermique(QStringLiteral("Aval")), mtWarning);
            else if (mode == 0)
                say(QStringLiteral("Le circuit %1 \r\ndimensionné aux surcharges avec le In (I2 si gG) ou Irth de la "
                                   "protection en aval saisi dans le champ \"Consommation\" du circuit.")
                        .arg(verb),
                    mtWarning);
            else
                say(QStringLiteral("Si la protection en aval n'est pas définie par Pravelo, entrer In (I2 si gG) ou "
                                   "Irth de cette protection dans le champ \"Consommation\" du circuit."),
                    mtWarning);
            adviceAR(coordonnee);
        }
    } else if (pos == 5 && baseSans) {
        const QString place =
            (rec.StyleSpec == 1 || rec.CirVariateur) ? QStringLiteral("Aval") : QStringLiteral("Amont");
        const QString text = QStringLiteral("La protection contre les surcharges %1 assurée par le variateur en %2")
                                 .arg(verb, place);
        // The box names the drive in every case, the log only for style 1; for the other drive
        // circuits VerifSurchargeVariateur writes the log notice.
        if (mode == 0) {
            if (rec.StyleSpec == 1)
                say(text, mtWarning);
            adviceAR(prevoir);
        } else {
            say(text, mtWarning);
        }
    } else if (pos == 4 && rec.IsCalcSI) {
        QString text;
        const TDefVarSi& norme = doc.FRecCan.DefVar;
        if (norme.IsC15100France) {
            const TTRec& amont = doc.FRecFer.Amont;
            // The neutral code sits in a different part of the upstream record depending on
            // whether it is a trunking (27) or a board. Codes 1 and 4 lead to § 433.4, the others
            // to § 433.3.
            const uint8_t neutre =
                amont.recordType() == 27 ? uint8_t(amont.Kan.KanData.KanNeutre) : uint8_t(amont.Tab.TabData.TabNeutre);
            const QString clause = (neutre == 1 || neutre == 4) ? QStringLiteral("433.4") : QStringLiteral("433.3");
            const int c = norme.CODE_NORME;
            text = (c == 122 || c == 123 || c == 234 || c == 235)
                       ? QStringLiteral("Vérifier que les conditions décrites dans la série NF C15-100 § %1 sont remplies.")
                       : QStringLiteral("Vérifier que les conditions décrites dans la NFC 15 100 § %1 sont remplies.");
            text = text.arg(clause);
        } else {
            text = QStringLiteral(
                "Vérifier dans la norme que les conditions sont remplies pour la dispense de protection surcharge.");
        }
        say(text, mtWarning);
        if (mode == 0)
            adviceAR(prevoir);
    }
    // Independent of the branches above and logged in both modes. Without upstream data the code
    // defaults to 15, which falls in the range 10–16 and so counts as no upstream overload
    // protection.
    const uint8_t protA = doc.Amont() ? doc.Amont()->FData.ProtA : 15;
    const bool amontSans = InRange(protA, 10, 16) || protA == 18;
    const uint8_t kind = rec.DataSais.TypRecepteur;
    if (((amontSans && pos == 2) || pos == 4) && (InRange(base, 11, 14) || base == 16 || base == 18) &&
        (kind == 6 || kind == 7 || kind == 9 || kind == 10))
        doc.Warning(mark,
                    QStringLiteral("Assurez vous que le calibre de l'interrupteur est ≥ à la somme des calibres des "
                                   "protections contre les surcharges, situées en aval de cet interrupteur."),
                    0, mtInformation);
    rec.PosThermique = savedPos;
}

} // namespace fer

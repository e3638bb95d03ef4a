/*
 * Computes the grouping factor on a local copy of the grouping data and hands back both the factor
 * and the completed copy at the end. Methods in conduits combine a conduit factor with a factor
 * for the circuits inside one conduit; the others use one factor, with special rules for trays 31,
 * 32 and 34 under the reference standards. Fields left at zero get defaults before the lookups, so
 * the order of the adjustments matters.
 */
#include "calcrules/proximity_coefficient.h"

#include "calcrules/mode_pose_table.h"
#include "document/project_document.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace fer {

namespace {

// Compares whole codes without regard to case, so "31" does not match "31A".
bool In(const QString& v, std::initializer_list<const char*> set)
{
    for (const char* s : set)
        if (v.compare(QLatin1String(s), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Conduits in the horizontal plane are added until the group's circuits fit
// at the given number per conduit.
void CalculerNbConduits(TCirParal& p, int total)
{
    if (p.NbCirMaxParCond <= 0)
        return;
    // Rounds up: 5 circuits at 2 per conduit need (5 + 1) / 2 = 3 conduits. Only the horizontal
    // count grows: with 2 rows it stops at 2 columns, which gives 4 places.
    const int n = (total + p.NbCirMaxParCond - 1) / p.NbCirMaxParCond;
    while (int(p.NbCondH) * std::max<int>(p.NbCondV, 1) < n)
        ++p.NbCondH;
}

} // namespace

int LimiteNbCirParal(TModePol cabMode, const QString& codePose, const TCirParal& p)
{
    const bool m313234 = In(codePose, {"31", "32", "34"});
    switch (cabMode) {
    case TModePol::MULTI:
    case TModePol::MULTI_et_T:
    case TModePol::MIXTE:
        // EspacemtCir 2 is the "Jointifs" entry in the spacing lists, hence the separate limit for
        // touching cables.
        return p.EspacemtCir == 2 ? 8 : 5;
    case TModePol::UNI_Jointif:
        return m313234 ? 8 : -1;
    case TModePol::UNI_Separe:
        if (In(codePose, {"31"}))
            return p.Disposition == 1 ? 2 : 1;
        return In(codePose, {"32", "34"}) ? 2 : -1;
    case TModePol::UNI_Trefle:
        if (In(codePose, {"31"}))
            return p.Disposition != 1 && p.EspacemtCir == 1 ? 1 : 2;
        return 2;
    default:
        return -1;
    }
}

bool CalculCoefProximite(bool isAuto, const QString& fileName, const QString& codePose, int nbPh, float& kn,
                         TCirParal& cirParal, bool skip, bool show, bool& fileFound, TProjectDocument& doc,
                         TModePol cabMode)
{
    fileFound = false;
    if (!QFileInfo(fileName).isFile()) {
        if (show)
            doc.Warning(QString(), QStringLiteral("Fichier des coef. de proximité %1 non trouvé").arg(fileName), 0,
                        mtWarning);
        return false;
    }
    fileFound = true;
    // `fileFound` is already set here, so a caller that skips the calculation still learns that
    // the file exists.
    if (skip)
        return false;
    TModePose& table = *TabModePose(doc, fileName);
    // A file whose load stopped half way gives no factor: its tables are incomplete.
    if (table.FErreurFatale) {
        doc.Warning(QString(),
                    QStringLiteral("Fichier des coef. de proximité %1 incomplet : coefficient de proximité non calculé")
                        .arg(QDir::toNativeSeparators(fileName)),
                    0, mtWarning);
        return false;
    }
    // All the changes below go to this copy; `cirParal` is written just before the successful
    // return.
    TCirParal p = isAuto ? TCirParal{} : cirParal;
    // A method the table does not hold gives no factor (not the first row's).
    if (table.GetLigModePose(codePose) < 0 && !table.Modes().empty()) {
        // An empty method list does not lead here: the test needs a list with rows in it.
        doc.Warning(QString(),
                    QStringLiteral("Mode de pose \"%1\" absent du fichier %2 : coefficient de proximité non calculé")
                        .arg(codePose, QFileInfo(fileName).fileName()),
                    0, mtWarning);
        return false;
    }
    double k = 1;
    if (table.IsSousConduit()) {
        p.EspacemtCir = 2;
        p.NbCondV = std::max<int16_t>(p.NbCondV, 1);
        p.NbCondH = std::max<int16_t>(p.NbCondH, 1);
        if (p.EspacemtCond == 0)
            p.EspacemtCond = 2;
        if (p.NbCirMaxParCond <= 0)
            p.NbCirMaxParCond = 1;
        // The defaults above must come first: the conduit count needs at least one circuit per
        // conduit and a horizontal count to grow from.
        CalculerNbConduits(p, p.NbCirParal + nbPh);
        // The product joins the effect of neighbouring conduits with that of the circuits sharing
        // one conduit. GetKn takes a zero-based count, so 3 circuits per conduit are passed as 2.
        k = table.GetCoefConJointif(table.TypePoseConduit(), p.NbCondV, p.NbCondH, p.EspacemtCond) *
            table.GetKn(p.NbCirMaxParCond - 1, 1, p.EspacemtCir);
    } else {
        const int code = doc.FRecCan.DefVar.CODE_NORME;
        const bool reference = code == 122 || code == 123 || code == 234 || code == 235;
        const bool norme123 = code == 123 || code == 235;
        const bool surTablettes = reference && In(codePose, {"31", "32", "34"});
        const bool uni = cabMode == TModePol::UNI_Jointif || cabMode == TModePol::UNI_Separe;
        const bool trefle = cabMode == TModePol::UNI_Trefle;
        // Trays under the reference standards: single-core cables touching, one arrangement for 32 and 34.
        if (reference && In(codePose, {"32", "34"})) {
            if (uni || trefle)
                p.EspacemtCir = 2;
            p.Disposition = 1;
        } else if (reference && In(codePose, {"31"}) && uni) {
            p.EspacemtCir = 2;
        }
        // This default comes after the tray rules, which may already have set the spacing, and
        // before the tests that read it.
        if (p.EspacemtCir == 0)
            p.EspacemtCir = 2;
        // Layers count only when the table has layer data; otherwise any stored number is brought
        // back to 1.
        if (!table.GetAvecCouche() || p.NbCouches < 1)
            p.NbCouches = 1;
        if (p.NbTablettes < 1)
            p.NbTablettes = 1;
        if (p.Disposition == 0)
            p.Disposition = 1;
        if (p.NbCouchesComplementaires < 1)
            p.NbCouchesComplementaires = 1;
        // Trefoil groups on trays are not touching under these standards.
        if (surTablettes && trefle && !norme123)
            p.EspacemtCir = 3;
        // No circuit beside this one, or circuits spaced: one layer.
        if (p.NbCirParal + nbPh == 0 || p.EspacemtCir == 1)
            p.NbCouches = 1;
        if (surTablettes) {
            // Trays too close to each other count as one tray holding every layer.
            int couches = p.NbCouches, tablettes = p.NbTablettes;
            bool majCouches = true;
            if (!p.IsDistInterTab && p.NbTablettes > 1) {
                // With 2 layers, 1 complementary layer and 3 trays, the lookup gets 3 layers on 1
                // tray. The locals change and `p` keeps the numbers entered.
                couches += p.NbCouchesComplementaires;
                tablettes = 1;
                majCouches = false;
            }
            // Both forms give a zero-based count. With NbCirParal 2, nbPh 1 and NbCirMaxParCond 1
            // they agree on 2; a larger NbCirMaxParCond raises the automatic one.
            const int nbLi = isAuto && p.NbCirMaxParCond >= 1 ? p.NbCirParal + p.NbCirMaxParCond + nbPh - 2
                                                              : p.NbCirParal + nbPh - 1;
            k = table.GetKn(nbLi, couches, p.EspacemtCir, p.Disposition, tablettes, codePose, cabMode,
                            p.IsDistInterTab, majCouches, isAuto);
        } else {
            k = table.GetKn(p.NbCirParal + nbPh - 1, p.NbCouches, p.EspacemtCir);
        }
        // The limit is applied after the lookup, so it corrects the stored number of circuits
        // without changing the factor just computed. For touching multicore cables a stored 12
        // becomes 8.
        const int limite = LimiteNbCirParal(cabMode, codePose, p);
        if (limite >= 0 && p.NbCirParal > limite)
            p.NbCirParal = int16_t(limite);
    }
    // An unusable factor becomes 1, meaning no reduction, and the function still reports success.
    if (!std::isfinite(k) || k <= 0)
        k = 1;
    kn = float(k);
    cirParal = p;
    return true;
}

} // namespace fer

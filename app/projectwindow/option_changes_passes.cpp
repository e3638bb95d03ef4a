#include "projectwindow/option_changes_passes.h"

#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "document/source_data.h"
#include "projectwindow/calculation_kind.h"
#include "projectwindow/mdi_child.h"

namespace fer {

namespace {

struct TFlags {
    bool si = true, du = true, ci = true, cc = true, icu = true;
};

// One changed flag as a line of the log: the title and "(old -> new)".
class TChangeLog {
public:
    TChangeLog(TMDIChild& child, QString ref)
        : FChild(child)
        , FRef(std::move(ref))
    {
    }
    // Sets `field` to `value`; true when it changed. `verified` names the
    // flag "Vérifié" rather than "Calculé".
    template <class F>
    bool Set(F& field, bool value, const QString& title, bool verified = false)
    {
        const bool old = field;
        if (old == value)
            return false;
        const QString off = verified ? QStringLiteral("Non vérifié") : QStringLiteral("Non calculé");
        const QString on = verified ? QStringLiteral("Vérifié") : QStringLiteral("Calculé");
        FChild.LogLine(FRef, title + QStringLiteral("  (%1 -> %2)").arg(old ? on : off, value ? on : off),
                       old ? mtWarning : mtInformation);
        field = value;
        return true;
    }

private:
    TMDIChild& FChild;
    QString FRef;
};

void Heading(TMDIChild& child, const QString& text) { child.LogLine(QString(), text, mtInformation); }

bool Battery(TMDIChild& child)
{
    const TSourceData* n = child.SourceNormale();
    return n && n->FData.NatSource == 8;
}

// The check flags of the distribution feeding circuits of `name`: a board's
// own; for anything else none is known and the circuit keeps its own.
bool DistributionFlags(TMDIChild& child, const QString& name, TFlags& flags)
{
    const int no = child.Tableaux().NoItem(name);
    TRecTab tab{};
    if (no <= 0 || !child.LitTab(no, tab))
        return false;
    flags = {bool(tab.IsCalcSI), bool(tab.IsCalcDU), bool(tab.IsCalcCI), bool(tab.IsCalcCC),
             bool(tab.IsVerifIcu) && !Battery(child)};
    return true;
}

} // namespace

bool TOptionChangesPasses::ApplyChanges(const TChangements& changes, uint8_t fromSource)
{
    FCircuits = FDistributions = 0;
    if (changes.IsEmpty())
        return false;
    TMDIChild& c = FChild;
    const TOptCalc& opt = c.FOptCalc.OptCalc;
    const bool battery = Battery(c);
    const bool avecRapport = c.BeginLog(QStringLiteral("Modification des paramètres de calcul effectuée le : %s"), false);
    c.BeginUndo(QStringLiteral("Paramètres de calcul"));
    bool sourceModified = false;
    QString sourceName;
    try {
        // Sources.
        Heading(c, QStringLiteral("Sources"));
        if (fromSource == 0 && c.SourceNormale()) {
            TSourceData& s = *c.SourceNormale();
            TRecSource copy = s.FData;
            TChangeLog log(c, copy.Repere.text());
            bool changed = false;
            if (changes.Contains(Chgt_IsCalcSI))
                changed |= log.Set(copy.IsCalcSI, opt.IsCalcSI, QStringLiteral("Surcharges"));
            if (changes.Contains(Chgt_IsCalcCC))
                changed |= log.Set(copy.IsCalcCC, opt.IsCalcCC, QStringLiteral("Court-circuit"));
            if (changes.Contains(Chgt_IsCalcDU))
                changed |= log.Set(copy.IsCalcDU, opt.IsCalcDU, QStringLiteral("Chute de tension"));
            if (changed) {
                s.FData = copy;
                c.EcritSource(true);
                sourceModified = true;
                sourceName = copy.Repere.text();
            }
        }
        if (!sourceModified)
            Heading(c, QStringLiteral("   Non modifiées"));

        // Circuits.
        TListCircuits& circuits = c.Circuits();
        if (circuits.CirExiste()) {
            Heading(c, QString());
            Heading(c, QStringLiteral("Circuits"));
            QString previous;
            bool known = false;
            TFlags dist;
            for (int i = 1; i <= circuits.Count(); ++i) {
                TRecCir rec{};
                if (!c.LitCir(i, rec) || rec.DataSais.Verrou)
                    continue;
                const QString amont = rec.DataSais.TabAmont.text();
                if (i == 1 || amont.compare(previous, Qt::CaseInsensitive) != 0) {
                    known = DistributionFlags(c, amont, dist);
                    previous = amont;
                }
                const TRecCir old = rec;
                TChangeLog log(c, rec.DataSais.RepCir.text());
                bool modified = false;
                if (changes.Contains(Chgt_TransfertTypCalcCir) && rec.CirCalcule != TTypeCalcul::tc_AutreReferentiel) {
                    const TFlags own{bool(rec.IsCalcSI), bool(rec.IsCalcDU), bool(rec.IsCalcCI), bool(rec.IsCalcCC),
                                     bool(rec.IsVerifIcu)};
                    const TFlags& from = known ? dist : own;
                    bool flags = false;
                    flags |= log.Set(rec.IsCalcSI, changes.Contains(Chgt_IsCalcSI) ? bool(opt.IsCalcSI) : from.si,
                                     QStringLiteral("Surcharges"));
                    flags |= log.Set(rec.IsCalcDU, changes.Contains(Chgt_IsCalcDU) ? bool(opt.IsCalcDU) : from.du,
                                     QStringLiteral("Chute de tension"));
                    if (rec.StyleSpec != 2 && !rec.CirVariateur) {
                        flags |= log.Set(rec.IsCalcCI, changes.Contains(Chgt_IsCalcCI) ? bool(opt.IsCalcCI) : from.ci,
                                         QStringLiteral("Contacts Indirects"));
                        flags |= log.Set(rec.IsCalcCC, changes.Contains(Chgt_IsCalcCC) ? bool(opt.IsCalcCC) : from.cc,
                                         QStringLiteral("Court-circuit"));
                    }
                    if (rec.DataSais.ProtBase != 15)
                        flags |= log.Set(rec.IsVerifIcu,
                                         changes.Contains(Chgt_IsVerifIcu) ? bool(opt.IsVerifIcu) && !battery : from.icu,
                                         QStringLiteral("Icu, Icm, Icw"), true);
                    if (flags)
                        CoherenceCirCalcule(c, rec);
                    modified |= flags;
                }
                if (changes.Contains(Chgt_IsDiagSelMasq))
                    modified |= log.Set(rec.IsDiagSelMasq, opt.IsDiagSelMasq,
                                        QStringLiteral("Masquer résultats sélectivité"), true);
                if (!modified)
                    continue;
                ++FCircuits;
                const bool onlyDiagnosis = changes == TChangements{Chgt_IsDiagSelMasq};
                if (!onlyDiagnosis)
                    circuits.SetEtatCir(rec, 2, i);
                c.EcritCir(i, rec, false, &old);
            }
            if (FCircuits == 0)
                Heading(c, QStringLiteral("   Non modifiés"));
        }

        // Boards.
        Heading(c, QString());
        Heading(c, QStringLiteral("Tableaux"));
        TListTableaux& boards = c.Tableaux();
        for (int j = 1; j <= boards.Count(); ++j) {
            TRecTab tab{};
            if (!c.LitTab(j, tab))
                continue;
            const QString ref = tab.TabData.RepTab.text();
            if (boards.IsTableauVerrouille(ref))
                continue;
            TChangeLog log(c, ref);
            bool recalc = false, store = false;
            if (changes.Contains(Chgt_IsVerifIcu)) {
                const bool value = bool(opt.IsVerifIcu) && !battery;
                if ((bool(tab.IsVerifIcu) != bool(opt.IsVerifIcu) && !battery) || (tab.IsVerifIcu && battery))
                    recalc |= log.Set(tab.IsVerifIcu, value, QStringLiteral("Icu, Icm, Icw"), true);
            }
            if (changes.Contains(Chgt_IsCalcSI))
                store |= log.Set(tab.IsCalcSI, opt.IsCalcSI, QStringLiteral("Surcharges"));
            if (changes.Contains(Chgt_IsCalcDU))
                store |= log.Set(tab.IsCalcDU, opt.IsCalcDU, QStringLiteral("Chute de tension"));
            if (changes.Contains(Chgt_IsCalcCI))
                store |= log.Set(tab.IsCalcCI, opt.IsCalcCI, QStringLiteral("Contacts Indirects"));
            if (changes.Contains(Chgt_IsCalcCC))
                store |= log.Set(tab.IsCalcCC, opt.IsCalcCC, QStringLiteral("Court-circuit"));
            if (!recalc && !store)
                continue;
            ++FDistributions;
            if (recalc)
                tab.HorsData.ErroneTab = 2;
            c.EcritTab(j, tab);
        }
        if (FDistributions == 0)
            Heading(c, QStringLiteral("   Non modifiés"));
    } catch (...) {
        c.EndUndo();
        c.EndLog(avecRapport);
        throw;
    }
    c.EndUndo();
    // Summary.
    Heading(c, QString());
    if (sourceModified)
        Heading(c, QStringLiteral("La source %1 a été modifiée").arg(sourceName));
    Heading(c, QString());
    Heading(c, FCircuits ? QStringLiteral("%1 circuits modifiés").arg(FCircuits) : QStringLiteral("Aucun circuit modifié"));
    Heading(c, QString());
    Heading(c, FDistributions ? QStringLiteral("%1 distributions modifiées").arg(FDistributions)
                              : QStringLiteral("Aucune distribution modifiée"));
    c.EndLog(avecRapport);
    c.SendDocActive(1343, 1, 0);
    return sourceModified || FCircuits > 0 || FDistributions > 0;
}

void TOptionChangesPasses::ApplyChangesOptCalcDist(const TChangements& changes)
{
    FCircuits = FDistributions = 0;
    if (changes.IsEmpty())
        return;
    TMDIChild& c = FChild;
    const TOptCalc& opt = c.FOptCalc.OptCalc;
    const bool battery = Battery(c);
    const bool avecRapport =
        c.BeginLog(QStringLiteral("Modification des paramètres de calcul des circuits effectuée le : %s"), false);
    c.BeginUndo(QStringLiteral("Paramètres de calcul"));
    try {
        Heading(c, QString());
        Heading(c, QStringLiteral("Tableaux"));
        TListTableaux& boards = c.Tableaux();
        for (int j = 1; j <= boards.Count(); ++j) {
            TRecTab tab{};
            if (!c.LitTab(j, tab))
                continue;
            const QString ref = tab.TabData.RepTab.text();
            TChangeLog log(c, ref);
            bool modified = false;
            // The four flags, also on locked boards.
            if (changes.Contains(Chgt_IsCalcSI))
                modified |= log.Set(tab.IsCalcSI, opt.IsCalcSI, QStringLiteral("Surcharges"));
            if (changes.Contains(Chgt_IsCalcDU))
                modified |= log.Set(tab.IsCalcDU, opt.IsCalcDU, QStringLiteral("Chute de tension"));
            if (changes.Contains(Chgt_IsCalcCI))
                modified |= log.Set(tab.IsCalcCI, opt.IsCalcCI, QStringLiteral("Contacts Indirects"));
            if (changes.Contains(Chgt_IsCalcCC))
                modified |= log.Set(tab.IsCalcCC, opt.IsCalcCC, QStringLiteral("Court-circuit"));
            if (!boards.IsTableauVerrouille(ref) && changes.Contains(Chgt_IsVerifIcu)) {
                const bool value = bool(opt.IsVerifIcu) && !battery;
                if ((bool(tab.IsVerifIcu) != bool(opt.IsVerifIcu) && !battery) || (tab.IsVerifIcu && battery))
                    if (log.Set(tab.IsVerifIcu, value, QStringLiteral("Icu, Icm, Icw"), true)) {
                        tab.HorsData.ErroneTab = 2;
                        modified = true;
                    }
            }
            if (!modified)
                continue;
            ++FDistributions;
            c.EcritTab(j, tab);
        }
        if (FDistributions == 0)
            Heading(c, QStringLiteral("   Non modifiés"));
    } catch (...) {
        c.EndUndo();
        c.EndLog(avecRapport);
        throw;
    }
    c.EndUndo();
    Heading(c, QString());
    Heading(c, FDistributions ? QStringLiteral("%1 distributions modifiées").arg(FDistributions)
                              : QStringLiteral("Aucune distribution modifiée"));
    c.EndLog(avecRapport);
    if (FDistributions > 0)
        c.SendDocActive(1343, 1, 0);
}

} // namespace fer

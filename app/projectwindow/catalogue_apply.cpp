#include "projectwindow/catalogue_apply.h"

#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "document/source_data.h"
#include "projectwindow/mdi_child.h"
#include "settings/option_changes.h"

#include <QWidget>

namespace fer {

namespace {

const QString kProtectionLabel = QStringLiteral("Fichier constructeur - protection -");

// The undo step, closed on every path.
class TUndoStep {
public:
    TUndoStep(TMDIChild& child, const QString& name)
        : FChild(child)
    {
        FChild.BeginUndo(name);
    }
    ~TUndoStep()
    {
        try {
            FChild.EndUndo();
        } catch (...) {
        }
    }
    TUndoStep(const TUndoStep&) = delete;
    TUndoStep& operator=(const TUndoStep&) = delete;

private:
    TMDIChild& FChild;
};

void LogChanges(TMDIChild& child, const QString& ref, const std::vector<TProtFileChange>& changes)
{
    for (const TProtFileChange& c : changes)
        child.LogLine(ref, ChangeInfoText(kProtectionLabel, c.oldName, c.newName), mtInformation);
}

void LogHeading(TMDIChild& child, const QString& text) { child.LogLine(QString(), text, mtInformation); }

bool WalkCircuits(TMDIChild& child, const TNameCons& names, const TByteSet& set, TAffectConsResult& result)
{
    TListCircuits& circuits = child.Circuits();
    for (int i = 1; i <= circuits.Count(); ++i) {
        TRecCir rec{};
        if (!child.LitCir(i, rec))
            continue;
        if (rec.DataSais.Verrou || rec.CirCalcule == TTypeCalcul::tc_AutreReferentiel)
            continue;
        const TRecCir old = rec;
        QString first = rec.CtrlX1.FicConst.text();
        QString second = rec.CtrlX1.FicDTH.text();
        std::vector<TProtFileChange> changes;
        if (!AffectConsProt(rec.DataSais.ProtBase, first, &second, names, set, &changes))
            continue;
        rec.CtrlX1.FicConst.setText(first);
        rec.CtrlX1.FicDTH.setText(second);
        rec.DataForc.ProtecForce = false;
        LogChanges(child, rec.DataSais.RepCir.text(), changes);
        circuits.SetEtatCir(rec, 2, i);
        child.EcritCir(i, rec, false, &old);
        ++result.circuits;
    }
    return result.circuits > 0;
}

bool WalkBoards(TMDIChild& child, const TNameCons& names, const TByteSet& set, TAffectConsResult& result)
{
    TListTableaux& boards = child.Tableaux();
    for (int j = 1; j <= boards.Count(); ++j) {
        TRecTab rec{};
        if (!child.LitTab(j, rec) || rec.DebR.tRec != 26)
            continue;
        const QString ref = rec.TabData.RepTab.text();
        if (boards.IsTableauVerrouille(ref) || (child.TabIsC14100 && child.TabIsC14100(ref)))
            continue;
        std::vector<TProtFileChange> changes;
        QString normal = rec.NSData.FicConstTN.text();
        const bool normalChanged = AffectConsProt(rec.TabData.ProtTabN, normal, nullptr, names, set, &changes);
        QString backup = rec.NSData.FicConstTS.text();
        const bool backupChanged = AffectConsProt(rec.TabData.ProtTabS, backup, nullptr, names, set, &changes);
        if (!normalChanged && !backupChanged)
            continue;
        rec.NSData.FicConstTN.setText(normal);
        rec.NSData.FicConstTS.setText(backup);
        if (normalChanged)
            rec.NSData.ProtecForceN = false;
        rec.NSData.ProtecForceS = false;
        rec.HorsData.ErroneTab = 2;
        LogChanges(child, ref, changes);
        child.EcritTab(j, rec);
        ++result.boards;
    }
    return result.boards > 0;
}

} // namespace

TAffectConsResult AffectCons(TMDIChild& child, const TNameCons& names, const TByteSet& set)
{
    TAffectConsResult result;
    const bool avecRapport =
        child.BeginLog(QStringLiteral("Modification des paramètres de calcul des circuits effectuée le : %s"), false);
    try {
        if (child.Circuits().CirExiste()) {
            LogHeading(child, QString());
            LogHeading(child, QStringLiteral("Circuits"));
            if (!WalkCircuits(child, names, set, result))
                LogHeading(child, QStringLiteral("   Non modifiés"));
        }
        LogHeading(child, QString());
        LogHeading(child, QStringLiteral("Tableaux"));
        if (!WalkBoards(child, names, set, result))
            LogHeading(child, QStringLiteral("   Non modifiés"));
    } catch (...) {
        // The summary and the closing of the section still come.
        LogHeading(child, QString());
        LogHeading(child, result.circuits ? QStringLiteral("%1 circuits modifiés").arg(result.circuits)
                                          : QStringLiteral("Aucun circuit modifié"));
        child.EndLog(avecRapport);
        throw;
    }
    LogHeading(child, QString());
    LogHeading(child, result.circuits ? QStringLiteral("%1 circuits modifiés").arg(result.circuits)
                                      : QStringLiteral("Aucun circuit modifié"));
    LogHeading(child, QString());
    LogHeading(child, result.boards ? QStringLiteral("%1 distributions modifiées").arg(result.boards)
                                    : QStringLiteral("Aucune distribution modifiée"));
    child.EndLog(avecRapport);
    return result;
}

bool ParFicProc(TMDIChild& child, const TOptCalcul& chosen, bool constructeurCableChanged, bool cableChanged,
                const std::set<int>& unavailable, const std::function<int(bool)>& ask,
                const std::function<void()>& insideStep)
{
    const TSourceData* normale = child.SourceNormale();
    if (child.DocState() == tsCreateNew || !normale || normale->FData.Repere.isEmpty()) {
        // Nothing to carry over yet, but what the caller writes is kept, in
        // its own undo step.
        if (insideStep) {
            TUndoStep step(child, QStringLiteral("Options Fichiers"));
            insideStep();
        }
        return false;
    }
    std::vector<TSupplyCatalogue> supplies;
    auto addSupply = [&supplies](const TSourceData* s) {
        if (s)
            supplies.push_back({s->FData.NatSource, s->FData.FichierSource.text(), s->FData.CatalogueTransfo.text()});
    };
    addSupply(normale);
    if (child.SecoursExiste())
        addSupply(child.SourceSecours());
    const TByteSet changed = CatalogueChangeSet(child.FOptCalc.NameCons, chosen.NameCons, constructeurCableChanged,
                                                cableChanged, unavailable, supplies);
    TUndoStep step(child, QStringLiteral("Options Fichiers"));
    struct TLast {
        const std::function<void()>& f;
        ~TLast()
        {
            if (f)
                f();
        }
    } last{insideStep};
    int answer = ask ? ask(changed.any()) : AffecterQuestion(changed.any(), qobject_cast<QWidget*>(child.parent()));
    const TByteSet set = CatalogueSetForAnswer(answer, changed);
    if (answer != kAffecterTous && answer != kAffecterTout)
        return false;
    AffectCons(child, chosen.NameCons, set);
    return true;
}

} // namespace fer

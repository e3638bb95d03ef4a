// Recalculation marks of distributions, of their feeding circuits and of the
// whole project.
#include "editing/recalc_marks.h"

#include "boards/list_distributions.h"
#include "calculation/distribution_state.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "editing/current_distrib_ops.h"
#include "editing/distrib_walk.h"
#include "helpers/message_dialogs.h"
#include "platform/window_messages.h"
#include "services/main_window_services.h"

namespace fer {

namespace {

// States 0, 4 and 8 in a feeder circuit give no reason to mark the distribution it feeds; with any
// other state, such as 2, DistribARecalcPrim marks it.
bool ErrorOrCalculated(uint8_t etat) { return etat == 0 || etat == 4 || etat == 8; }

// The normal (backup) feeder of a distribution's index item.
QString FeederOf(const TIdx& item, bool isNorm, bool kan)
{
    // A trunking has one feeder, kept in AmontN, so isNorm counts only for boards: a trunking
    // walked in backup supply still reads AmontN.
    return (isNorm || kan) ? item.Distrib.AmontN.text() : item.Distrib.AmontS.text();
}

// Each supply is compared with its own feeder text, and an empty text matches nothing. A feeder
// that is a circuit matches neither supply, so callers may pass it unchecked.
void MarkSupplyOfFeeder(TProjectDocument& doc, const QString& feederN, const QString& feederS)
{
    if (TSourceData* n = doc.SourceNormale(); n && !feederN.isEmpty() && SameRef(feederN, n->FData.Repere.text()))
        n->SetRecalculerSource(true);
    if (TSourceData* s = doc.SourceSecours(); s && !feederS.isEmpty() && SameRef(feederS, s->FData.Repere.text()))
        s->SetRecalculerSource(true);
}

// The distributions of `list` fed from `repere` (their feeder circuit hangs
// on it), marked and walked below, each entered once.
void MarkFed(TProjectDocument& doc, TAfrListItems& list, const QString& repere, bool isNorm, bool aRecalcCirAlim,
             TDistribWalk& walk)
{
    const bool kan = list.TypeRec() == kRecKan;
    TListCircuits& circuits = doc.Circuits();
    for (int i = 1; i <= list.Count(); ++i) {
        TIdx* item = list.GetIdx(i);
        if (!item)
            continue;
        TIdx* cir = nullptr;
        const QString feeder = FeederOf(*item, isNorm, kan);
        // The link goes through the feeder circuit: the item names the circuit, and the circuit's
        // TabAmont names the distribution it hangs on. A board fed straight from a supply has no
        // such circuit and is skipped here.
        if (feeder.isEmpty() || !circuits.Dic().TryGetIdx(feeder, cir) || !cir ||
            !SameRef(cir->Cir.TabAmont, repere))
            continue;
        const QString name = item->Repere.text();
        // The walk is shared by the whole recursion and both lists, so a loop ends here and a
        // distribution reached by two paths is handled once.
        if (!walk.Enter(name))
            continue;
        // Only the mark and the node update depend on the state. An item already marked is still
        // descended into, since what it feeds may not be marked yet.
        if (item->Etat != kEtatARecalculer) {
            item->Etat = kEtatARecalculer;
            doc.CheckNodeStateIndex(name, false);
        }
        if (aRecalcCirAlim)
            AReCalculerCirAlimTab(doc, name, false);
        circuits.SetARecalCir(name, QString());
        // Both lists are searched at each level because boards and trunkings can alternate: if
        // board A feeds trunking K and K feeds board B, K is found from A and B is then found from
        // K.
        MarkFed(doc, doc.TableauxItems(), name, isNorm, aRecalcCirAlim, walk);
        MarkFed(doc, doc.KanaPrefsItems(), name, isNorm, aRecalcCirAlim, walk);
    }
}

} // namespace

// Carries the marks from the index items to the stored records, in that direction only: a record's
// mark is never cleared here. An unreadable record is skipped and its item stays marked.
void MajRecalcTabs(TProjectDocument& doc)
{
    TRecordStore store(doc);
    for (TAfrListItems* list : {&doc.TableauxItems(), &doc.KanaPrefsItems()}) {
        const bool kan = list->TypeRec() == kRecKan;
        for (int i = 1; i <= list->Count(); ++i) {
            const TIdx* item = list->GetIdx(i);
            if (!item || item->Etat != kEtatARecalculer)
                continue;
            TTRec rec{};
            if (!store.ReadRecord(*list, i, &rec))
                continue;
            uint8_t& erronePlace = kan ? rec.Kan.HorsData.ErroneKan : rec.Tab.HorsData.ErroneTab;
            // A record already marked is not written again, so repeated calls cost reads but no
            // writes.
            if (erronePlace == kEtatARecalculer)
                continue;
            if (kan)
                rec.Kan.HorsData.ErroneKan = kEtatARecalculer;
            else
                rec.Tab.HorsData.ErroneTab = kEtatARecalculer;
            store.WriteRecord(*list, i, &rec);
        }
    }
}

void MarkFedDistributions(TProjectDocument& doc, const QString& repere, bool isNorm, bool aRecalcCirAlim)
{
    TDistribWalk walk(doc);
    // The starting distribution is entered first so that a loop leading back to it stops. It is
    // not marked itself, only what it feeds.
    walk.Enter(repere);
    MarkFed(doc, doc.TableauxItems(), repere, isNorm, aRecalcCirAlim, walk);
    MarkFed(doc, doc.KanaPrefsItems(), repere, isNorm, aRecalcCirAlim, walk);
    MajRecalcTabs(doc);
}

void DistribARecalcPrim(TProjectDocument& doc, const QString& repere, bool isNorm, bool aRecalcCirAlim)
{
    TDistribWalk walk(doc);
    DistribARecalcPrim(doc, repere, isNorm, aRecalcCirAlim, walk);
}

void DistribARecalcPrim(TProjectDocument& doc, const QString& repere, bool isNorm, bool aRecalcCirAlim,
                        TDistribWalk& walk)
{
    // Enter comes before any work, so a caller that has already entered this name in the shared
    // walk gets no marking for it.
    if (repere.isEmpty() || !walk.Enter(repere))
        return;
    TTRec rec{};
    TAfrListItems* list = nullptr;
    int pos = doc.TableauxItems().NoItem(repere);
    if (pos > 0)
        list = &doc.TableauxItems();
    else if ((pos = doc.KanaPrefsItems().NoItem(repere)) > 0)
        list = &doc.KanaPrefsItems();
    if (!list || pos < 1)
        return;
    const bool kan = list == &doc.KanaPrefsItems();
    const bool read = doc.LitTabKan(repere, rec);
    TIdx* item = list->GetIdx(pos);
    // A nonzero state in the record is enough to mark, and the feeder is then not looked up, which
    // leaves feederFound false.
    bool toMark = read && (kan ? rec.Kan.HorsData.ErroneKan : rec.Tab.HorsData.ErroneTab) != 0;
    bool feederFound = false;
    if (!toMark) {
        TIdx* cir = nullptr;
        const QString feeder = FeederOf(*item, isNorm, kan);
        feederFound = !feeder.isEmpty() && doc.Circuits().Dic().TryGetIdx(feeder, cir) && cir;
        // Without an error in the record, the feeder decides: state 2 marks the distribution,
        // while 0, 4 or 8 leaves it as it is. What it feeds is marked below in either case.
        toMark = feederFound && !ErrorOrCalculated(cir->Etat);
    }
    if (toMark && item->Etat != kEtatARecalculer) {
        item->Etat = kEtatARecalculer;
        doc.CheckNodeStateIndex(repere, false);
    }
    MarkFed(doc, doc.TableauxItems(), repere, isNorm, aRecalcCirAlim, walk);
    // Reached when no feeder circuit was found or none was looked up; the name comparison in
    // MarkSupplyOfFeeder then settles whether a supply is concerned.
    if (!kan && !feederFound && item->Etat == kEtatARecalculer)
        MarkSupplyOfFeeder(doc, item->Distrib.AmontN.text(), item->Distrib.AmontS.text());
    MarkFed(doc, doc.KanaPrefsItems(), repere, isNorm, aRecalcCirAlim, walk);
    MajRecalcTabs(doc);
}

void DistribARecalc(TProjectDocument& doc, const QString& lRepTab, const QString& jdbAval, uint8_t modeCir,
                    bool refreshSpread, QString& erreur, bool aRecalcCirAlim)
{
    erreur.clear();
    // The switch allows one pass: it is turned off at the end, even for an unknown distribution,
    // so it must be set again before each call.
    if (!doc.FDistribARecalculer)
        return;
    const bool known = doc.TableauxItems().Dic().ItemExists(lRepTab) || doc.KanaPrefsItems().Dic().ItemExists(lRepTab);
    if (known || !jdbAval.isEmpty()) {
        TListCircuits& circuits = doc.Circuits();
        circuits.SetARecalCir(lRepTab, jdbAval);
        if (!jdbAval.isEmpty()) {
            // The loop flag and the path are reset before ARecalJdbAval because both are read
            // after it to build the message.
            circuits.FbBoucleJdb = false;
            if (QStringList* path = circuits.BouclageDeJdb())
                *path = QStringList{jdbAval};
            TDistribWalk walk(doc);
            // Entered beforehand, so the callback does nothing if the busbars lead back to this
            // same distribution.
            walk.Enter(lRepTab);
            circuits.ARecalJdbAval(
                lRepTab, jdbAval,
                [&walk](TProjectDocument& d, const QString& dist, bool isNorm) {
                    DistribARecalcPrim(d, dist, isNorm, false, walk);
                },
                modeCir);
            const QString pathText =
                circuits.BouclageDeJdb() ? circuits.BouclageDeJdb()->join(QLatin1Char('\r')) : jdbAval;
            // A loop takes precedence over a missing busbar; only one text is returned.
            if (circuits.FbBoucleJdb)
                erreur = QStringLiteral("Bouclage de jeux de barres :\r%1").arg(QStringLiteral("\r") + pathText);
            else if (!circuits.ExisteAmont(lRepTab, jdbAval))
                erreur = QStringLiteral("Le jeu de barres '%1' n'existe pas").arg(QStringLiteral("\r") + pathText);
        } else {
            // Mode 3 is walked as backup supply, any other mode as normal.
            DistribARecalcPrim(doc, lRepTab, modeCir != 3, aRecalcCirAlim);
        }
        if (GetEtatDistribution(doc, modeCir, lRepTab) != 0) {
            if (const int b = doc.TableauxItems().NoItem(lRepTab); b > 0) {
                const uint8_t mode = doc.TableauxItems().GetIdx(b)->Distrib.ModeSecTab;
                // With ModeSecTab 2 both feeders are marked. Otherwise modeCir 1 marks the normal
                // one alone, and modeCir 3 the backup one alone.
                if (mode == 2 || modeCir == 1)
                    AReCalculerCirAlim(doc, lRepTab, doc.Tableaux().NoCirAlimTab(lRepTab, true), false);
                if (mode == 2 || modeCir != 1)
                    AReCalculerCirAlim(doc, lRepTab, doc.Tableaux().NoCirAlimTab(lRepTab, false), false);
            } else if (doc.KanaPrefsItems().NoItem(lRepTab) > 0) {
                AReCalculerCirAlim(doc, lRepTab, doc.KanaPrefs().NoCirAlimTab(lRepTab), false);
            }
        }
        if (refreshSpread)
            doc.SetCurTabIdx(doc.CurTabIdx());
    }
    doc.FDistribARecalculer = false;
}

void AReCalculerCirAlim(TProjectDocument& doc, const QString& repTab, int numCir, bool recalcSource)
{
    if (numCir > 0) {
        TListCircuits& circuits = doc.Circuits();
        const TIdx* item = circuits.GetIdx(numCir);
        // Only state 0 is changed to the mark; a circuit in state 4, for example, keeps it and is
        // not rewritten.
        if (!item || item->Etat != 0)
            return;
        TRecCir rec{};
        if (!doc.LitCir(numCir, rec))
            return;
        // The copy must be taken before SetEtatCir changes the record, since EcritCir receives
        // both the new and the former contents.
        const TRecCir old = rec;
        circuits.SetEtatCir(rec, kEtatARecalculer, numCir);
        doc.EcritCir(numCir, rec, true, &old);
        return;
    }
    if (!recalcSource)
        return;
    // The two tests are independent: a board that is the main board of both supplies marks both.
    if (doc.TabIsTGBTN(repTab))
        if (TSourceData* n = doc.SourceNormale())
            n->SetRecalculerSource(true);
    if (doc.TabIsTGBTS(repTab))
        if (TSourceData* s = doc.SourceSecours())
            s->SetRecalculerSource(true);
}

void AReCalculerCirAlimTab(TProjectDocument& doc, const QString& repere, bool recalcSource)
{
    if (doc.TableauxItems().NoItem(repere) > 0) {
        AReCalculerCirAlim(doc, repere, doc.Tableaux().NoCirAlimTab(repere, true), recalcSource);
        AReCalculerCirAlim(doc, repere, doc.Tableaux().NoCirAlimTab(repere, false), recalcSource);
    } else if (doc.KanaPrefsItems().NoItem(repere) > 0) {
        AReCalculerCirAlim(doc, repere, doc.KanaPrefs().NoCirAlimTab(repere), recalcSource);
    }
}

void AffaireArecalculer(TProjectDocument& doc, bool genARecalc)
{
    // The step is declared before the refresh object, so on leaving the function the refresh
    // message is sent first and the step is destroyed after it.
    TEditStep step(doc, QStringLiteral("Affaire à recalculer"));
    struct TRefresh {
        TProjectDocument& d;
        ~TRefresh() { SendDocActive(d, platform::WM_REFRESH_VIEW, 1, 0); }
    } refresh{doc};
    const auto side = [&](TSourceData* source, bool normale) {
        if (!source)
            return;
        // Set for each side, because DistribARecalc turns the switch off; without this the backup
        // pass would return at once.
        doc.FDistribARecalculer = true;
        QString erreur;
        // The normal side runs in mode 1 and the backup side in mode 3; passing normale as
        // refreshSpread limits that refresh to the normal side.
        DistribARecalc(doc, doc.TabSuivCir(source->FData.Repere.text()), QString(), normale ? 1 : 3, normale, erreur,
                       false);
        if (!erreur.isEmpty())
            ShowMessageEx(erreur);
        if (genARecalc) {
            source->SetRecalculerSource(true);
            doc.EcritSource(normale);
        }
    };
    side(doc.SourceNormale(), true);
    if (doc.SecoursExiste())
        side(doc.SourceSecours(), false);
}

} // namespace fer

// Project window: whether a circuit may be attached under a board, the loop
// test of the distribution tree, and the move of a circuit to another board.
#include "projectwindow/mdi_child.h"
#include "circuits/list_circuits.h"
#include "editing/renomme_jdb.h"
#include "projectwindow/project_lists.h"

#include "helpers/message_dialogs.h"
#include "document/record_store.h"
#include "document/record_types.h"

#include <QSet>
#include <algorithm>

namespace fer {

namespace {

// Only these four kinds go on to the mode and loop tests of AcceptAmont; a circuit of another kind
// is accepted before them.
bool FeedsSomething(uint8_t kind) { return kind == 6 || kind == 7 || kind == 9 || kind == 10; }

// The circuits of `board` connected to busbar `jdb`, nested busbars included;
// every busbar is walked once, so that a damaged project cannot loop.
} // namespace

// True when hanging circuit repCir under repTab would close a loop, that is when repCir is already
// among the feeders above repTab. Say C1 feeds T2 and C2, on T2, feeds T3. Testing C1 under T3
// climbs from T3 to C2, then to its board T2, whose feeder is C1: a loop.
bool TMDIChild::Bouclage(const QString& repTab, const QString& repCir, uint8_t modeCir)
{
    // One walk up the tree, normal or backup; every distribution is met at most
    // once, so that a loop that does not pass the circuit still ends the walk.
    auto walk = [&](bool backup) {
        // References are put in upper case because the set compares exactly, and two spellings of
        // one board must count as the same stop.
        QSet<QString> seen;
        QString dist = repTab;
        while (!dist.isEmpty()) {
            if (seen.contains(dist.toUpper()))
                return false;
            seen.insert(dist.toUpper());
            QString feeder;
            // A board has a normal and a backup feeder, and the walk keeps to the side it was
            // started for. A trunking is climbed by its normal feeder in both walks.
            if (const TIdx* tab = FTableaux->GetIdx(FTableaux->NoItem(dist)))
                feeder = backup ? tab->Distrib.AmontS.text() : tab->Distrib.AmontN.text();
            else if (const TIdx* kan = FKanaPrefs->GetIdx(FKanaPrefs->NoItem(dist)))
                feeder = kan->Distrib.AmontN.text();
            else
                return false;
            const TIdx* cir = FCircuits->GetIdx(FCircuits->NoItem(feeder));
            // No feeder, or one the circuit list does not hold, is the top of the tree: the walk
            // got there without meeting repCir.
            if (feeder.isEmpty() || !cir)
                return false;
            if (SameRef(cir->Repere.text(), repCir))
                return true;
            dist = cir->Cir.TabAmont.text();
        }
        return false;
    };
    // Mode 1 tests the normal side, 3 the backup side and 2 both. The backup walk is skipped when
    // the project has no backup supply, and any other mode reports no loop.
    switch (modeCir) {
    case 1: return walk(false);
    case 2: return walk(false) || (SecoursExiste() && walk(true));
    case 3: return SecoursExiste() && walk(true);
    default: return false;
    }
}

// Tests run from the cheapest to the tree walks: lock, existence of the target, calculated or not,
// then supply mode and loops. The later ones rely on the earlier, since the mode and the walk need
// a distribution that exists.
bool TMDIChild::AcceptAmont(const TRecCir& recCir, const QString& newAmont, const QString& newJdb, bool informe,
                            bool isNewCir)
{
    QString message;
    int help = 0;
    // Stores the reason and returns false, so that finish(refuse(...)) both records and reports a
    // refusal; finish stays silent when informe is false.
    auto refuse = [&](const QString& text, int helpNumber) {
        message = text;
        help = helpNumber;
        return false;
    };
    auto finish = [&](bool result) {
        if (!result && informe && !message.isEmpty())
            MessageDlgEx(message, mtWarning, mbOK | mbHelp, help, HostWidget());
        return result;
    };

    const TCirDataSais sais = recCir.DataSais;
    if (sais.Verrou)
        return finish(refuse(QStringLiteral(" Circuit verrouillé."), 0));
    // The distribution must be a tab of the window (without tabs: a board or busbar trunking).
    bool exists = DistIsTab(newAmont) || DistIsKan(newAmont);
    // When the window supplies its tabs, their list replaces the answer above rather than adding
    // to it.
    if (Views.DistribTabs)
        exists = Views.DistribTabs().contains(newAmont, Qt::CaseInsensitive);
    if (!exists)
        return finish(refuse(QStringLiteral("Le repère de tableau n'existe pas (C103)"), 303));

    // Mode 1 stands when the target is found in neither list, which can happen when only the
    // window's tabs know it.
    uint8_t mode = 1;
    if (const TIdx* tab = FTableaux->GetIdx(FTableaux->NoItem(newAmont)))
        mode = tab->Distrib.ModeSecTab;
    else if (const TIdx* kan = FKanaPrefs->GetIdx(FKanaPrefs->NoItem(newAmont)))
        mode = kan->Distrib.ModeSecTab;

    // The busbar circuit named newJdb on the board.
    auto busbarOf = [&](const QString& board, const QString& jdb) -> const TIdx* {
        for (int i = 1; i <= FCircuits->Count(); ++i) {
            const TIdx* item = FCircuits->GetIdx(i);
            if (item->Recept == 10 && SameRef(item->Cir.TabAmont.text(), board) &&
                SameRef(item->Cir.JdBAval.text(), jdb))
                return item;
        }
        return nullptr;
    };
    bool nonCalculatedUpstream = TabIsC14100 && TabIsC14100(newAmont);
    if (!newJdb.isEmpty()) {
        if (const TIdx* jdb = busbarOf(newAmont, newJdb)) {
            if (sais.TypRecepteur == 10) {
                // Busbars on the path from the board, each met once.
                int level = 1;
                QSet<QString> seen{jdb->Cir.JdBAval.text().toUpper()};
                const TIdx* cur = jdb;
                while (cur && !cur->Cir.JdbAmont.isEmpty()) {
                    const QString up = cur->Cir.JdbAmont.text();
                    if (seen.contains(up.toUpper()))
                        break;
                    seen.insert(up.toUpper());
                    cur = busbarOf(newAmont, up);
                    if (cur)
                        ++level;
                }
                if (level > 5) {
                    ShowMessageEx(QStringLiteral("Trop de jeux de barres en cascade.\rIl est impossible de "
                                                 "connecter le jeu de barre sur %1.")
                                      .arg(jdb->Cir.JdBAval.text()));
                    return false;
                }
            }
            // The busbar's own style filter tells its domain.
            TRecCir busbar{};
            // The busbar's answer replaces the board's; if its record cannot be read, the board's
            // answer stands.
            if (LitCir(FCircuits->NoItem(jdb->Repere.text()), busbar))
                nonCalculatedUpstream = CirIsC14100 ? CirIsC14100(busbar) : false;
        }
    }
    // Circuit and upstream must be of the same sort, so both mixed cases are refused, each with
    // its own text.
    const bool calculated = recCir.CirCalcule != TTypeCalcul::tc_AutreReferentiel;
    if (calculated && nonCalculatedUpstream)
        return finish(refuse(QStringLiteral("Tableau amont interdit (C114)\rImpossible de copier des circuits "
                                            "calculés sur une distribution non calculée"),
                             314));
    if (!calculated && !nonCalculatedUpstream)
        return finish(refuse(QStringLiteral("Tableau amont interdit (C114)\rImpossible de copier des circuits "
                                            "non calculés sur une distribution calculée"),
                             314));

    // A new circuit has nothing below it yet and the other kinds feed no distribution, so neither
    // can close a loop.
    if (isNewCir || !FeedsSomething(sais.TypRecepteur))
        return true;
    const QString repCir = sais.RepCir.text();
    // A distribution of mode 2 takes circuits of any mode; otherwise the modes must be equal. A
    // circuit of mode 3 is refused on a board of mode 1 and passes on one of mode 2.
    if (mode != 2 && mode != sais.ModeCir)
        return finish(refuse(QStringLiteral("Tableau amont interdit (C114)"), 314));
    if (Bouclage(newAmont, repCir, sais.ModeCir))
        return finish(refuse(QStringLiteral("Bouclage de tableaux (C104)"), 304));

    if (sais.TypRecepteur == 10) {
        // Whatever hangs below the busbar moves with it.
        for (const int i : CircuitsBelowBusbar(*FCircuits, sais.TabAmont.text(), recCir.CtrlX2.JdBAval.text())) {
            const TIdx* item = FCircuits->GetIdx(i);
            // Each circuit below that feeds a distribution is tested with its own mode. Nested
            // busbars need no test themselves, because the circuits hanging from them are in the
            // same list.
            if ((item->Recept == 6 || item->Recept == 7 || item->Recept == 9) &&
                Bouclage(newAmont, item->Repere.text(), item->Cir.ModeCir))
                return finish(refuse(QStringLiteral("Bouclage de tableaux (C104)"), 304));
        }
    }
    return true;
}

// Works from two states: FRecFer.OldCur, the circuit before the edit, finds what hangs from it,
// and rec gives the new place. Records are gathered, given the new board, renamed where needed and
// only then written. On return rec holds the circuit as it was stored.
void TMDIChild::DeplaceCircuitEtJdb(TRecCir& rec)
{
    const QString oldRep = FRecFer.OldCur.DataSais.RepCir.text();
    const QString oldTab = FRecFer.OldCur.DataSais.TabAmont.text();
    const QString newTab = rec.DataSais.TabAmont.text();
    if (oldRep.isEmpty() || SameRef(newTab, oldTab))
        return;

    // `number` is the position in the circuit list, or the position plus kAssocCirBase for an
    // associated circuit, so one number tells both list and place.
    struct Moved {
        int number;
        TRecCir record;
    };
    std::vector<Moved> moved;
    QSet<int> taken;
    auto collect = [&](int number) {
        if (number <= 0 || taken.contains(number))
            return;
        TRecCir r{};
        // A number is marked as taken only once its record is read; one that cannot be read is
        // left out of the move.
        if (LitCir(number, r)) {
            taken.insert(number);
            moved.push_back({number, r});
        }
    };
    auto collectAssociated = [&](const QString& repCir) {
        for (int i = 1; i <= FCircuitsAsso->Count(); ++i) {
            const TIdx* item = FCircuitsAsso->GetIdx(i);
            if (SameRef(item->Cir.TabAmont.text(), oldTab) && SameRef(item->Cir.RepAval.text(), repCir))
                collect(i + kAssocCirBase);
        }
    };
    // The circuit itself moves as edited: the other changes of the same edit stay.
    if (const int self = FCircuits->NoItem(oldRep); self > 0) {
        // Marked as taken at once, so that a later collect cannot add the stored record, without
        // the edits, a second time.
        taken.insert(self);
        moved.push_back({self, rec});
    }
    // The lookups use the old reference, board and busbar name, because the index still holds the
    // state before the edit.
    collectAssociated(oldRep);
    // Everything connected to the circuit's busbar, nested busbars included.
    for (const int i : CircuitsBelowBusbar(*FCircuits, oldTab, FRecFer.OldCur.CtrlX2.JdBAval.text())) {
        collect(i);
        collectAssociated(FCircuits->GetIdx(i)->Repere.text());
    }

    bool first = true;
    for (Moved& m : moved) {
        const uint8_t kind = m.record.DataSais.TypRecepteur;
        if (kind < 1 || kind > 12)
            continue;
        m.record.DataSais.TabAmont = rec.DataSais.TabAmont;
        // Only the circuit at the head of the move takes the new upstream busbar. The others keep
        // theirs, since the busbar they hang from moves along. This must come before the sort
        // below, which loses that order.
        if (first)
            m.record.DataSais.JdbAmont = rec.DataSais.JdbAmont;
        first = false;
        m.record.DataResult.EtatCir = 2;
        m.record.DataUnif.WfStPage = 8;
        if (kind == 12)
            m.record.CtrlX2.JdBAval.clear();
    }

    // 3. Busbars that the target board has already get new names.
    {
        // Names in use on the target come from two places: the reference of associated circuits of
        // kind 12 and the downstream busbar of circuits of kind 10. Moving circuits are left out
        // of the second, or a busbar could clash with itself.
        QStringList targetBusbars;
        for (int i = 1; i <= FCircuitsAsso->Count(); ++i) {
            const TIdx* item = FCircuitsAsso->GetIdx(i);
            if (item->Recept == 12 && SameRef(item->Cir.TabAmont.text(), newTab))
                targetBusbars << item->Repere.text();
        }
        for (int i = 1; i <= FCircuits->Count(); ++i) {
            const TIdx* item = FCircuits->GetIdx(i);
            if (item->Recept == 10 && SameRef(item->Cir.TabAmont.text(), newTab) && !taken.contains(i))
                targetBusbars << item->Cir.JdBAval.text();
        }
        std::vector<TRecCir*> records;
        // These pointers go into `moved`, so the vector must not grow or be sorted until the
        // renaming is done.
        for (Moved& m : moved)
            records.push_back(&m.record);
        const TOptPrefix prefix = FOptGen.OptPrefix;
        RenommeJdbDeplaces(targetBusbars, prefix.PrefixBase.PrefixJdb.text(), prefix.PrefixBase.PrefixFormat, records);
    }

    NoControleChildAss = true;
    try {
        // Puts the circuits before the associated ones, whose numbers start above kAssocCirBase.
        std::sort(moved.begin(), moved.end(), [](const Moved& a, const Moved& b) { return a.number < b.number; });
        TRecordStore store(*this);
        for (Moved& m : moved) {
            TRecCir& r = m.record;
            const uint8_t kind = r.DataSais.TypRecepteur;
            if (kind < 1 || kind > 12)
                continue;
            const QString jdb = r.DataSais.JdbAmont.text();
            if (!jdb.isEmpty()) {
                bool named = false;
                // The upstream busbar is kept only if a record of kind 12 bears its name, among
                // the moved ones or on the new board. The moved records are searched directly
                // because their index items may still show the old board.
                for (const Moved& other : moved)
                    if (other.record.DataSais.TypRecepteur == 12 && SameRef(other.record.DataSais.RepCir.text(), jdb))
                        named = true;
                for (int i = 1; i <= FCircuitsAsso->Count() && !named; ++i) {
                    const TIdx* item = FCircuitsAsso->GetIdx(i);
                    named = item->Recept == 12 && SameRef(item->Repere.text(), jdb) &&
                            SameRef(item->Cir.TabAmont.text(), newTab);
                }
                if (!named)
                    r.DataSais.JdbAmont.clear();
            }
            // The sort lost the circuit's place, so it is found again by reference and kind. The
            // caller thus gets the renamed or cleared busbar too.
            if (SameRef(r.DataSais.RepCir.text(), rec.DataSais.RepCir.text()) &&
                r.DataSais.TypRecepteur == rec.DataSais.TypRecepteur)
                rec = r;
            // The index item takes the record first: its keys (board, and the
            // name of a renamed busbar) are those that the write checks.
            TAfrListItems& list = m.number > kAssocCirBase ? *FCircuitsAsso : *FCircuits;
            // Number kAssocCirBase + 3 is item 3 of the associated list; number 3 is item 3 of the
            // circuits.
            const int position = m.number > kAssocCirBase ? m.number - kAssocCirBase : m.number;
            if (const TIdx* item = list.GetIdx(position))
                store.MajIdx(list, position, item->IdxSeek, &r);
            r.DataUnif.WfStPage = 8;
            EcritCir(m.number, r, true, nullptr);
        }
    } catch (...) {
        // Some records may be written already when a later one fails, so the sort is requested
        // here too, and the flag must not stay set for later writes.
        NoControleChildAss = false;
        FaTrier = true;
        throw;
    }
    NoControleChildAss = false;
    FaTrier = true;
    // The upstream data in memory still describes the old board; it is emptied first so that
    // nothing of it remains under the new one.
    FRecFer.Amont = TTRec{};
    LitTabKan(newTab, FRecFer.Amont);
}

} // namespace fer

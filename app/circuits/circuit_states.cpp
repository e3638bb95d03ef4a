// Calculation states of circuits: the state shown with what lies upstream and
// downstream, the merge of a new state, and its spread to busbars, fed
// distributions and associated circuits.
#include "circuits/list_circuits.h"

#include "document/project_document.h"
#include "circuits/supply_names.h"

#include <QSet>

namespace fer {

namespace {

// For these kinds RepAval names the board or trunking the circuit feeds, which is where
// EtatAvalCirPrim looks for the downstream state.
bool IsDistribKind(uint8_t k) { return k == 6 || k == 7 || k == 9; }
// Of the states found upstream, the climbs below gather these two alone; 4 and 8 on a busbar do
// not reach the circuits under it that way.
bool RecalcOrError(uint8_t e) { return e == 2 || e == 16; }
// States are merged with a bitwise or, so a result may hold several at once: 2 | 16 gives 18,
// which is not a single state.
bool Single(uint8_t e) { return e == 0 || e == 2 || e == 4 || e == 8 || e == 16; }

// The index entry of a board or busbar trunking by its name.
const TIdx* Distribution(TProjectDocument& doc, const QString& name)
{
    TIdx* item = nullptr;
    // Boards are searched first, so a name present in both lists gives the board. The entry stays
    // the list's own.
    if (doc.TableauxItems().Dic().TryGetIdx(name, item) || doc.KanaPrefsItems().Dic().TryGetIdx(name, item))
        return item;
    return nullptr;
}

// The error number of a locked circuit's last calculation.
int ErrorNumber(const TRecCir& rec)
{
    // The stored number wins; the text of the cable result is parsed only when that number is 0.
    if (rec.IErreurCir != 0)
        return rec.IErreurCir;
    const QString text = rec.DataResult.Cable.text();
    if (!text.contains(QStringLiteral("Erreur ")))
        return 0;
    // Walks back over the digits that end the text: "Erreur 43" gives 43, and a text that ends
    // otherwise gives 0. The test on 128 keeps to ASCII, since isDigit also accepts the digits of
    // other scripts.
    qsizetype i = text.size();
    while (i > 0 && text[i - 1].isDigit() && text[i - 1].unicode() < 128)
        --i;
    return text.mid(i).toInt();
}

} // namespace

// The circuit's own state comes first; only a 0 lets the fed distribution, then the upstream side,
// speak. A missing entry or an exception gives 16, so a caller never has to catch anything.
uint8_t TListCircuits::GetEtatCir(int index)
{
    try {
        if (FCirsAsso) {
            // A position in the associated list may arrive with its offset added; GetIdx needs it
            // without.
            if (index > kMaxCirNumber)
                index -= kCirAssOffset;
            const TIdx* item = GetIdx(index);
            if (!item)
                return 16;
            const QString owner = item->Cir.RepAval.text();
            TListCircuits& main = FCurDoc->Circuits();
            const int p = main.NoItem(owner);
            // The owner's state is worked out afresh with its upstream and downstream, rather than
            // read from the copy kept in the associated entry.
            if (p > 0)
                return main.GetEtatCir(p);
            // An owner that is no circuit may be one of the two supplies, whose own flag then
            // gives 2. An owner matching neither gives 0.
            const TSourceData* n = FCurDoc->SourceNormale();
            const TSourceData* s = FCurDoc->SourceSecours();
            if (n && !owner.isEmpty() && SameRef(owner, SupplyName(n)) && n->FData.ARecalculer)
                return 2;
            if (s && !owner.isEmpty() && SameRef(owner, SupplyName(s)) && s->FData.ARecalculer)
                return 2;
            return 0;
        }
        const TIdx* item = GetIdx(index);
        if (!item)
            return 16;
        uint8_t state = item->Etat;
        if (state == 0 && IsDistribKind(item->Recept))
            state = EtatAvalCirPrim(index);
        if (state == 0)
            state = EtatAmontCirPrim(index);
        return state;
    } catch (...) {
        return 16;
    }
}

// The board answers first: its 2 or 16 is returned without looking at the busbars. Otherwise the
// states of the busbars above are gathered up to the board, and the result can be 18 when one is
// at 2 and another at 16.
uint8_t TListCircuits::EtatAmontCirPrim(int index)
{
    try {
        const TIdx* item = GetIdx(index);
        if (!item)
            return 16;
        const QString tab = item->Cir.TabAmont.text();
        const TIdx* dist = Distribution(*FCurDoc, tab);
        if (!dist)
            return 16;
        if (RecalcOrError(dist->Etat))
            return dist->Etat;
        uint8_t result = 0;
        QStringList local;
        // The member list is borrowed when it exists and emptied before and after the climb, so
        // the names ARecalJdbAval gathers in it do not survive a call that gets here.
        QStringList& loop = FBouclageDeJdb ? *FBouclageDeJdb : local;
        loop.clear();
        const TIdx* current = item;
        while (current && !current->Cir.JdbAmont.isEmpty()) {
            const QString jdb = current->Cir.JdbAmont.text();
            // Busbars that hang on each other would make the climb endless: with A under B and B
            // under A, it visits both and stops when A comes back.
            if (loop.contains(jdb, Qt::CaseInsensitive))
                break;
            loop.append(jdb);
            current = GetIdx(JdeBAval(jdb, tab));
            if (current && RecalcOrError(current->Etat))
                result |= current->Etat;
        }
        loop.clear();
        return result;
    } catch (...) {
        return 16;
    }
}

// Same climb as EtatAmontCirPrim, with two differences: a board at 2 is ignored, only its 16
// counts, and the names met are kept in a local set, so the shared list is left untouched.
uint8_t TListCircuits::EtatAmontCir(int index)
{
    try {
        const TIdx* item = GetIdx(index);
        if (!item)
            return 16;
        const QString tab = item->Cir.TabAmont.text();
        const TIdx* dist = Distribution(*FCurDoc, tab);
        if (!dist)
            return 16;
        if (dist->Etat == 16)
            return 16;
        uint8_t result = 0;
        QSet<QString> met;
        const TIdx* current = item;
        while (current && !current->Cir.JdbAmont.isEmpty()) {
            const QString jdb = current->Cir.JdbAmont.text().toUpper();
            if (met.contains(jdb))
                break;
            met.insert(jdb);
            current = GetIdx(JdeBAval(jdb, tab));
            if (current && RecalcOrError(current->Etat))
                result |= current->Etat;
        }
        return result;
    } catch (...) {
        return 16;
    }
}

uint8_t TListCircuits::EtatAvalCirPrim(int index)
{
    try {
        const TIdx* item = GetIdx(index);
        const TIdx* dist = item ? Distribution(*FCurDoc, item->Cir.RepAval.text()) : nullptr;
        return dist ? dist->Etat : 16;
    } catch (...) {
        return 16;
    }
}

// With a record given, the names come from it and the index is not used, which suits a record
// whose entry is not up to date. The climb ends at the first busbar whose state is not 0.
uint8_t TListCircuits::GetEtatJdbFils(int index, const TRecCir* rec)
{
    const TIdx* item = rec ? nullptr : GetIdx(index);
    // A circuit under no busbar has no state from above: its names are not read.
    if (rec ? rec->DataSais.JdbAmont.isEmpty() : (!item || item->Cir.JdbAmont.isEmpty()))
        return 0;
    QString tab, jdb;
    if (rec) {
        tab = rec->DataSais.TabAmont.text();
        jdb = rec->DataSais.JdbAmont.text();
    } else {
        tab = item->Cir.TabAmont.text();
        jdb = item->Cir.JdbAmont.text();
    }
    uint8_t result = 0;
    QSet<QString> met;
    int b = SearchJdb(tab, jdb);
    while (!jdb.isEmpty() && b > 0 && !met.contains(jdb.toUpper())) {
        met.insert(jdb.toUpper());
        const TIdx* bar = GetIdx(b);
        result |= bar->Etat;
        if (result != 0)
            break;
        jdb = bar->Cir.JdbAmont.text();
        if (!jdb.isEmpty())
            b = SearchJdb(tab, jdb);
    }
    // Anything but 0, 4 or 8 comes out as 2: a busbar at 16 asks the circuits below it for a
    // recalculation and does not pass on its error.
    return (result == 0 || result == 4 || result == 8) ? result : 2;
}

// Changes the record in memory and the index entry; writing the circuit's record is left to the
// caller. The associated circuits' records are written here, through SetEtatAss.
void TListCircuits::SetEtatCir(TRecCir& rec, uint8_t etat, int index)
{
    // 1-2.
    rec.DataResult.EtatCir = etat;
    // Without a board the state stays in the record alone and the index entry is not touched.
    if (rec.DataSais.TabAmont.isEmpty())
        return;
    if (index < 1)
        index = NoItem(rec.DataSais.RepCir.text());
    TIdx* item = GetIdx(index);
    if (index <= 0 || !item)
        return;
    // 3. The busbars above the circuit.
    const uint8_t j = GetEtatJdbFils(index, nullptr);
    // A busbar above at 2 is added to the new state: 4 becomes 6, settled in step 5. A busbar at 4
    // or 8 adds nothing here.
    item->Etat = RecalcOrError(j) ? uint8_t(j | etat) : etat;
    // 4. A locked circuit keeps the state of its last calculation's error.
    uint8_t f = 0;
    if (RecalcOrError(etat) && rec.DataSais.Verrou) {
        const int e = ErrorNumber(rec);
        if (e >= 1) {
            // The error's state replaces the requested one: a locked circuit set to 2 whose last
            // error was 43 ends at 4 when no busbar above has a state.
            f = e == 27 ? 16 : (e == 43 || e == 48 || e == 49) ? 4 : 8;
            item->Etat = j | f;
        }
    }
    // 5. A combination becomes one state.
    if (!Single(item->Etat))
        item->Etat = RecalcOrError(etat) ? etat : RecalcOrError(j) ? j : f;
    // 6-7.
    rec.DataResult.EtatCir = item->Etat;
    // The index is a place in the main list, so the associated list must not pass its own.
    if (!FCirsAsso)
        FCurDoc->CircuitsAsso().SetEtatAss(index);
}

// The index is that of the circuit in the main list, while the loop runs over the associated items
// that name it. Call it once the circuit's entry has its new state, as that is what gets copied.
void TListCircuits::SetEtatAss(int index)
{
    // No associated circuit: nothing to follow the state.
    if (!FCirsAsso || Count() == 0)
        return;
    const TIdx* circuit = FCurDoc->Circuits().GetIdx(index);
    if (!circuit || circuit->Repere.isEmpty())
        return;
    const QString mark = circuit->Repere.text();
    const uint8_t etat = circuit->Etat;
    for (int i = 1; i <= Count(); ++i) {
        TIdx* item = GetIdx(i);
        if (!SameRef(item->Cir.RepAval, mark))
            continue;
        item->Etat = etat;
        TRecCir rec{};
        // A record that already holds the state is not written again.
        if (FCurDoc->LitCirAss(i, rec) && rec.DataResult.EtatCir != etat) {
            rec.DataResult.EtatCir = etat;
            FCurDoc->EcritCirAss(i, rec);
        }
    }
}

// Here the state is given, not read from a circuit, so the mark need not be found in the main
// list. That list must still hold at least one circuit.
void TListCircuits::SetEtatAss(const QString& repere, uint8_t etat)
{
    if (!FCirsAsso || FCurDoc->Circuits().Count() == 0 || repere.isEmpty())
        return;
    for (int i = 1; i <= Count(); ++i) {
        TIdx* item = GetIdx(i);
        if (!SameRef(item->Cir.RepAval, repere))
            continue;
        item->Etat = etat;
        TRecCir rec{};
        if (FCurDoc->LitCirAss(i, rec)) {
            rec.DataResult.EtatCir = etat;
            FCurDoc->EcritCirAss(i, rec);
        }
    }
}

// To be called on the main list: the last line hands the index over as a circuit's place there.
// The entry takes the state even when its record cannot be read.
void TListCircuits::MarkARecalculer(int index)
{
    TIdx* item = GetIdx(index);
    if (!item)
        return;
    item->Etat = 2;
    // Only the state changes: the record is rewritten in its slot, nothing follows from it.
    TRecCir rec{};
    if (ReadItem(&rec, item->IdxSeek) && rec.DataResult.EtatCir != 2) {
        rec.DataResult.EtatCir = 2;
        WriteItem(&rec, item->IdxSeek, false);
    }
    FCurDoc->CircuitsAsso().SetEtatAss(index);
}

// Reaches only the items directly on the busbar; a nested busbar is marked, but what hangs on it
// is not visited here.
void TListCircuits::SetEtatChild(int index)
{
    if (FCirsAsso)
        return;
    const TIdx* bar = GetIdx(index);
    if (!bar || bar->Etat == 0 || bar->Recept != 10)
        return;
    const QString jdb = bar->Cir.JdBAval.text();
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (SameRef(item->Cir.JdbAmont, jdb) && item->Etat != 2)
            MarkARecalculer(i);
    }
}

// An empty busbar name takes in the whole board. Items already at 2 are passed over, which spares
// a read and a write of their records.
void TListCircuits::SetARecalCir(const QString& tab, const QString& jdb)
{
    if (FCirsAsso)
        return;
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (!SameRef(item->Cir.TabAmont, tab) || item->Etat == 2)
            continue;
        if (jdb.isEmpty() || SameRef(item->Cir.JdbAmont, jdb))
            MarkARecalculer(i);
    }
}

// Visits only the distributions and nested busbars on the given busbar; its ordinary circuits are
// not marked at this level. For each nested busbar, SetARecalCir marks what it carries, then the
// recursion goes down into it.
void TListCircuits::ARecalJdbAval(const QString& tab, const QString& jdb, const TARecalDistribCallback& callback,
                                  uint8_t mode)
{
    if (FCirsAsso || !FBouclageDeJdb)
        return;
    for (int i = 1; i <= Count(); ++i) {
        TIdx* item = GetIdx(i);
        const uint8_t kind = item->Recept;
        if (!SameRef(item->Cir.TabAmont, tab) || !SameRef(item->Cir.JdbAmont, jdb) ||
            !(IsDistribKind(kind) || kind == 10))
            continue;
        if (item->Etat != 16) {
            item->Etat = 2;
            FCurDoc->CircuitsAsso().SetEtatAss(i);
        }
        TRecCir rec{};
        if (FCurDoc->LitCir(i, rec)) {
            if (rec.DataResult.EtatCir != 2) {
                const TRecCir old = rec;
                rec.DataResult.EtatCir = 2;
                FCurDoc->EcritCir(i, rec, true, &old);
            }
            // The mode goes down the recursion unchanged and reaches the callback only as whether
            // it differs from 3.
            if (IsDistribKind(kind) && callback)
                callback(*FCurDoc, rec.CtrlX2.RepAval.text(), mode != 3);
            else if (kind == 10)
                SetARecalCir(tab, rec.CtrlX2.JdBAval.text());
        }
        // The entry is fetched again because the write and the callback may have changed the list
        // since the pointer was taken.
        item = GetIdx(i);
        const QString name = item ? item->Cir.JdBAval.text() : QString();
        if (name.isEmpty())
            continue;
        bool again = false;
        // The first name in the list is not compared. From an empty list, a start on A with B on A
        // and A on B gathers B, A, B, then finds A again, sets the flag and goes no deeper.
        for (qsizetype k = 1; k < FBouclageDeJdb->size(); ++k)
            again = again || SameRef(FBouclageDeJdb->at(k), name);
        FBouclageDeJdb->append(name);
        if (again)
            FbBoucleJdb = true;
        else
            ARecalJdbAval(tab, name, callback, mode);
    }
}

// Only 2 and 16 count as not calculated; a board whose circuits are at 4 or 8 gives false.
bool TListCircuits::DistAsCirNotCalc(const QString& distrib) const
{
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (SameRef(item->Cir.TabAmont, distrib) && RecalcOrError(item->Etat))
            return true;
    }
    return false;
}

// Any state but 0 counts in nbNotCalc, so 4 and 8 do too, unlike in DistAsCirNotCalc: circuits at
// 0, 2 and 4 give a return of 3 and a count of 2.
int TListCircuits::GetNbCirs(const QString& tab, int& nbNotCalc) const
{
    int n = 0;
    nbNotCalc = 0;
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (!SameRef(item->Cir.TabAmont, tab))
            continue;
        ++n;
        if (item->Etat != 0)
            ++nbNotCalc;
    }
    return n;
}

} // namespace fer

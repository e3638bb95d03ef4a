// Associated circuits of a base circuit and their positions.
#include "editing/assoc_positions.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "helpers/rec_array.h"
#include "records/tt_rec.h"

#include <algorithm>
#include <numeric>

namespace fer {

namespace {

// Returns the 1-based list numbers in ascending order. Board and circuit reference must both
// match, so a circuit of the same name on another board is left out.
std::vector<int> AssociatedOf(TProjectDocument& doc, const QString& repTab, const QString& repCir)
{
    std::vector<int> found;
    TListCircuits& asso = doc.CircuitsAsso();
    for (int i = 1; i <= asso.Count(); ++i) {
        const TIdx* item = asso.GetIdx(i);
        if (SameRef(item->Cir.TabAmont, repTab) && SameRef(item->Cir.RepAval, repCir))
            found.push_back(i);
    }
    return found;
}

} // namespace

// The result is cleared first, so it ends empty when no associated circuit matches.
void CirAssoOf(TProjectDocument& doc, const QString& repTab, const QString& repCir, TCirArray& result)
{
    result.Clear();
    std::vector<TRecCir> records;
    for (int i : AssociatedOf(doc, repTab, repCir)) {
        TRecCir rec{};
        doc.CircuitsAsso().GetItems(i, rec);
        records.push_back(rec);
    }
    // The stable sort keeps records with the same incomer number and position in list order.
    std::stable_sort(records.begin(), records.end(), [](const TRecCir& a, const TRecCir& b) {
        if (a.DataUnif.NumArr != b.DataUnif.NumArr)
            return a.DataUnif.NumArr < b.DataUnif.NumArr;
        return a.DataUnif.PosCirAss < b.DataUnif.PosCirAss;
    });
    for (const TRecCir& rec : records)
        result.Add(TTRec::from(rec));
}

// Counting starts at 0, so an empty list or one holding only negative positions gives 1; positions
// 1 and 3 give 4.
int PosCirAssSuivante(const TCirArray& records)
{
    int largest = 0;
    for (int i = 0; i < records.Count(); ++i)
        largest = std::max<int>(largest, records.Items(i).Cir.DataUnif.PosCirAss);
    return largest + 1;
}

// Mirror of PosCirAssSuivante: an empty list or only positive positions give -1, and positions -2
// and 1 give -3.
int PosCirAssPrecedente(const TCirArray& records)
{
    int smallest = 0;
    for (int i = 0; i < records.Count(); ++i)
        smallest = std::min<int>(smallest, records.Items(i).Cir.DataUnif.PosCirAss);
    return smallest - 1;
}

// The result keeps the input order; only the values change. Positions -5, 3, 0, -2, 9 become -2,
// 1, 0, -1, 2: the two negatives rank as -2 and -1, the two positives as 1 and 2.
std::vector<int8_t> RenumberPositions(const std::vector<int8_t>& positions)
{
    std::vector<int8_t> out = positions;
    if (positions.size() < 2)
        return out;
    std::vector<size_t> before, after;
    for (size_t i = 0; i < positions.size(); ++i) {
        if (positions[i] < 0)
            before.push_back(i);
        else if (positions[i] > 0)
            after.push_back(i);
    }
    // Compares the input positions through their indices, so equal positions keep their input
    // order and still receive distinct ranks.
    const auto byValue = [&](size_t a, size_t b) { return positions[a] < positions[b]; };
    std::stable_sort(before.begin(), before.end(), byValue);
    std::stable_sort(after.begin(), after.end(), byValue);
    const int b = int(before.size());
    for (int i = 0; i < b; ++i)
        out[before[size_t(i)]] = int8_t(i - b);
    // Ranks beyond the 127th all take 127, the largest value an int8_t holds.
    for (size_t i = 0; i < after.size(); ++i)
        out[after[i]] = int8_t(std::min<size_t>(i + 1, 127));
    return out;
}

// Positions are read from the index entries, so full records are loaded only for circuits whose
// position changes. Entry k of items, positions and renumbered is the same circuit throughout.
void CheckPosCirAssoOf(TProjectDocument& doc, const QString& repTab, const QString& repCir)
{
    const std::vector<int> items = AssociatedOf(doc, repTab, repCir);
    if (items.size() < 2)
        return;
    TListCircuits& asso = doc.CircuitsAsso();
    std::vector<int8_t> positions;
    for (int i : items)
        positions.push_back(asso.GetIdx(i)->Cir.PosCirAss);
    const std::vector<int8_t> renumbered = RenumberPositions(positions);
    for (size_t k = 0; k < items.size(); ++k) {
        if (renumbered[k] == positions[k])
            continue;
        TRecCir rec{};
        asso.GetItems(items[k], rec);
        rec.DataUnif.PosCirAss = renumbered[k];
        asso.SetItems(items[k], rec);
        // The index entry must follow the record, because the next renumbering reads its positions
        // from the index.
        if (TIdx* item = asso.GetIdx(items[k]))
            item->Cir.PosCirAss = renumbered[k];
    }
}

// Children are found by the base circuit's reference, not by its number. An item whose upstream
// busbar already matches is skipped before its record is read.
void UpdateChildAss(TProjectDocument& doc, int posCir)
{
    if (posCir <= 0)
        return;
    TListCircuits& asso = doc.CircuitsAsso();
    // No associated circuit: the circuit's names are not read.
    if (asso.Count() == 0)
        return;
    const TIdx* base = doc.Circuits().GetIdx(posCir);
    if (!base)
        return;
    const QString rep = base->Repere.text();
    const QString jdb = base->Cir.JdbAmont.text();
    const QString aval = base->Cir.RepAval.text();
    const QString tab = base->Cir.TabAmont.text();
    for (int i = 1; i <= asso.Count(); ++i) {
        TIdx* item = asso.GetIdx(i);
        // An item whose board is the one the base circuit feeds sits inside that distribution, so
        // it keeps its own busbar.
        if (!item || SameRef(item->Cir.TabAmont, aval) || !SameRef(item->Cir.RepAval, rep) ||
            SameRef(item->Cir.JdbAmont, jdb))
            continue;
        item->Cir.JdbAmont.setText(jdb);
        TRecCir rec{};
        if (!doc.LitCirAss(i, rec))
            continue;
        // The record is compared separately from the index entry, which avoids a write when it
        // already holds this board and busbar.
        if (!SameRef(rec.DataSais.JdbAmont.text(), jdb) || !SameRef(rec.DataSais.TabAmont.text(), tab)) {
            rec.DataSais.JdbAmont.setText(jdb);
            rec.DataSais.TabAmont.setText(tab);
            doc.EcritCirAss(i, rec);
        }
    }
}

} // namespace fer

// Queries of the associated-circuit list: the associated items of a circuit
// or of a board, and their copies in circuit order.
#include "circuits/list_circuits.h"

#include "helpers/rec_array.h"
#include "helpers/text_helpers.h"
#include "document/project_document.h"
#include "records/tt_rec.h"

#include <cstring>

namespace fer {

namespace {

// At most as many positions as a 16383-byte block of 16-bit values holds.
constexpr size_t kMaxCirAssoOf = 8191;

} // namespace

// Gives plain 1-based positions, without the kCirAssOffset that GetCirAssoTab adds. The scan stops
// once kMaxCirAssoOf positions are found.
std::vector<uint16_t> TListCircuits::GetCirAssoOf(const QString& repere) const
{
    std::vector<uint16_t> out;
    if (!FCirsAsso)
        return out;
    for (int i = 1; i <= Count() && out.size() < kMaxCirAssoOf; ++i)
        if (SameRef(GetIdx(i)->Cir.RepAval, repere))
            out.push_back(static_cast<uint16_t>(i));
    return out;
}

// The positions are shifted by kCirAssOffset, so a caller must subtract it before GetIdx, as
// GetCirAssoTabArr does.
std::vector<uint16_t> TListCircuits::GetCirAssoTab(const QString& tab) const
{
    std::vector<uint16_t> out;
    if (!FCirsAsso)
        return out;
    for (int i = 1; i <= Count(); ++i)
        if (SameRef(GetIdx(i)->Cir.TabAmont, tab))
            out.push_back(static_cast<uint16_t>(i + kCirAssOffset));
    return out;
}

// Splits the result of GetCirAssoTab in two. An item is local when the document's circuit named by
// its RepAval has `tab` as its TabAmont; `arrivee` false keeps the local items, true keeps the
// others, including those whose circuit is not found.
std::vector<uint16_t> TListCircuits::GetCirAssoTabArr(bool arrivee, const QString& tab) const
{
    std::vector<uint16_t> all = GetCirAssoTab(tab);
    std::vector<uint16_t> out;
    out.reserve(all.size());
    for (const uint16_t p : all) {
        const TIdx* item = GetIdx(int(p) - kCirAssOffset);
        TIdx* circuit = nullptr;
        const bool local = item && FCurDoc->Circuits().Dic().TryGetIdx(item->Cir.RepAval.text(), circuit) &&
                           SameTextAscii(circuit->Cir.TabAmont.text(), tab);
        if (local != arrivee)
            out.push_back(p);
    }
    return out;
}

bool TListCircuits::WithCirAss(const QString& tab, const QString& repere) const
{
    if (!FCirsAsso)
        return false;
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (SameRef(item->Cir.TabAmont, tab) && SameRef(item->Cir.RepAval, repere))
            return true;
    }
    return false;
}

// Inserts a copy of each matching item, keeping the copies for `repere` in PosCirAss order. The
// array is searched afresh for each copy, since earlier insertions move the indexes.
void TListCircuits::AddCirAsso(const QString& repere, TCirArray& array)
{
    if (!FCirsAsso)
        return;
    for (int i = 1; i <= Count(); ++i) {
        if (!SameRef(GetIdx(i)->Cir.RepAval, repere))
            continue;
        TTRec copy{};
        TRecCir rec{};
        FCurDoc->LitCirAss(i, rec);
        // The circuit record fills the start of the zeroed TTRec; whatever lies beyond it stays
        // zero.
        std::memcpy(static_cast<void*>(&copy), &rec, sizeof rec);
        const int8_t p = rec.DataUnif.PosCirAss;
        int at = -1;
        // Finds the first record of this circuit whose position is not below p: with positions 1
        // and 3 present, a copy at 2 goes before the 3. On a tie the new copy goes first. The
        // record kind is tested before the circuit fields are read.
        for (int k = 0; k < array.Count() && at < 0; ++k) {
            const TTRec r = array.Items(k);
            const uint8_t t = r.DebR.tRec;
            if (t >= 1 && t <= 12 && SameRef(r.Cir.CtrlX2.RepAval.text(), repere) && r.Cir.DataUnif.PosCirAss >= p)
                at = k;
        }
        if (at >= 0)
            array.Insert(at, copy);
        else if (p <= 0)
            array.Insert(std::max(0, array.Count() - 1), copy); // before the last record; first in an empty array
        else
            array.Add(copy);
    }
}

} // namespace fer

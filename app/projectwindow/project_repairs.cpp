/*
 * Corrects the records of an open project in place: diversity factors below their minimum are
 * raised, references are put in upper case, and board index items are rebuilt for certain
 * standards. The first two passes walk lists numbered from 1, write back only the records that
 * changed and return whether any did. Circuits and boards go through GetItems and SetItems,
 * trunkings and UPS through ReadAt and WriteAt at the index item's position. After a reference
 * changes, IndexFollows must copy it to the index item, or the tree and lookups would keep the old
 * spelling.
 */
#include "projectwindow/project_repairs.h"

#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "document/name_index.h"
#include "document/project_file_layout.h"
#include "projectwindow/mdi_child.h"
#include "records/held_references.h"
#include "records/packed_field.h"
#include "records/rec_asi.h"
#include "records/rec_kan.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

namespace fer {

namespace {

bool Clamp(PackedField<float> field, float minimum)
{
    const float value = field.get();
    if (std::isnan(value) || value < minimum) {
        field.set(minimum);
        return true;
    }
    return false;
}

// Whether upper-casing may change the field: it holds an ASCII lower-case
// letter or a character outside ASCII (left to the full conversion).
template <std::size_t N>
bool MayChangeInUpperCase(const WideText<N>& field)
{
    // Characters are copied out with memcpy, as a field inside a packed record may not be aligned
    // for char16_t. The scan ends at the first zero, so leftovers behind the text do not count.
    for (std::size_t i = 0; i < N; ++i) {
        char16_t u;
        std::memcpy(&u, reinterpret_cast<const char*>(field.chars) + i * sizeof u, sizeof u);
        if (u == 0)
            return false;
        if ((u >= u'a' && u <= u'z') || u >= 0x80)
            return true;
    }
    return false;
}

// True only when the stored text really differs, so a record is not rewritten for nothing: "Tb1"
// becomes "TB1", whereas an "É" passes the quick test but comes out the same.
template <std::size_t N>
bool Upper(WideText<N>& field)
{
    if (!MayChangeInUpperCase(field))
        return false;
    const QString text = field.text();
    const QString upper = HeldReference(text, WideText<N>::maxLength);
    if (upper == text)
        return false;
    field.setText(upper);
    return true;
}

// The references of `rec` that the opening holds in upper case, upper-cased;
// true when one changed.
template <typename R>
bool UpperReferences(R& rec, THeldReferenceRecord kind)
{
    // Upper stands on the left of `||` so that each field is converted even after one has changed.
    // The offsets come from the table for `kind`, which must therefore describe the type R.
    bool changed = false;
    for (const THeldReferenceField& f : HeldReferenceFields(kind))
        changed = Upper(*reinterpret_cast<WideText<kHeldReferenceLength + 1>*>(reinterpret_cast<char*>(&rec) + f.Offset)) ||
                  changed;
    return changed;
}

// The record is cleared first, so a missing item or a failed read does not leave the previous
// record's values in it.
template <typename R>
bool ReadAt(TAfrListItems& list, int i, R& rec)
{
    rec = R{};
    const TIdx* item = list.GetIdx(i);
    return item && list.ReadItem(&rec, item->IdxSeek);
}

// Puts the record back at the position it was read from; a missing item is passed over. The index
// item's references are not touched here, which is why callers that change them call IndexFollows
// next.
template <typename R>
void WriteAt(TAfrListItems& list, int i, const R& rec)
{
    if (const TIdx* item = list.GetIdx(i))
        list.WriteItem(&rec, item->IdxSeek, false);
}

// Whether upper-casing may change a field of the record at `seek`, read from
// the working copy on its own; a field that cannot be read may.
bool FieldMayChange(TMDIChild& doc, int32_t seek, size_t offset)
{
    WideText<kHeldReferenceLength + 1> field{};
    return !doc.ReadAff(&field, int32_t(sizeof field), seek + int32_t(offset)) || MayChangeInUpperCase(field);
}

// Whether upper-casing may change a reference of the circuit at `seek`: the
// references alone are read, the whole record only when one may change.
bool CircuitMayChange(TMDIChild& doc, int32_t seek)
{
    // These are the same fields UpperReferences converts, so a circuit skipped on this answer has
    // none left to change.
    for (const THeldReferenceField& f : HeldReferenceFields(THeldReferenceRecord::Circuit))
        if (FieldMayChange(doc, seek, f.Offset))
            return true;
    return false;
}

// The index item holds the references as its record now holds them: the
// tree and the lookups read the item, the next opening the record.
void IndexFollows(TAfrListItems& list, int i, const TRecCir& rec)
{
    if (TIdx* item = list.GetIdx(i)) {
        item->Repere = rec.DataSais.RepCir;
        item->Cir.TabAmont = rec.DataSais.TabAmont;
        item->Cir.JdbAmont = rec.DataSais.JdbAmont;
        item->Cir.JdBAval = rec.CtrlX2.JdBAval;
        item->Cir.RepAval = rec.CtrlX2.RepAval;
        // Told once the item holds its new names, so that the name index does not go on answering
        // with the old ones.
        nameindex::NameWritten(list);
    }
}

void IndexFollows(TAfrListItems& list, int i, const TRecTab& rec)
{
    if (TIdx* item = list.GetIdx(i)) {
        item->Repere = rec.TabData.RepTab;
        item->Distrib.AmontN = rec.TabData.CircAmontN;
        item->Distrib.AmontS = rec.TabData.CircAmontS;
        nameindex::NameWritten(list);
    }
}

void IndexFollows(TAfrListItems& list, int i, const TRecKan& rec)
{
    if (TIdx* item = list.GetIdx(i)) {
        item->Repere = rec.KanData.RepKan;
        item->Distrib.AmontN = rec.KanData.CircAmontKan;
        nameindex::NameWritten(list);
    }
}

void IndexFollows(TAfrListItems& list, int i, const TRecASI& rec)
{
    if (TIdx* item = list.GetIdx(i))
        item->Asi.RepereASI = rec.AsiData.ASI_Repere;
}

} // namespace

// Returned by reference so that the provider can be assigned through it. Being a local static, it
// is built at the first call, whatever the order in which other static objects start. It is empty
// until assigned.
std::function<TDiversityMinimums()>& DiversityMinimums()
{
    static std::function<TDiversityMinimums()> provider;
    return provider;
}

// The first pair of parentheses fetches the provider, the second runs it. Without a provider there
// are no minimums to apply, and the project is left as it is.
bool ClampDiversityFactors(TMDIChild& doc)
{
    return DiversityMinimums() ? ClampDiversityFactors(doc, DiversityMinimums()()) : false;
}

bool ClampDiversityFactors(TMDIChild& doc, const TDiversityMinimums& m)
{
    bool changed = false;
    TListCircuits& cirs = doc.Circuits();
    for (int i = 1; i <= cirs.Count(); ++i) {
        TRecCir rec{};
        cirs.GetItems(i, rec);
        bool c = Clamp(FER_PACKED_FIELD(rec.DataSais, kUtil), m.kUtil);
        // Clamp comes before `|| c` so that it runs for all three factors; with `c ||` first, a
        // corrected kUtil would leave KFoison and KSimult unchecked.
        c = Clamp(FER_PACKED_FIELD(rec.DataSais, KFoison), m.kFoison) || c;
        c = Clamp(FER_PACKED_FIELD(rec.DataSais, KSimult), m.kSimult) || c;
        if (c) {
            cirs.SetItems(i, rec);
            changed = true;
        }
    }
    TListTableaux& boards = doc.Tableaux();
    for (int i = 1; i <= boards.Count(); ++i) {
        TRecTab rec{};
        boards.GetItems(i, rec);
        if (Clamp(FER_PACKED_FIELD(rec.TabData, kFoistT), m.kFoistT)) {
            boards.SetItems(i, rec);
            changed = true;
        }
    }
    TListKanaPrefs& kans = doc.KanaPrefs();
    for (int i = 1; i <= kans.Count(); ++i) {
        TRecKan rec{};
        // A failed read must stop here: the cleared record's zero factor could be raised to the
        // minimum and an otherwise empty record written over the trunking.
        if (ReadAt(kans, i, rec) && Clamp(FER_PACKED_FIELD(rec.KanData, KFoistK), m.kFoistK)) {
            WriteAt(kans, i, rec);
            changed = true;
        }
    }
    return changed;
}

// Returns true when at least one record of any list was rewritten; a second run on the result
// finds nothing more to convert.
bool UpperCaseReferences(TMDIChild& doc)
{
    bool changed = false;
    // The circuits and the associated circuits, which name their
    // distributions and circuits the same way.
    for (TListCircuits* cirs : {&doc.Circuits(), &doc.CircuitsAsso()})
        for (int i = 1; i <= cirs->Count(); ++i) {
            // The short check reads straight from the working copy, so it is used only when the
            // item's position lies at or beyond the fixed part. Any other circuit is loaded whole
            // through GetItems.
            const TIdx* item = cirs->GetIdx(i);
            if (item && item->IdxSeek >= kFixedPartSize && !CircuitMayChange(doc, item->IdxSeek))
                continue;
            TRecCir rec{};
            cirs->GetItems(i, rec);
            if (UpperReferences(rec, THeldReferenceRecord::Circuit)) {
                cirs->SetItems(i, rec);
                IndexFollows(*cirs, i, rec);
                changed = true;
            }
        }
    TListTableaux& boards = doc.Tableaux();
    for (int i = 1; i <= boards.Count(); ++i) {
        TRecTab rec{};
        boards.GetItems(i, rec);
        if (UpperReferences(rec, THeldReferenceRecord::Board)) {
            boards.SetItems(i, rec);
            IndexFollows(boards, i, rec);
            changed = true;
        }
    }
    TListKanaPrefs& kans = doc.KanaPrefs();
    for (int i = 1; i <= kans.Count(); ++i) {
        TRecKan rec{};
        if (!ReadAt(kans, i, rec))
            continue;
        if (UpperReferences(rec, THeldReferenceRecord::Trunking)) {
            WriteAt(kans, i, rec);
            IndexFollows(kans, i, rec);
            changed = true;
        }
    }
    TListASI& asis = doc.AsiList();
    for (int i = 1; i <= asis.Count(); ++i) {
        TRecASI rec{};
        if (!ReadAt(asis, i, rec))
            continue;
        if (UpperReferences(rec, THeldReferenceRecord::Ups)) {
            WriteAt(asis, i, rec);
            IndexFollows(asis, i, rec);
            changed = true;
        }
    }
    return changed;
}

// Rebuilds the board index items from their records, only for the standards listed: codes 'h' and
// 230 go on, 'i' and 227 return at once. The records themselves are not changed here.
void RefreshBoardIndexes(TMDIChild& doc)
{
    const uint8_t code = doc.FRecCan.DefVar.CODE_NORME;
    const bool byLetter = code == 'h' || code == 'k' || code == 'n' || code == 'w' || code == 'x' || code == 'y';
    if (!byLetter && !(code >= 228 && code <= 233))
        return;
    TListTableaux& boards = doc.Tableaux();
    for (int i = 1; i <= boards.Count(); ++i) {
        TRecTab rec{};
        boards.GetItems(i, rec);
        // The item's present position is handed back, since the record has not moved.
        boards.MajIdx(i, boards.GetIdx(i)->IdxSeek, &rec);
    }
}

} // namespace fer

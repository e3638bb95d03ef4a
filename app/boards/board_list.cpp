/*
 * Maintains the project's list of boards and transformers, each held as a short index entry plus a
 * stored record. Writes go through MajIdx, which settles the kind, the mark and the GUID, then
 * refreshes the entry from the record. The entries, the name dictionary and the project's tab
 * names must agree, so renaming and deleting update them in a fixed order. Feeder marks are held
 * both in the entry and in the record: searches read the entries alone, and CirRenamed changes
 * both. The current sums fill the record passed in, which the caller then has to store.
 */
#include "boards/board_list.h"

#include "boards/distribution_entries.h"
#include "boards/list_slots.h"
#include "boards/redraw_lock.h"
#include "boards/tab_names.h"
#include "boards/upstream_candidates.h"
#include "boards/current_sums.h"
#include "circuits/list_circuits.h"
#include "helpers/fer_exceptions.h"
#include "document/name_index.h"
#include "document/project_document.h"
#include "document/project_file_layout.h"
#include "document/record_store.h"
#include "document/project_file_container.h"
#include "document/record_types.h"
#include "helpers/guid_text.h"
#include "helpers/voltage_equality.h"
#include "boards/board_kind.h"

#include <cmath>
#include <cstring>

namespace fer {

namespace {

constexpr int kMaxDistributions = 32766;

// Null when the owner is null or is not a project document; the methods below then skip the
// project's part of the work or stop early.
TProjectDocument* Doc(TAfrListOwner* owner) { return dynamic_cast<TProjectDocument*>(owner); }

// A value that is not a number counts as set.
bool Set(float v) { return v != 0.0f || std::isnan(v); }

// Whether a feeder circuit of the board (normal or backup mark) is indexed.
bool FeederKnown(TProjectDocument& doc, const TRecTab& rec)
{
    for (const QString& mark : {rec.TabData.CircAmontN.text(), rec.TabData.CircAmontS.text()})
        if (!mark.isEmpty() && doc.Circuits().Dic().ItemExists(mark))
            return true;
    return false;
}

} // namespace

void LitTabDic(TAfrDicItems& dic, const QString& mark, TRecTab& rec) { GetDicItem(dic, mark, &rec); }

void EcritTabDic(TAfrDicItems& dic, const QString& mark, const TRecTab& rec) { SetDicItem(dic, mark, &rec); }

// Equal contents match, and so do two contents of the same group, in either order. tc3PNT goes
// with tc3PPEN, but not with tc3PT, which sits in another group.
bool ContenusCompatibles(TContenu a, TContenu b)
{
    using C = TContenu;
    auto in = [](TContenu x, std::initializer_list<TContenu> set) {
        for (const TContenu s : set)
            if (x == s)
                return true;
        return false;
    };
    if (a == b)
        return true;
    for (const auto& group :
         {std::initializer_list<C>{C::tcPNT, C::tcPN}, std::initializer_list<C>{C::tc2P, C::tc2PT},
          std::initializer_list<C>{C::tc3PT, C::tc3P}, std::initializer_list<C>{C::tc3PNT, C::tc3PN, C::tc3PPEN}})
        if (in(a, group) && in(b, group))
            return true;
    return false;
}

TListTableaux::TListTableaux(TAfrListOwner* owner) : TAfrRecordList(owner, kMaxDistributions, kRecTab) {}

// `value` must point to a TRecTab, and it is changed on the way: the header is rewritten, an empty
// GUID is filled and, outside reading, the vital status is worked out again. An index of Count() +
// 1 appends an entry; any other index without an entry raises an error.
int TListTableaux::MajIdx(int index, int32_t aSeek, void* value)
{
    TAfrListItems::MajIdx(index, aSeek, value);
    auto* rec = static_cast<TRecTab*>(value);
    TProjectDocument* doc = Doc(Owner());
    TRedrawLock redraw(doc ? doc->HostWidget() : nullptr);
    const bool init = Owner() && Owner()->DocState() == tsInitialize;
    const QString repere = rec->TabData.RepTab.text();
    TIdx* item = GetIdx(index);
    if (!item && index != Count() + 1)
        RaiseIndexError(index);
    // 2. The kind: from the header while reading the file, else from the feeder.
    uint8_t kind = rec->DebR.tRec == kRecTransfo ? kRecTransfo : kRecTab;
    // Left equal to the index while a file is read with a known kind, so that a differing name is
    // not taken for a rename in step 4.
    int current = index;
    if (init && rec->DebR.tRec != 0) {
        kind = rec->DebR.tRec;
    } else {
        // A feeder not indexed (yet, or under its new mark while it is renamed)
        // leaves the kind the board already has.
        if (item && (item->Recept == kRecTab || item->Recept == kRecTransfo))
            kind = item->Recept;
        // Comes last so that an indexed feeder overrides the kind the entry already had.
        if (doc && FeederKnown(*doc, *rec))
            kind = GetTypeTab(*doc, rec->TabData.CircAmontN.text(), rec->TabData.CircAmontS.text());
        // The position where the new mark is found now. When board 3 gets a name not in the list,
        // this is not 3, and step 4 treats the write as a rename.
        current = NoItem(repere);
    }
    // 3.
    const bool appended = item == nullptr;
    if (appended)
        item = Add();
    // Mark and GUID are kept as text before the entry is overwritten: the rename in step 4 and the
    // GUID replacement in step 8 both need the old values.
    const QString old = item->Repere.text();
    const QString oldGuid = item->GUID.text();
    // 4. A new name for this entry: a renamed board or a new one.
    if (appended || (index > 0 && current != index)) {
        if (!old.isEmpty()) {
            ReleaseOldMark(*this, doc, ConserverIndexBrule, init, old, repere);
            // ReleaseOldMark works on this list, so the entry is fetched again before it is used
            // further.
            item = GetIdx(index);
            if (doc)
                doc->MajFSection(old, repere, old.compare(repere, Qt::CaseInsensitive) != 0 ? 3 : 1);
        } else {
            // Three cases: a given offset is used as it is, an entry with an offset keeps it, and
            // only an entry with neither gets a new slot and is flagged Nouveau.
            int32_t offset = aSeek;
            // A record placed in the working copy already keeps its slot.
            if (aSeek == 0 && item->IdxSeek == 0) {
                offset = NewRecordSlot(Owner(), kind);
                item->Nouveau = true;
                SettleNewGuid(*rec, index);
            }
            if (offset != 0)
                item->IdxSeek = offset;
            if (doc)
                doc->MajFSection(QString(), repere, 1);
        }
    } else if (init && doc && !old.isEmpty() && old.compare(repere, Qt::CaseInsensitive) != 0 &&
               TabNamesHold(doc->TabSet1, old)) {
        // A board renamed while the project is read or an undo replays
        // keeps its tab's place: the save writes the boards in tab order.
        doc->MajFSection(old, repere, 3);
    }
    // While reading, a zero offset leaves the entry's own offset in place instead of erasing it.
    if (aSeek != 0 || init)
        item->IdxSeek = aSeek != 0 ? aSeek : item->IdxSeek;
    // 5.
    if (rec->TabEx.GUID.isEmpty())
        rec->TabEx.GUID.setText(NewGuidText());
    // The header of the record's slot.
    const TDebRec header = MakeDebRec(kind, 0);
    // The header is copied over the first bytes of the record, which works only as long as the
    // record begins with its TDebRec.
    std::memcpy(static_cast<void*>(rec), &header, sizeof header);
    // 6.
    Dic().RemoveItem(item);
    // The entry has just left the dictionary, which is keyed by mark; changing the mark while it
    // was still listed would leave it under the old key.
    item->Recept = kind;
    // Kept so that the name index is told only of a mark that has really changed, not of each
    // write of the same board.
    const auto before = item->Repere;
    item->Repere.setText(repere);
    if (!before.sameText(item->Repere))
        nameindex::NameWritten(*this);
    item->Distrib.AmontN.setText(rec->TabData.CircAmontN.text());
    item->Distrib.AmontS.setText(rec->TabData.CircAmontS.text());
    item->Distrib.ModeSecTab = rec->HorsData.ModeTab;
    item->TypeReseau = static_cast<uint8_t>(rec->TypeReseau);
    // The entry is found under its mark while its vital status is worked
    // out: the status follows the circuit feeding the board, looked up
    // through the board's entry.
    Dic().Add(repere, item);
    // While reading, the stored vital status is taken over. Otherwise it is worked out from the
    // feeders and put in both the record and the entry, so the two stay equal.
    if (init || !doc) {
        item->Distrib.VitalDist = static_cast<uint8_t>(rec->VitalTab);
    } else {
        uint8_t temps = 0;
        rec->VitalTab = doc->DistributionVitale(*rec, temps);
        item->Distrib.VitalDist = static_cast<uint8_t>(rec->VitalTab);
        item->Distrib.VitalTempsFonct = temps;
    }
    item->Distrib.AvecASI = rec->HorsData.ASI_Oui;
    // 7.
    if (!init && doc && item->Etat != rec->HorsData.ErroneTab)
        doc->CheckNodeStateIndex(repere, rec->HorsData.ErroneTab == 0);
    item->Etat = rec->HorsData.ErroneTab;
    // 8. A board that takes another GUID: the tables that name the old one follow.
    const QString guid = rec->TabEx.GUID.text();
    if (!guid.isEmpty() && guid != oldGuid) {
        // A new entry had no GUID before, so there is nothing to replace in the other tables.
        item->GUID.setText(guid);
        if (!oldGuid.isEmpty() && doc)
            doc->RemplaceGUIDFromTab(oldGuid, guid);
    }
    // 9-10.
    SetUniqueName(repere.toUpper(), true);
    // Covers the writes that did not pass through step 4, such as the same board written again:
    // its mark must have a tab name in any case.
    if (doc && !TabNamesHold(doc->TabSet1, repere))
        doc->MajFSection(QString(), repere, 1);
    Dic().Add(repere, item);
    return Count();
}

// Run for new records only. The GUID brought by the record stays if KeepsNewGuid accepts it for
// this position; otherwise the board gets a fresh one.
void TListTableaux::SettleNewGuid(TRecTab& rec, int index)
{
    if (!KeepsNewGuid(*this, Doc(Owner()), rec.TabEx.GUID.text(), index))
        rec.TabEx.GUID.setText(NewGuidText());
}

// Returns the number of entries in every case, so a caller sees whether the board was deleted by
// comparing it with the count before. An index of zero or less does nothing, and one without an
// entry raises an error.
int TListTableaux::DeleteItem(int index, bool forceDel)
{
    if (index <= 0)
        return Count();
    const TIdx* found = GetIdx(index);
    if (!found)
        RaiseIndexError(index);
    // Copied because the entry is gone once the list has deleted it, while freeing its slot still
    // needs its data.
    const TIdx entry = *found;
    const QString mark = entry.Repere.text();
    TProjectDocument* doc = Doc(Owner());
    // The board's circuits go first. If they cannot be erased, the method stops before the board's
    // entry, tab or slot is touched.
    if (doc && !doc->Circuits().EffaceTabCirs(mark, forceDel))
        return Count();
    // An entry without a name (never written) is deleted where it stands.
    const int position = mark.isEmpty() ? index : (Dic().ItemExists(mark) ? NoItem(mark) : 0);
    if (position <= 0)
        return Count();
    const int before = Count();
    TAfrListItems::DeleteItem(position, forceDel);
    // An unchanged count means that the list kept the entry; its dictionary key, slot and tab must
    // then stay too.
    if (Count() >= before)
        return Count();
    Dic().Remove(mark);
    if (doc) {
        // The supplies' cached main-board numbers may name another board now.
        if (doc->SourceNormale() && (doc->SourceNormale()->FNumTableau > 1 || doc->SourceNormale()->FNumTableau == position))
            doc->SourceNormale()->FNumTableau = 0;
        if (doc->SourceSecours())
            doc->SourceSecours()->FNumTableau = 0;
    }
    // The header write that frees the slot is journalled as the deletion of this board.
    FreeDeletedSlot(Owner(), entry, position, kUndoTab);
    if (doc)
        doc->MajFSection(mark, QString(), 2);
    return Count();
}

int TListTableaux::Add(int no, int32_t aSeek, TRecTab& rec)
{
    TAfrListOwner* owner = Owner();
    const bool init = owner && owner->DocState() == tsInitialize;
    // A mark already present is written at `no` instead of being added twice. While reading, the
    // lookup is skipped and each record is appended in file order.
    if (!init && Dic().ItemExists(rec.TabData.RepTab.text()))
        return MajIdx(no, aSeek, &rec);
    return MajIdx(Count() + 1, aSeek, &rec);
}

// The first board or transformer fed by the circuit on either side, as a position counted from 1;
// 0 when there is none or the circuit's name is empty. Entries of other kinds are passed over,
// unlike in NumTabAval.
int TListTableaux::Aval(const QString& repCir) const
{
    if (repCir.isEmpty())
        return 0;
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if ((item->Recept == kRecTab || item->Recept == kRecTransfo) &&
            (SameRef(item->Distrib.AmontN, repCir) || SameRef(item->Distrib.AmontS, repCir)))
            return i;
    }
    return 0;
}

// An empty name counts as a board here, whereas IsTransfo answers false for it.
bool TListTableaux::IsTab(const QString& name) { return name.isEmpty() || Dic().ItemExists(name); }

bool TListTableaux::IsTransfo(const QString& name)
{
    TIdx* item = nullptr;
    return !name.isEmpty() && Dic().TryGetIdx(name, item) && item->Recept == kRecTransfo;
}

// Looks at one side only, normal or backup, and signals "none" with -1 where Aval and NumTabAval
// use 0; the results cannot be tested in the same way.
int TListTableaux::NoTabSuivCirMode(const QString& repCir, bool isNorm) const
{
    if (repCir.isEmpty())
        return -1;
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (SameRef(isNorm ? item->Distrib.AmontN.text() : item->Distrib.AmontS.text(), repCir))
            return i;
    }
    return -1;
}

// Gives 0 for an unknown board, an empty feeder or a feeder absent from the circuits; a negative
// position from NoItem is raised to 0.
int TListTableaux::NoCirAlimTab(const QString& board, bool modeNormal)
{
    TIdx* item = nullptr;
    TProjectDocument* doc = Doc(Owner());
    if (!doc || board.isEmpty() || !Dic().TryGetIdx(board, item))
        return 0;
    const QString feeder = modeNormal ? item->Distrib.AmontN.text() : item->Distrib.AmontS.text();
    return feeder.isEmpty() ? 0 : std::max(0, doc->Circuits().NoItem(feeder));
}

int TListTableaux::NumTabAval(const QString& repCir) const
{
    if (repCir.isEmpty())
        return 0;
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (SameRef(item->Distrib.AmontN, repCir) || SameRef(item->Distrib.AmontS, repCir))
            return i;
    }
    return 0;
}

// An unfed circuit gives position 0, and a null entry there turns into an empty name.
QString TListTableaux::TabAval(const QString& repCir) const
{
    const TIdx* item = GetIdx(NumTabAval(repCir));
    return item ? item->Repere.text() : QString();
}

// Both feeders must be set and differ: "C1" with "C5" counts as two branches, "C1" on both sides
// does not. The scan goes on past an entry that fails, so one matching entry is enough.
bool TListTableaux::IsTabAlimPar2Branches(const QString& board) const
{
    if (board.isEmpty())
        return false;
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        const QString n = item->Distrib.AmontN.text(), s = item->Distrib.AmontS.text();
        if (SameRef(item->Repere, board) && !n.isEmpty() && !s.isEmpty() && !SameRef(n, s))
            return true;
    }
    return false;
}

// Same condition on the feeders as IsTabAlimPar2Branches, but tested only on the entry IndexOf
// finds for the name.
bool TListTableaux::SecoursSepare(const QString& board) const
{
    const TIdx* item = GetIdx(IndexOf(board));
    if (!item)
        return false;
    const QString n = item->Distrib.AmontN.text(), s = item->Distrib.AmontS.text();
    return !n.isEmpty() && !s.isEmpty() && !SameRef(n, s);
}

bool TListTableaux::IsTableauVerrouille(const QString& board)
{
    TIdx* item = nullptr;
    return Dic().TryGetIdx(board, item) && IsTableauVerrouille(*item);
}

// A board is locked as soon as one of its feeders is. For a main board, the lock of the supply
// itself is read, because its feeder mark does not lead to a circuit record.
bool TListTableaux::IsTableauVerrouille(const TIdx& entry)
{
    TProjectDocument* doc = Doc(Owner());
    if (!doc || entry.Repere.isEmpty())
        return false;
    const QString mark = entry.Repere.text();
    auto feederLocked = [&](const QString& feeder) {
        // Starts zeroed, so a feeder for which no record is read counts as unlocked.
        TRecCir c{};
        GetDicItem(doc->Circuits().Dic(), feeder, &c);
        return bool(c.DataSais.Verrou);
    };
    const QString n = entry.Distrib.AmontN.text(), s = entry.Distrib.AmontS.text();
    bool locked = false;
    if (!n.isEmpty())
        locked = doc->TabIsTGBTN(mark) ? (doc->SourceNormale() && doc->SourceNormale()->FData.Verrou) : feederLocked(n);
    // The backup side is looked up only if it can change the answer: not when the normal side is
    // locked already, nor when both marks are the same.
    if (!locked && !s.isEmpty() && !SameRef(s, n))
        locked = doc->TabIsTGBTS(mark) ? (doc->SourceSecours() && doc->SourceSecours()->FData.Verrou) : feederLocked(s);
    return locked;
}

// Replaces the circuit's old mark in the entries, in the stored records and in the downstream
// record held in memory. Leaving one of them out would let a later write bring the old mark back.
void TListTableaux::CirRenamed(const QString& oldName, const QString& newName)
{
    TProjectDocument* doc = Doc(Owner());
    if (!doc || oldName.isEmpty() || SameRef(oldName, newName))
        return;
    // Cut once, so that the entries and the records all receive the same text of at most 25
    // characters.
    const QString cut = newName.left(25);
    TTRec& aval = doc->FRecFer.Aval;
    // The downstream record can be of several kinds; its board fields may be used only when its
    // header says board or transformer.
    const bool avalIsBoard = aval.DebR.tRec == kRecTab || aval.DebR.tRec == kRecTransfo;
    for (int i = 1; i <= Count(); ++i) {
        TIdx* item = GetIdx(i);
        TRecTab rec{};
        bool read = false;
        if (SameRef(item->Distrib.AmontN, oldName)) {
            GetItems(i, rec);
            read = true;
            item->Distrib.AmontN.setText(cut);
            rec.TabData.CircAmontN.setText(cut);
            if (avalIsBoard && SameRef(aval.Tab.TabData.CircAmontN.text(), oldName))
                aval.Tab.TabData.CircAmontN.setText(cut);
        }
        if (SameRef(item->Distrib.AmontS, oldName)) {
            // Read only once: a second read would overwrite the normal mark just changed in `rec`
            // when the same circuit feeds both sides.
            if (!read)
                GetItems(i, rec);
            read = true;
            item->Distrib.AmontS.setText(cut);
            rec.TabData.CircAmontS.setText(cut);
            if (avalIsBoard && SameRef(aval.Tab.TabData.CircAmontS.text(), oldName))
                aval.Tab.TabData.CircAmontS.setText(cut);
        }
        // Written as it stands: the record keeps its kind (board or transformer)
        // while the renamed feeder is not indexed under its new mark yet.
        if (read && !rec.TabData.RepTab.isEmpty())
            TRecordStore(*doc).WriteRecord(*this, i, &rec);
    }
}

void TListTableaux::SigmaIComplet()
{
    for (int i = 1; i <= Count(); ++i) {
        TRecTab rec{};
        GetItems(i, rec);
        SigmaIT(rec);
        SetItems(i, rec);
    }
}

// Mode 1 sums the normal side, mode 3 the backup side and mode 2 both; with any other mode neither
// is summed.
void TListTableaux::SigmaIT(TRecTab& rec)
{
    const uint8_t mode = rec.HorsData.ModeTab;
    if (mode == 1 || mode == 2)
        SigmaITN(rec);
    if (rec.HorsData.ModeTab == 2 || rec.HorsData.ModeTab == 3)
        SigmaITS(rec);
    TRecTab copy = rec;
    NettoyerBilanNormal(copy, true);
    NettoyerBilanSecours(copy, true);
}

namespace {

// The feeder circuit of a board's side, read into `cir`; false when unknown.
bool Feeder(TProjectDocument& doc, const QString& mark, TRecCir& cir)
{
    // Cleared first, so that a caller that gets false still holds a zeroed circuit and not the one
    // from an earlier lookup.
    cir = TRecCir{};
    if (mark.isEmpty() || !doc.Circuits().Dic().ItemExists(mark))
        return false;
    GetDicItem(doc.Circuits().Dic(), mark, &cir);
    return true;
}

} // namespace

// Works out the normal-side sums and leaves them in `rec`, without storing the record. A document
// is required; without one `rec` stays as it was.
void TListTableaux::SigmaITN(TRecTab& rec)
{
    TProjectDocument* doc = Doc(Owner());
    if (!doc)
        return;
    // 1-2. The feeder gives the board its contents and mode when they are unset.
    TRecCir feeder; // Feeder clears it
    bool found = Feeder(*doc, rec.TabData.CircAmontN.text(), feeder);
    // The backup feeder is tried only when the normal one is unknown, and it then supplies the
    // contents, the mode and the overload rating.
    if (!found)
        found = Feeder(*doc, rec.TabData.CircAmontS.text(), feeder);
    TTabHorsData h = rec.HorsData;
    if (found) {
        // Only unset values are filled in, so contents or a mode already chosen for the board are
        // never replaced by the feeder's.
        if (h.ContenuTab == TContenu::tcNeant)
            h.ContenuTab = GetPolariteAmont(*doc, rec, feeder.DataSais.CabContenu,
                                            feeder.DataSais.ModeCir == 3);
        if (h.ModeTab == 0)
            h.ModeTab = feeder.DataSais.ModeCir;
    }
    // Still unset, for want of a feeder or because it gave nothing: the sums need definite
    // contents, so three phases with neutral and earth are assumed.
    if (h.ContenuTab == TContenu::tcNeant)
        h.ContenuTab = TContenu::tc3PNT;
    rec.HorsData = h;
    // 3. The overload rating of the head protection.
    const float surch = !rec.TabData.CircAmontN.isEmpty() ? rec.NSData.InSurchProtN : rec.NSData.InSurchProtS;
    // A rating below 0.01 counts as not set. With 0 on the board and 63 on the feeder, 63 is used;
    // with 40 on the board, 40 is; with neither, 0.
    const float inSurch = surch >= 0.01f ? surch : (found ? float(feeder.DataForc.INSUR) : 0.0f);
    // 4.
    TTabBilanData b = rec.BilanData;
    TBilanPuissance bp = rec.BilanPuissancePN;
    // The record's fields are packed: the sums go through plain variables.
    float irThSurIz = b.IrThSurIZ, iDispo = b.IDispoTab, sigmaI = b.SigmaITab, cosPhi = b.CosPhiTab;
    CumulIPhases(*doc, rec.TabData.RepTab.text(), h.ContenuTab, irThSurIz, kModesNormal, bp, rec.TabData.UsTab,
                 rec.BilTabVide, b.IAutoriseTab, iDispo, sigmaI, cosPhi, rec.TabData.kFoistT, inSurch);
    b.IrThSurIZ = irThSurIz, b.IDispoTab = iDispo, b.SigmaITab = sigmaI, b.CosPhiTab = cosPhi;
    rec.BilanData = b;
    rec.BilanPuissancePN = bp;
}

// The backup counterpart of SigmaITN. It considers the backup feeder alone, fills in the contents
// when unset but not the mode, and puts its results in the backup fields of the record.
void TListTableaux::SigmaITS(TRecTab& rec)
{
    TProjectDocument* doc = Doc(Owner());
    if (!doc)
        return;
    TRecCir feeder; // Feeder clears it
    const bool found = Feeder(*doc, rec.TabData.CircAmontS.text(), feeder);
    TTabHorsData h = rec.HorsData;
    if (found && h.ContenuTab == TContenu::tcNeant)
        h.ContenuTab = GetPolariteAmont(*doc, rec, feeder.DataSais.CabContenu, true);
    if (h.ContenuTab == TContenu::tcNeant)
        h.ContenuTab = TContenu::tc3PNT;
    rec.HorsData = h;
    const float surch = rec.NSData.InSurchProtS;
    const float inSurch = surch >= 0.01f ? surch : (found ? float(feeder.DataForc.INSUR) : 0.0f);
    TBilanTabSecours b = rec.BilanSecours;
    TBilanPuissance bp = rec.BilanPuissancePS;
    float irThSurIz = b.IrThSurIZS, iDispo = b.IDispoTabS, sigmaI = b.SigmaITabS, cosPhi = b.CosPhiTabS;
    CumulIPhases(*doc, rec.TabData.RepTab.text(), h.ContenuTab, irThSurIz, kModesSecours, bp, rec.TabData.UsTab,
                 rec.BilTabVide, b.IAutoriseTabS, iDispo, sigmaI, cosPhi, rec.TabData.kFoistT, inSurch);
    b.IrThSurIZS = irThSurIz, b.IDispoTabS = iDispo, b.SigmaITabS = sigmaI, b.CosPhiTabS = cosPhi;
    rec.BilanSecours = b;
    rec.BilanPuissancePS = bp;
}

// Clears the normal-side results of a board in mode 3, which has no normal side. Returns true only
// if something was really cleared, so a record already empty is not written again.
bool TListTableaux::NettoyerBilanNormal(TRecTab& rec, bool toSave)
{
    if (rec.HorsData.ModeTab != 3)
        return false;
    bool cleared = false;
    // Worked on as a copy and put back whole, since the record's fields are packed.
    TTabBilanData b = rec.BilanData;
    if (Set(b.IAutoriseTab) || Set(b.IDispoTab) || Set(b.SigmaITab) || Set(b.CosPhiTab) || Set(b.IrThSurIZ)) {
        b.IAutoriseTab = b.IDispoTab = b.SigmaITab = b.CosPhiTab = b.IrThSurIZ = 0;
        rec.BilanData = b;
        cleared = true;
    }
    TTabHorsData h = rec.HorsData;
    if (Set(h.ZZI1Tab) || Set(h.ZZI2Tab) || Set(h.ZZI3Tab) || Set(h.CosPhiReel) || !h.RepartiPhase.isEmpty()) {
        h.ZZI1Tab = h.ZZI2Tab = h.ZZI3Tab = h.CosPhiReel = 0;
        h.RepartiPhase.clear();
        rec.HorsData = h;
        cleared = true;
    }
    if (cleared && toSave)
        WriteDistributionByMark(Doc(Owner()), rec.TabData.RepTab.text(), &rec, sizeof rec);
    return cleared;
}

// The same for the backup results of a board in mode 1. Here all the values sit in one block, so a
// single test decides whether to clear and write.
bool TListTableaux::NettoyerBilanSecours(TRecTab& rec, bool toSave)
{
    if (rec.HorsData.ModeTab != 1)
        return false;
    TBilanTabSecours b = rec.BilanSecours;
    if (!(Set(b.IAutoriseTabS) || Set(b.IDispoTabS) || Set(b.SigmaITabS) || Set(b.CosPhiTabS) || Set(b.IrThSurIZS) ||
          Set(b.ZZI1TabS) || Set(b.ZZI2TabS) || Set(b.ZZI3TabS) || Set(b.CosPhiReelS) || !b.RepartiPhaseS.isEmpty()))
        return false;
    b.IAutoriseTabS = b.IDispoTabS = b.SigmaITabS = b.CosPhiTabS = b.IrThSurIZS = 0;
    b.ZZI1TabS = b.ZZI2TabS = b.ZZI3TabS = b.CosPhiReelS = 0;
    b.RepartiPhaseS.clear();
    rec.BilanSecours = b;
    if (toSave)
        WriteDistributionByMark(Doc(Owner()), rec.TabData.RepTab.text(), &rec, sizeof rec);
    return true;
}

// Appends to `result` the boards that could take the connection, one per line, then the entry for
// `repTabARac`. What `result` already holds is kept, so the caller has to empty it if it wants
// this list alone.
void TListTableaux::ListeTabNRaccordab(bool saufTabSelNw, const QString& repTab, QString& result, TContenu polT,
                                       int16_t unT, uint8_t neuT, const QString& repTabARac)
{
    TProjectDocument* doc = Doc(Owner());
    const QString source = doc && doc->SourceNormale() ? doc->SourceNormale()->FData.Repere.text() : QString();
    const bool c14100 = doc && doc->SourceNormale() && doc->SourceNormale()->FData.NatSource == 6 && doc->TabIsC14100;
    const QString crlf = QStringLiteral("\r\n");
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (item->Recept == kRecKan || item->Recept == kRecTransfo)
            continue;
        const QString mark = item->Repere.text();
        // Passes a board fed by the normal supply, one with no backup feeder yet, or the selected
        // board itself when it is not excluded and is not the one to connect.
        const bool keep = (!source.isEmpty() && SameRef(item->Distrib.AmontN, source)) ||
                          item->Distrib.AmontS.isEmpty() ||
                          (!saufTabSelNw && SameRef(mark, repTab) && !SameRef(repTabARac, repTab));
        if (!keep)
            continue;
        TRecTab rec{};
        GetItems(i, rec);
        if (rec.TabData.RepTab.isEmpty())
            continue;
        // Only states 0 and 2 are accepted; the neutral must be equal, while voltage and contents
        // only need to be compatible.
        const uint8_t etat = rec.HorsData.ErroneTab;
        if ((etat != 0 && etat != 2) || rec.TabData.TabNeutre != neuT || !TensionsEgales(rec.TabData.UsTab, unT) ||
            !ContenusCompatibles(polT, rec.HorsData.ContenuTab))
            continue;
        if (c14100 && doc->TabIsC14100(mark))
            continue;
        result += mark + crlf;
    }
    // With "T1" selected, not excluded, and "T2" to connect, the list ends with "T2 (Nouveau
    // tableau)", unless the list of boards is full. In the other cases the bare name is added if
    // there is one.
    if (!SameRef(repTabARac, repTab) && !saufTabSelNw) {
        if (Count() < MaxItems())
            result += repTabARac + QStringLiteral(" (Nouveau tableau)") + crlf;
    } else if (!repTabARac.isEmpty()) {
        result += repTabARac + crlf;
    }
    // Each line was added with its separator, so the last one is taken off.
    if (result.endsWith(crlf))
        result.chop(crlf.size());
}

QString TListTableaux::ListeAmontsPossibles(const QString& amontsExclus, uint8_t modeDist) const
{
    return ListeAmontsIndex(*this, amontsExclus, modeDist);
}

// Deleting is renaming to an empty name without keeping the terminals. On a locked board nothing
// happens, and the caller is not told.
void TListTableaux::DeleteBornier(const QString& distribution, const QString& bornier)
{
    if (!IsTableauVerrouille(distribution))
        RenameBornierEx(distribution, bornier, false, QString());
}

void TListTableaux::RenameBornier(const QString& distribution, const QString& oldName, bool conserverBornes,
                                  const QString& newName)
{
    if (!IsTableauVerrouille(distribution))
        RenameBornierEx(distribution, oldName, conserverBornes, newName);
}

// Does not test the lock itself, so DeleteBornier and RenameBornier do so before calling it.
void TListTableaux::RenameBornierEx(const QString& distribution, const QString& oldName, bool conserverBornes,
                                    const QString& newName)
{
    for (int i = 1; i <= Count(); ++i) {
        if (!SameRef(GetIdx(i)->Repere, distribution))
            continue;
        // True when the block was found and changed; the record is stored only then.
        auto apply = [&](TBorniers& b) { return RenameTerminalBlock(b, oldName, newName, conserverBornes); };
        TRecTab rec{};
        GetItems(i, rec);
        TBorniers n = rec.BornierN;
        if (apply(n)) {
            rec.BornierN = n;
            SetItems(i, rec);
        }
        // Read again because storing the normal side can alter the record; the backup side is then
        // changed on top of what was stored.
        GetItems(i, rec);
        TBorniers s = rec.BornierS;
        if (apply(s)) {
            rec.BornierS = s;
            SetItems(i, rec);
        }
    }
}

} // namespace fer

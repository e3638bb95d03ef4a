/*
 * Keeps the project's trunkings as list entries that mirror their records, and links each to the
 * circuit that feeds it. MajIdx brings an entry, the name dictionary and the tabs into line with a
 * record, and the lookups then read the entries alone. The sums fill the record they are given and
 * leave its writing to the caller, except for the cleaned copy that SigmaIK stores in mode 1 or 3.
 * Other lists are reached through the owner, taken as a project document.
 */
#include "boards/trunking_list.h"

#include "boards/distribution_entries.h"
#include "boards/list_slots.h"
#include "boards/redraw_lock.h"
#include "boards/tab_names.h"
#include "boards/upstream_candidates.h"
#include "boards/current_sums.h"
#include "circuits/list_circuits.h"
#include "document/name_index.h"
#include "document/project_document.h"
#include "document/project_file_container.h"
#include "document/project_file_layout.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "helpers/guid_text.h"

#include <QRegularExpression>
#include <cstring>

namespace fer {

namespace {

constexpr int kMaxDistributions = 32766;

// Gives null when there is no owner or when it is not a project document, so callers test the
// result before using it.
TProjectDocument* Doc(TAfrListOwner* owner) { return dynamic_cast<TProjectDocument*>(owner); }

} // namespace

void LitKanDic(TAfrDicItems& dic, const QString& mark, TRecKan& rec) { GetDicItem(dic, mark, &rec); }

void EcritKanDic(TAfrDicItems& dic, const QString& mark, const TRecKan& rec) { SetDicItem(dic, mark, &rec); }

TListKanaPrefs::TListKanaPrefs(TAfrListOwner* owner) : TAfrRecordList(owner, kMaxDistributions, kRecKan) {}

// Updates the entry at `index`, or appends one when `index` is Count() + 1; an index further off
// raises. The record is changed too: it gets its header, a GUID if it has none and, outside file
// reading, its VitalKan, so it has to be written after this call to keep them. The result is the
// count, not the index.
int TListKanaPrefs::MajIdx(int index, int32_t aSeek, void* value)
{
    TAfrListItems::MajIdx(index, aSeek, value);
    auto* rec = static_cast<TRecKan*>(value);
    TProjectDocument* doc = Doc(Owner());
    // Held until the method returns, so the several tab changes below are painted together.
    TRedrawLock redraw(doc ? doc->HostWidget() : nullptr);
    const bool init = Owner() && Owner()->DocState() == tsInitialize;
    const QString repere = rec->KanData.RepKan.text();
    TIdx* item = GetIdx(index);
    if (!item && index != Count() + 1)
        RaiseIndexError(index);
    // While reading the file every entry is placed anew.
    const int current = init ? 0 : NoItem(repere);
    const bool appended = item == nullptr;
    if (appended)
        item = Add();
    const QString old = item->Repere.text();
    const QString oldGuid = item->GUID.text();
    // Entered for a new entry or a new name; a rewrite under the same name skips it. With KA1 at
    // index 1 rewritten as KA7, the name KA7 is not found at 1, so the entry's old name KA1 is
    // released first.
    if (appended || (index > 0 && current != index)) {
        if (!old.isEmpty()) {
            ReleaseOldMark(*this, doc, ConserverIndexBrule, init, old, repere);
            if (doc)
                doc->MajFSection(old, repere, old.compare(repere, Qt::CaseInsensitive) != 0 ? 3 : 1);
            // ReleaseOldMark works on the list itself, so the entry is looked up again and the
            // earlier pointer dropped.
            item = GetIdx(index);
        } else {
            int32_t offset = aSeek;
            // A slot is taken only when neither the caller nor the entry has one; otherwise the
            // record keeps its place.
            if (aSeek == 0 && item->IdxSeek == 0) {
                offset = NewRecordSlot(Owner(), kRecKan);
                item->Nouveau = true;
                // A new record gets a fresh GUID even if it arrives with one, unless KeepsNewGuid
                // accepts that one.
                if (!KeepsNewGuid(*this, doc, rec->KanEx.GUID.text(), index))
                    rec->KanEx.GUID.setText(NewGuidText());
            }
            if (offset != 0)
                item->IdxSeek = offset;
            if (doc)
                doc->MajFSection(QString(), repere, 1);
        }
    }
    if (aSeek != 0)
        item->IdxSeek = aSeek;
    // Records that came with a slot skipped the branch above and may still lack a GUID.
    if (rec->KanEx.GUID.isEmpty())
        rec->KanEx.GUID.setText(NewGuidText());
    const TDebRec header = MakeDebRec(kRecKan, 0);
    std::memcpy(static_cast<void*>(rec), &header, sizeof header);
    // The entry leaves the dictionary while it still has its old name and returns at the end under
    // the new one, so that no old key stays behind.
    Dic().RemoveItem(item);
    item->Recept = kRecKan;
    const auto before = item->Repere;
    item->Repere.setText(repere);
    if (!before.sameText(item->Repere))
        nameindex::NameWritten(*this);
    item->Distrib.AmontN.setText(rec->KanData.CircAmontKan.text());
    // A trunking has one feeder whatever its mode, so a second upstream name must not linger in
    // the entry.
    item->Distrib.AmontS.clear();
    item->Distrib.ModeSecTab = rec->HorsData.ModeKan;
    item->Etat = rec->HorsData.ErroneKan;
    item->TypeReseau = static_cast<uint8_t>(rec->TypeReseau);
    // While the file is being read the stored value is taken as it is; later it is worked out
    // again by the document, together with its time.
    if (init || !doc) {
        item->Distrib.VitalDist = static_cast<uint8_t>(rec->VitalKan);
    } else {
        uint8_t temps = 0;
        rec->VitalKan = doc->DistributionVitale(*rec, temps);
        item->Distrib.VitalDist = static_cast<uint8_t>(rec->VitalKan);
        item->Distrib.VitalTempsFonct = temps;
    }
    // Also covers a rewrite under an unchanged name, which asked for no tab above. The test keeps
    // a tab already there from being added again.
    if (doc && !TabNamesHold(doc->TabSet1, repere))
        doc->MajFSection(QString(), repere, 1);
    // Only the folios name a trunking by its GUID.
    const QString guid = rec->KanEx.GUID.text();
    // The folios are changed only when one GUID replaces another; a first GUID has no references
    // to move.
    if (!guid.isEmpty() && guid != oldGuid) {
        if (!oldGuid.isEmpty() && doc)
            doc->RemplaceGUIDFolios(oldGuid, guid);
        item->GUID.setText(guid);
    }
    SetUniqueName(repere.toUpper(), true);
    Dic().Add(repere, item);
    return Count();
}

// Returns the count, and an unchanged count means that nothing was deleted. The trunking's
// circuits go first: if they cannot be removed, the trunking stays too. An index of 0 or less is
// ignored, one without an entry raises.
int TListKanaPrefs::DeleteItem(int index, bool forceDel)
{
    if (index <= 0)
        return Count();
    const TIdx* found = GetIdx(index);
    if (!found)
        RaiseIndexError(index);
    // A copy, because the entry itself is gone by the time its slot is freed.
    const TIdx entry = *found;
    const QString mark = entry.Repere.text();
    TProjectDocument* doc = Doc(Owner());
    if (doc && !doc->Circuits().EffaceTabCirs(mark, forceDel))
        return Count();
    // Looked up again by name, since removing the circuits may have changed the list in the
    // meantime.
    const int position = NoItem(mark);
    if (position <= 0)
        return Count();
    const int before = Count();
    TAfrListItems::DeleteItem(position, forceDel);
    // If the base class kept the entry, its slot is still in use and must not be freed.
    if (Count() >= before)
        return Count();
    FreeDeletedSlot(Owner(), entry, position, kUndoKan);
    if (doc)
        doc->MajFSection(mark, QString(), 2);
    return Count();
}

// Outside file reading, a name already in the dictionary updates entry `no`. In the other cases
// `no` is ignored and the record is appended, so a name that occurs twice in the file gives two
// entries.
int TListKanaPrefs::Add(int no, int32_t aSeek, TRecKan& rec)
{
    const bool init = Owner() && Owner()->DocState() == tsInitialize;
    if (!init && Dic().ItemExists(rec.KanData.RepKan.text()))
        return MajIdx(no, aSeek, &rec);
    return MajIdx(Count() + 1, aSeek, &rec);
}

int TListKanaPrefs::Aval(const QString& repCir) const { return NumKanAval(repCir); }

// Goes from the trunking's name to its feeder's name, then to that circuit's index. Real indices
// start at 1, so 0 stands for a miss at any step, and a negative result of NoItem is raised to 0.
int TListKanaPrefs::NoCirAlimTab(const QString& mark)
{
    TIdx* item = nullptr;
    TProjectDocument* doc = Doc(Owner());
    if (!doc || mark.isEmpty() || !Dic().TryGetIdx(mark, item))
        return 0;
    const QString feeder = item->Distrib.AmontN.text();
    return feeder.isEmpty() ? 0 : std::max(0, doc->Circuits().NoItem(feeder));
}

// Entries are not keyed by feeder, hence the walk. If two trunkings name the same feeder, the
// first in list order is given.
int TListKanaPrefs::NumKanAval(const QString& repCir) const
{
    if (repCir.isEmpty())
        return 0;
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (item->Recept == kRecKan && item->Distrib.AmontN.text().compare(repCir, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

QString TListKanaPrefs::KanAval(const QString& repCir) const
{
    // A miss gives index 0, for which GetIdx has to return null.
    const TIdx* item = GetIdx(NumKanAval(repCir));
    return item ? item->Repere.text() : QString();
}

void TListKanaPrefs::CirRenamed(const QString& oldName, const QString& newName)
{
    TProjectDocument* doc = Doc(Owner());
    if (!doc || oldName.isEmpty() || SameRef(oldName, newName))
        return;
    // The feeder's name is cut to 25 characters: one of 30 loses its last 5. Entry, record and the
    // copy in Aval all get this same cut form.
    const QString cut = newName.left(25);
    TTRec& aval = doc->FRecFer.Aval;
    for (int i = 1; i <= Count(); ++i) {
        TIdx* item = GetIdx(i);
        if (!SameRef(item->Distrib.AmontN, oldName) && !SameRef(item->Distrib.AmontS, oldName))
            continue;
        TRecKan rec{};
        // Read before the entry is touched, so a failed read leaves entry and record both on the
        // old name.
        if (!TRecordStore(*doc).ReadRecord(*this, i, &rec))
            continue;
        item->Distrib.AmontN.setText(cut);
        rec.KanData.CircAmontKan.setText(cut);
        // The record type is tested first, because Aval.Kan is meaningful only when Aval holds a
        // trunking.
        if (aval.DebR.tRec == kRecKan && SameRef(aval.Kan.KanData.CircAmontKan.text(), oldName))
            aval.Kan.KanData.CircAmontKan.setText(cut);
        if (!rec.KanData.RepKan.isEmpty())
            doc->EcritKan(i, rec);
    }
}

void TListKanaPrefs::SigmaIComplet()
{
    for (int i = 1; i <= Count(); ++i) {
        TRecKan rec{};
        GetItems(i, rec);
        SigmaIK(rec);
        SetItems(i, rec);
    }
}

// Mode 1 sums the normal supply, 3 the backup and 2 both; another value sums nothing. The results
// are left in `rec` for the caller to store.
void TListKanaPrefs::SigmaIK(TRecKan& rec)
{
    const uint8_t mode = rec.HorsData.ModeKan;
    if (mode == 1 || mode == 2)
        SigmaIKN(rec);
    if (mode == 2 || mode == 3)
        SigmaIKS(rec);
    // The side that the mode leaves out is cleared in a copy, and that copy is stored. In mode 1
    // with an old backup sum of 7, the store gets 0 while `rec` still holds 7. In mode 2 both
    // calls return without writing.
    TRecKan copy = rec;
    NettoyerBilanNormal(copy, true);
    NettoyerBilanSecours(copy, true);
}

namespace {

// Sums the trunking's currents for the supply `modes` into the given totals;
// true when the sum or its power factor changed.
bool CumulKan(TProjectDocument& doc, const TRecKan& rec, uint8_t modes, TBilanPuissance& bp, float iAutorise,
              float& iDispo, float& sigmaI, float& cosPhi)
{
    // Kept first because CumulIPhases overwrites both through their references. The comparison at
    // the end is exact, so the smallest difference counts as a change.
    const float sigmaBefore = sigmaI, cosBefore = cosPhi;
    float irTh = 0;
    CumulIPhases(doc, rec.KanData.RepKan.text(), rec.KanData.ContenuKan, irTh, modes, bp, rec.KanData.UsKan,
                 rec.BilKanVide, iAutorise, iDispo, sigmaI, cosPhi, rec.KanData.KFoistK, 0.0f);
    return sigmaI != sigmaBefore || cosPhi != cosBefore;
}

void WriteByMark(TAfrListOwner* owner, const TRecKan& rec)
{
    WriteDistributionByMark(Doc(owner), rec.KanData.RepKan.text(), &rec, sizeof rec);
}

} // namespace

// Sums the normal supply into ResultKan and BilanPuissancePN. Without a project document `rec` is
// left as it came.
void TListKanaPrefs::SigmaIKN(TRecKan& rec)
{
    TProjectDocument* doc = Doc(Owner());
    if (!doc)
        return;
    TResultKan r = rec.ResultKan;
    r.KUtilAvalK = 1;
    TBilanPuissance bp = rec.BilanPuissancePN;
    // The record's fields are packed: the sums go through plain variables.
    float iDispo = r.IDispoKan, sigmaI = r.SigmaIKan, cosPhi = r.CosPhiKan;
    const bool changed = CumulKan(*doc, rec, kModesNormal, bp, r.IAutoriseKan, iDispo, sigmaI, cosPhi);
    r.IDispoKan = iDispo, r.SigmaIKan = sigmaI, r.CosPhiKan = cosPhi;
    rec.ResultKan = r;
    rec.BilanPuissancePN = bp;
    // The request is only raised here: an unchanged sum does not cancel one made earlier.
    if (changed)
        doc->SetaEquilibrer(true);
}

// The backup counterpart of SigmaIKN. It has its own totals, so in mode 2 both results stand side
// by side in one record.
void TListKanaPrefs::SigmaIKS(TRecKan& rec)
{
    TProjectDocument* doc = Doc(Owner());
    if (!doc)
        return;
    TBilanKanSecours b = rec.BilanSecours;
    TBilanPuissance bp = rec.BilanPuissancePS;
    float iDispo = b.IDispoKanS, sigmaI = b.SigmaIKanS, cosPhi = b.CosPhiKanS;
    const bool changed = CumulKan(*doc, rec, kModesSecours, bp, b.IAutoriseKanS, iDispo, sigmaI, cosPhi);
    b.IDispoKanS = iDispo, b.SigmaIKanS = sigmaI, b.CosPhiKanS = cosPhi;
    rec.BilanSecours = b;
    rec.BilanPuissancePS = bp;
    if (changed)
        doc->SetaEquilibrer(true);
}

// The result tells whether the mode called for clearing, not whether a value changed. The allowed
// current goes to 0 along with the sums. With `toSave` false the caller has to write the record.
bool TListKanaPrefs::NettoyerBilanNormal(TRecKan& rec, bool toSave)
{
    if (rec.HorsData.ModeKan != 3)
        return false;
    TResultKan r = rec.ResultKan;
    r.IAutoriseKan = r.IDispoKan = r.SigmaIKan = r.CosPhiKan = 0;
    rec.ResultKan = r;
    TKanHorsData h = rec.HorsData;
    h.ZZI1Kan = h.ZZI2Kan = h.ZZI3Kan = h.CosPhiReel = 0;
    h.RepartiPhase.clear();
    rec.HorsData = h;
    if (toSave)
        WriteByMark(Owner(), rec);
    return true;
}

// Same contract as NettoyerBilanNormal, for the backup side and mode 1.
bool TListKanaPrefs::NettoyerBilanSecours(TRecKan& rec, bool toSave)
{
    if (rec.HorsData.ModeKan != 1)
        return false;
    TBilanKanSecours b = rec.BilanSecours;
    b.IAutoriseKanS = b.IDispoKanS = b.SigmaIKanS = b.CosPhiKanS = 0;
    b.ZZI1KanS = b.ZZI2KanS = b.ZZI3KanS = b.CosPhiReelS = 0;
    b.RepartiPhaseS.clear();
    rec.BilanSecours = b;
    if (toSave)
        WriteByMark(Owner(), rec);
    return true;
}

// Reads the lock of the circuit that feeds the trunking: KA1 fed by F1 is locked when F1 is. An
// unknown name, an empty feeder or a feeder missing from the circuits counts as not locked.
bool TListKanaPrefs::IsKanaVerrouille(const QString& mark)
{
    TIdx* item = nullptr;
    TProjectDocument* doc = Doc(Owner());
    if (!doc || !Dic().TryGetIdx(mark, item) || item->Distrib.AmontN.isEmpty())
        return false;
    const QString feeder = item->Distrib.AmontN.text();
    if (!doc->Circuits().Dic().ItemExists(feeder))
        return false;
    TRecCir c{};
    GetDicItem(doc->Circuits().Dic(), feeder, &c);
    return bool(c.DataSais.Verrou);
}

QString TListKanaPrefs::ListeAmontsPossibles(const QString& amontsExclus, uint8_t modeDist) const
{
    return ListeAmontsIndex(*this, amontsExclus, modeDist);
}

void TListKanaPrefs::DeleteBornier(const QString& distribution, const QString& bornier)
{
    // Deleting a block is renaming it to an empty name, without keeping its terminals.
    if (!IsKanaVerrouille(distribution))
        RenameBornierEx(distribution, bornier, false, QString());
}

// On a locked trunking this does nothing and reports nothing. RenameBornierEx does not test the
// lock, so a caller that must respect it has to come through here.
void TListKanaPrefs::RenameBornier(const QString& distribution, const QString& oldName, bool conserverBornes,
                                   const QString& newName)
{
    if (!IsKanaVerrouille(distribution))
        RenameBornierEx(distribution, oldName, conserverBornes, newName);
}

void TListKanaPrefs::RenameBornierEx(const QString& distribution, const QString& oldName, bool conserverBornes,
                                     const QString& newName)
{
    for (int i = 1; i <= Count(); ++i) {
        if (!SameRef(GetIdx(i)->Repere, distribution))
            continue;
        TRecKan rec{};
        GetItems(i, rec);
        TBorniers b = rec.Bornier;
        // A record is written only when its block was really changed; the walk then goes on to
        // further entries of the same name.
        if (!RenameTerminalBlock(b, oldName, newName, conserverBornes))
            continue;
        rec.Bornier = b;
        SetItems(i, rec);
    }
}

} // namespace fer

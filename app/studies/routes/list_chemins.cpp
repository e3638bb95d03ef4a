/*
 * Keeps the index of route sections in step with their records as sections are added, updated,
 * deleted or renamed. Searches by pair of end points go through FFirst, a table from a folded pair
 * to its first position, which counts only while FFirstRevision equals the list's revision. Code
 * that changes an end point in place must therefore call ForgetFirsts or move the revision, or
 * later searches answer from old names.
 */
#include "studies/routes/list_chemins.h"

#include "document/list_libre.h"
#include "document/project_document.h"
#include "document/project_file_container.h"
#include "document/record_store.h"
#include "document/record_compare.h"
#include "document/record_types.h"
#include "helpers/guid_text.h"
#include "records/fixed_part.h"
#include "services/program_limits.h"

#include <algorithm>

namespace fer {

namespace {

// Null without an owner, or when the owner is not a project document; callers test for it.
TProjectDocument* Doc(TAfrListOwner* owner) { return dynamic_cast<TProjectDocument*>(owner); }

} // namespace

bool SameLieu(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

TListChemins::TListChemins(TAfrListOwner* owner) : TAfrRecordList(owner, MaxCirs(), kRecChem) {}

int TListChemins::Add(int index, int32_t aSeek, TRecChem& value)
{
    const bool init = Owner() && Owner()->DocState() == tsInitialize;
    if (init) {
        // The blank item is appended first, so MajIdx then finds it at Count() and fills it in;
        // the caller's index plays no part.
        TAfrListItems::Add();
        return MajIdx(Count(), aSeek, &value);
    }
    return MajIdx(index, aSeek, &value);
}

int TListChemins::MajIdx(int index, int32_t aSeek, void* value)
{
    TAfrListItems::MajIdx(index, aSeek, value);
    // With 3 sections, index 4 goes on to append and 5 is refused before the record is touched.
    if (index > Count() + 1)
        RaiseIndexError(index);
    auto* rec = static_cast<TRecChem*>(value);
    rec->DebR.Signature = kRecordMark;
    rec->DebR.tRec = kRecChem;
    TChemData& d = rec->ChemData;
    const QString tenant = d.Tenant.text();
    const QString about = d.Aboutissant.text();
    TAfrListOwner* owner = Owner();
    const bool init = owner && owner->DocState() == tsInitialize;
    // Searched before the item changes, so the answer is the pair's place in the list as it stood.
    // While the file is read the search is skipped.
    const int found = init ? 0 : NoItem(tenant, about);
    // Taken before an append can change it, so that the end of the method can tell whether the
    // table of pairs was current on entry.
    const uint64_t revision = Revision();
    bool appended = false;
    TIdx* item = GetIdx(index);
    // The first sections of the pairs stay right when the item keeps its end
    // points, or when a new last item is appended.
    const bool samePair = item && SameLieu(item->Chem.Tenant.text(), tenant) && SameLieu(item->Chem.About.text(), about);
    const QString oldAbout = item ? item->Chem.About.text() : QString();
    if (!item) {
        item = TAfrListItems::Add();
        appended = true;
    }
    // A record given with its offset (read from the file, given back by the
    // undo journal) stays where it is, appended or not. A new one takes a
    // slot of its own, also while the project is being opened (an import the
    // opening runs): the file's records always come with their offset.
    const bool needSlot = aSeek == 0 && (appended || found != index || item->IdxSeek == 0);
    // For example, section 2 updated with offset 0 keeps its slot when its pair is first found at
    // 2, but takes a new slot and GUID when the pair is found nowhere or at another position.
    if (needSlot) {
        TListLibre* libre = owner ? owner->RecLibre() : nullptr;
        aSeek = libre ? libre->GetRecLibre(MakeDebRec(kRecChem, 0), kRecChem) : (owner ? owner->AfrFileSize() : 0);
        item->Nouveau = true;
        d.GUID.setText(NewGuidText().left(40));
        item->IdxSeek = aSeek;
    } else if (appended || item->IdxSeek == 0) {
        item->IdxSeek = aSeek;
    }
    if (Count() == 1)
        if (TProjectDocument* doc = Doc(owner))
            doc->FRecCan.Origine = tenant;
    item->Recept = kRecChem;
    item->Repere.setText(tenant);
    item->Chem.Tenant.setText(tenant);
    item->Chem.About.setText(about);
    item->Chem.DeltaX = d.DeltaX;
    item->Chem.DeltaY = d.DeltaY;
    item->Chem.DeltaZ = d.DeltaZ;
    item->Chem.Pose.setText(d.Pose.text());
    item->Chem.NumTenant = d.NumTenant;
    item->Chem.LSegment = d.LSegment;
    item->Chem.AfficheRepere = bool(d.AfficheRep);
    item->Chem.Force = bool(d.Force);
    item->Chem.Couleur = d.Couleur;
    item->GUID.setText(d.GUID.text());
    // An end point rewritten in place changes what a route measure finds: the
    // list's revision tells the tables of end points filed from it.
    if (!appended && item->Chem.About.text() != oldAbout)
        ItemsMoved();
    // A table that was current survives an update that keeps the pair, and an append only needs
    // its own pair filed. try_emplace leaves an earlier duplicate in place: a pair already filed
    // at 2 and appended again at 7 still answers 2.
    QString key;
    if (FFirstRevision != revision || !(samePair || appended))
        ForgetFirsts();
    else if (appended && PairKey(item->Chem.Tenant.text(), item->Chem.About.text(), key))
        FFirst.try_emplace(key, Count());
    else if (appended)
        ForgetFirsts();
    // ForgetFirsts sets all bits of FFirstRevision, so this holds only for a table that is still
    // right; it is carried over to the revision reached by now.
    if (FFirstRevision == revision)
        FFirstRevision = Revision();
    return std::max(Count(), index);
}

int TListChemins::DeleteItem(int index, bool forceDel)
{
    const TIdx* found = GetIdx(index);
    if (!found)
        RaiseIndexError(index);
    // Copied because the item is gone after the base deletion, while its offset is still needed to
    // free the slot.
    const TIdx copy = *found;
    TAfrListOwner* owner = Owner();
    // Must be set before the base deletion and is cleared once the slot has been dealt with.
    if (owner)
        owner->SetItemToDel({static_cast<int16_t>(index), static_cast<int16_t>(kUndoChem)});
    const int before = Count();
    TAfrListItems::DeleteItem(index, forceDel);
    // The slot is freed only when the count really dropped; otherwise a live section could share
    // it with a new record.
    if (owner && Count() < before) {
        TListLibre* libre = owner->RecLibre();
        if (libre && copy.IdxSeek >= fixedpart::kFixedPartSize) {
            TDebRec head = MakeDebRec(kRecChem, 0);
            TDebRec stored{};
            // The header stored in the file is preferred; a fresh route header stands in when it
            // cannot be read or lacks the signature.
            if (owner->ReadAff(&stored, sizeof stored, copy.IdxSeek) && HasRecordSignature(stored))
                head = stored;
            libre->MajIdx(head, copy.IdxSeek, tcl_Add);
        }
    }
    if (owner)
        owner->SetItemToDel({});
    return Count();
}

bool TListChemins::MatchSearchItem(const TIdx& item) const
{
    return SameRef(item.Chem.Tenant, FTenantSearch) && SameRef(item.Chem.About, FAboutSearch);
}

int TListChemins::NoItem(const QString& tenant, const QString& about)
{
    // The search members are set before the list is consulted, because the walk in FirstOf
    // compares through MatchSearchItem, which reads them and not the arguments.
    SetSearchItem(tenant);
    FTenantSearch = tenant;
    FAboutSearch = about;
    if (tenant.isEmpty())
        return 0;
    return FirstOf(tenant, about);
}

bool TListChemins::PairKey(const QString& tenant, const QString& about, QString& key)
{
    // The null character separates the two halves of the key. If names could hold it, "A", null,
    // "B" with "C" and "A" with "B", null, "C" would give the same key.
    if (tenant.contains(QChar(0)) || about.contains(QChar(0)))
        return false;
    key = tenant.toCaseFolded() + QChar(0) + about.toCaseFolded();
    return true;
}

int TListChemins::FirstOf(const QString& tenant, const QString& about)
{
    // The first item matching the search, walked for.
    const auto walk = [this] {
        for (int i = 1; i <= Count(); ++i)
            if (MatchSearchItem(*GetIdx(i)))
                return i;
        return 0;
    };
    QString key;
    if (!PairKey(tenant, about, key))
        return walk();
    // The table is rebuilt at the first search after a change, then serves later ones without a
    // walk. Filing in list order with try_emplace keeps the lowest position of a duplicated pair.
    if (FFirstRevision != Revision()) {
        FFirst.clear();
        FFirst.reserve(std::size_t(Count()));
        bool whole = true;
        for (int i = 1; i <= Count(); ++i) {
            const TIdx* item = GetIdx(i);
            QString itemKey;
            if (PairKey(item->Chem.Tenant.text(), item->Chem.About.text(), itemKey))
                FFirst.try_emplace(itemKey, i);
            else
                whole = false;
        }
        if (!whole) {
            // An item's end point holding a terminator cannot be filed: the list is walked.
            ForgetFirsts();
            return walk();
        }
        // Set only once every item is filed, so a partial table is never consulted.
        FFirstRevision = Revision();
    }
    const auto it = FFirst.find(key);
    return it == FFirst.end() ? 0 : it->second;
}

int TListChemins::IndexOf(const QString& tenant, const QString& about)
{
    const int n = NoItem(tenant, about);
    return n > 0 ? n : -1;
}

void TListChemins::Rename(int index, const QString& newTenant, const QString& newAbouti)
{
    TIdx* target = GetIdx(index);
    if (!target)
        return;
    // Copies, since the loop below rewrites this very item and goes on comparing the others with
    // its old names.
    const QString oldTenant = target->Chem.Tenant.text();
    const QString oldAbout = target->Chem.About.text();
    // Cut before the comparison, so that the names compared are those that will be stored.
    const QString nt = newTenant.left(25), na = newAbouti.left(25);
    const bool tenantChanged = !SameLieu(oldTenant, nt);
    const bool aboutChanged = !SameLieu(oldAbout, na);
    if (!tenantChanged && !aboutChanged)
        return;
    // When the new start point already ends a section, this section is attached there and its
    // former neighbours keep the old point.
    bool tenantIsEnd = false;
    if (tenantChanged)
        for (int k = 1; k <= Count() && !tenantIsEnd; ++k)
            tenantIsEnd = SameRef(GetIdx(k)->Chem.About, nt);
    TProjectDocument* doc = Doc(Owner());
    bool feederMoved = false;
    // With O-A, A-B and A-C, renaming the start of A-B to X gives O-X, X-B and X-C; if X already
    // ended a section, only A-B would become X-B.
    for (int k = 1; k <= Count(); ++k) {
        TIdx* item = GetIdx(k);
        QString tenant = item->Chem.Tenant.text(), about = item->Chem.About.text();
        bool changed = false;
        if (tenantChanged && SameLieu(tenant, oldTenant) && (!tenantIsEnd || k == index)) {
            tenant = nt;
            changed = true;
        }
        if (aboutChanged && k == index && SameLieu(about, oldAbout)) {
            about = na;
            changed = true;
        }
        if (tenantChanged && !tenantIsEnd && !feederMoved && SameLieu(about, oldTenant)) {
            about = nt;
            feederMoved = true;
            changed = true;
        }
        // Compares the stored start point, not the local one, which may already hold the new name.
        // Swapping the ends of A-B thus gives B-A, not A-A.
        if (aboutChanged && SameLieu(item->Chem.Tenant.text(), oldAbout)) {
            tenant = na;
            changed = true;
        }
        if (!changed)
            continue;
        // A record that does not read, or lacks an end, is not rewritten; its index item still
        // takes the new names.
        TRecChem rec{};
        bool readable = false;
        if (doc && item->IdxSeek >= fixedpart::kFixedPartSize) {
            TRecordStore store(*doc);
            readable = store.ReadRecord(*this, k, &rec) && !rec.ChemData.Tenant.isEmpty() &&
                       !rec.ChemData.Aboutissant.isEmpty();
        }
        item->Chem.Tenant.setText(tenant);
        item->Chem.About.setText(about);
        item->Repere.setText(tenant);
        ForgetFirsts(); // end points renamed in place
        if (readable) {
            rec.ChemData.Tenant.setText(tenant);
            rec.ChemData.Aboutissant.setText(about);
            TRecordStore(*doc).WriteRecord(*this, k, &rec);
        }
    }
    ForgetFirsts();
    // Runs once, after the whole list is renamed, and not at all when the names differ only in
    // case.
    if (OnRenamed)
        OnRenamed();
}

} // namespace fer

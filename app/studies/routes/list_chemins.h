#pragma once
// The cable routes of a project: one index item per route section (a record
// of type 33) from a start point (Tenant) to an end point (Aboutissant), in
// the order of the records. The sections form a tree from the network's
// origin, the start point of the first section.
#include "document/afr_list_items.h"
#include "records/rec_chem.h"

#include <cstdint>
#include <functional>
#include <unordered_map>

namespace fer {

class TListChemins : public TAfrRecordList<TRecChem> {
public:
    explicit TListChemins(TAfrListOwner* owner);

    // Brings item `index` (1 .. Count + 1; Count + 1 appends) in line with the
    // route record `value`: a record that needs a file slot gets one (a free
    // slot, else the end of the working copy) with a new GUID, an item updated
    // with its own offset keeps its slot and GUID. While the project file is
    // read, items are appended with their stored offsets and nothing is taken.
    // When the list then holds one section, its start point is the origin.
    // Raises the list errors outside 1 .. Count + 1, changing nothing.
    int MajIdx(int index, int32_t aSeek, void* value) override;
    // While the project file is read, appends; otherwise updates `index`.
    int Add(int index, int32_t aSeek, TRecChem& value);
    using TAfrListItems::Add;

    // Removes section `index`; its record's slot goes to the free list, the
    // removal journalled as the deletion of a route. Returns the count.
    int DeleteItem(int index, bool forceDel) override;
    bool DeleteFreesSlot() const override { return true; }

    using TAfrListItems::NoItem;
    // Position of the first section from `tenant` to `about` (case ignored),
    // 0 when none; an empty start point finds nothing.
    int NoItem(const QString& tenant, const QString& about);
    // The same, -1 when none.
    int IndexOf(const QString& tenant, const QString& about);
    using TAfrRecordList<TRecChem>::IndexOf;

    // New names for the ends of section `index`, carried through the network:
    // a new start point moves every section leaving the old point and the
    // first section ending there (only this section when the new name is
    // already an end point); a new end point moves this section's end and the
    // start of every section leaving it. Records are rewritten through the
    // project; OnRenamed runs afterwards.
    void Rename(int index, const QString& newTenant, const QString& newAbouti);
    std::function<void()> OnRenamed;

protected:
    bool MatchSearchItem(const TIdx& item) const override;

private:
    // The first section of each pair of end points, kept while the list's
    // revision stays FFirstRevision and no end point is renamed; a pair
    // holding a terminator is not kept (found by walking the list).
    int FirstOf(const QString& tenant, const QString& about);
    static bool PairKey(const QString& tenant, const QString& about, QString& key);
    void ForgetFirsts() { FFirstRevision = ~uint64_t(0); }

    QString FTenantSearch, FAboutSearch;
    std::unordered_map<QString, int> FFirst;
    uint64_t FFirstRevision = ~uint64_t(0);
};

// Places are compared without regard to case.
bool SameLieu(const QString& a, const QString& b);

} // namespace fer

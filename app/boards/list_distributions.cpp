/*
 * Indexes the records of two lists, distributions with a KanData part and UPS, and carries a
 * feeder's new name into the first. MajIdx runs the base update, then fills the entry, including
 * the circuit name that Aval and CirRenamed later compare through SameRef. CirRenamed leaves the
 * entry alone and rewrites the stored record through the document's EcritKan.
 */
#include "boards/list_distributions.h"

#include "document/mdi_child.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "document/records/rec_asi.h"
#include "document/records/rec_kan.h"
#include "document/records/rec_tab.h"

namespace fer {

namespace {
constexpr int kMaxDistributions = 32766;
} // namespace

TListKanaPrefs::TListKanaPrefs(TAfrListOwner* owner) : TAfrRecordList(owner, kMaxDistributions, kRecKan) {}

int TListKanaPrefs::MajIdx(int index, int32_t aSeek, void* value)
{
    TAfrListItems::MajIdx(index, aSeek, value);
    auto* rec = static_cast<TRecKan*>(value);
    const QString repere = rec->KanData.RepKan.text();
    TIdx* item = IndexRecord(index, aSeek, value, kRecKan, repere, rec->KanEx.GUID.text(), repere);
    item->Distrib.AmontN.setText(rec->KanData.CircAmontKan.text());
    return Count();
}

int TListKanaPrefs::Aval(const QString& repCir) const
{
    // An empty name designates no feeder, so it must not match an entry whose AmontN is empty; 0
    // means none, as positions start at 1.
    if (repCir.isEmpty())
        return 0;
    for (int i = 1; i <= Count(); ++i)
        if (SameRef(GetIdx(i)->Distrib.AmontN.text(), repCir))
            return i;
    return 0;
}

void TListKanaPrefs::CirRenamed(const QString& oldName, const QString& newName)
{
    auto* doc = dynamic_cast<TMDIChild*>(Owner());
    if (!doc || oldName.isEmpty() || SameRef(oldName, newName))
        return;
    for (int i = 1; i <= Count(); ++i) {
        if (!SameRef(GetIdx(i)->Distrib.AmontN.text(), oldName))
            continue;
        TRecKan rec{};
        if (!TRecordStore(*doc).ReadRecord(*this, i, &rec))
            continue;
        // At most 25 characters are kept: a name of 30 loses its last 5.
        rec.KanData.CircAmontKan.setText(newName.left(25));
        doc->EcritKan(i, rec);
    }
}

TListASI::TListASI(TAfrListOwner* owner) : TAfrRecordList(owner, kMaxDistributions, kRecASI) {}

int TListASI::MajIdx(int index, int32_t aSeek, void* value)
{
    TAfrListItems::MajIdx(index, aSeek, value);
    auto* rec = static_cast<TRecASI*>(value);
    const QString guidTab = rec->AsiData.GUIDTab.text();
    TIdx* item = IndexRecord(index, aSeek, value, kRecASI, rec->AsiData.ASI_Repere.text(), guidTab, guidTab);
    // The entry's Repere holds the board's mark, so the UPS's own name is kept in a field apart.
    item->Asi.RepereASI.setText(rec->AsiData.ASI_Repere.text());
    return Count();
}

} // namespace fer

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

TListTableaux::TListTableaux(TAfrListOwner* owner) : TAfrRecordList(owner, kMaxDistributions, kRecTab) {}

int TListTableaux::MajIdx(int index, int32_t aSeek, void* value)
{
    TAfrListItems::MajIdx(index, aSeek, value);
    auto* rec = static_cast<TRecTab*>(value);
    const uint8_t kind = rec->DebR.tRec == kRecTransfo ? kRecTransfo : kRecTab;
    const QString repere = rec->TabData.RepTab.text();
    TIdx* item = IndexRecord(index, aSeek, value, kind, repere, rec->TabEx.GUID.text(), repere);
    item->Distrib.AmontN.setText(rec->TabData.CircAmontN.text());
    item->Distrib.AmontS.setText(rec->TabData.CircAmontS.text());
    return Count();
}

int TListTableaux::Aval(const QString& repCir) const
{
    if (repCir.isEmpty())
        return 0;
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        if (SameRef(item->Distrib.AmontN.text(), repCir) || SameRef(item->Distrib.AmontS.text(), repCir))
            return i;
    }
    return 0;
}

bool TListTableaux::IsTab(const QString& name) { return name.isEmpty() || NoItem(name) > 0; }

bool TListTableaux::IsTransfo(const QString& name)
{
    const TIdx* item = GetIdx(name.isEmpty() ? 0 : NoItem(name));
    return item && item->Recept == kRecTransfo;
}

void TListTableaux::CirRenamed(const QString& oldName, const QString& newName)
{
    auto* doc = dynamic_cast<TMDIChild*>(Owner());
    if (!doc || oldName.isEmpty() || SameRef(oldName, newName))
        return;
    for (int i = 1; i <= Count(); ++i) {
        const TIdx* item = GetIdx(i);
        const bool n = SameRef(item->Distrib.AmontN.text(), oldName);
        const bool s = SameRef(item->Distrib.AmontS.text(), oldName);
        if (!n && !s)
            continue;
        TRecTab rec{};
        if (!TRecordStore(*doc).ReadRecord(*this, i, &rec))
            continue;
        if (n)
            rec.TabData.CircAmontN.setText(newName.left(25));
        if (s)
            rec.TabData.CircAmontS.setText(newName.left(25));
        doc->EcritTab(i, rec);
    }
}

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
    item->Asi.RepereASI.setText(rec->AsiData.ASI_Repere.text());
    return Count();
}

} // namespace fer

#include "boards/list_distributions.h"

#include "project/record_types.h"
#include "project/records/rec_asi.h"
#include "project/records/rec_kan.h"
#include "project/records/rec_tab.h"

namespace fer {

namespace {
constexpr int kMaxDistributions = 32766;
} // namespace

TListTableaux::TListTableaux(TAfrListOwner* owner) : TAfrListItems(owner, kMaxDistributions, kRecTab) {}

int TListTableaux::Add(int index, int32_t offset, TRecTab& rec) { return MajIdx(index, offset, &rec); }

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

TListKanaPrefs::TListKanaPrefs(TAfrListOwner* owner) : TAfrListItems(owner, kMaxDistributions, kRecKan) {}

int TListKanaPrefs::Add(int index, int32_t offset, TRecKan& rec) { return MajIdx(index, offset, &rec); }

int TListKanaPrefs::MajIdx(int index, int32_t aSeek, void* value)
{
    TAfrListItems::MajIdx(index, aSeek, value);
    auto* rec = static_cast<TRecKan*>(value);
    const QString repere = rec->KanData.RepKan.text();
    TIdx* item = IndexRecord(index, aSeek, value, kRecKan, repere, rec->KanEx.GUID.text(), repere);
    item->Distrib.AmontN.setText(rec->KanData.CircAmontKan.text());
    return Count();
}

TListASI::TListASI(TAfrListOwner* owner) : TAfrListItems(owner, kMaxDistributions, kRecASI) {}

int TListASI::Add(int index, int32_t offset, TRecASI& rec) { return MajIdx(index, offset, &rec); }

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

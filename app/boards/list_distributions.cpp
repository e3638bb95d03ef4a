#include "boards/list_distributions.h"

#include "project/record_types.h"
#include "project/records/rec_asi.h"
#include "project/records/rec_kan.h"
#include "project/records/rec_tab.h"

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

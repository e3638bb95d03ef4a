#pragma once
// The boards (and LV/LV transformers), busbar trunkings and UPS units of a project.
#include "project/afr_list_items.h"
#include "project/records/rec_asi.h"
#include "project/records/rec_kan.h"
#include "project/records/rec_tab.h"

namespace fer {

class TListTableaux : public TAfrRecordList<TRecTab> {
public:
    explicit TListTableaux(TAfrListOwner* owner);
    int MajIdx(int index, int32_t aSeek, void* value) override;
};

class TListKanaPrefs : public TAfrRecordList<TRecKan> {
public:
    explicit TListKanaPrefs(TAfrListOwner* owner);
    int MajIdx(int index, int32_t aSeek, void* value) override;
};

// UPS items are found by the GUID of their board.
class TListASI : public TAfrRecordList<TRecASI> {
public:
    explicit TListASI(TAfrListOwner* owner);
    int MajIdx(int index, int32_t aSeek, void* value) override;
};

} // namespace fer

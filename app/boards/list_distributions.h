#pragma once
// The boards (and LV/LV transformers), busbar trunkings and UPS units of a project.
#include "project/afr_list_items.h"

namespace fer {

struct TRecTab;
struct TRecKan;
struct TRecASI;

class TListTableaux : public TAfrListItems {
public:
    explicit TListTableaux(TAfrListOwner* owner);
    int Add(int index, int32_t offset, TRecTab& rec);
    using TAfrListItems::Add;
    int MajIdx(int index, int32_t aSeek, void* value) override;
};

class TListKanaPrefs : public TAfrListItems {
public:
    explicit TListKanaPrefs(TAfrListOwner* owner);
    int Add(int index, int32_t offset, TRecKan& rec);
    using TAfrListItems::Add;
    int MajIdx(int index, int32_t aSeek, void* value) override;
};

// UPS items are found by the GUID of their board.
class TListASI : public TAfrListItems {
public:
    explicit TListASI(TAfrListOwner* owner);
    int Add(int index, int32_t offset, TRecASI& rec);
    using TAfrListItems::Add;
    int MajIdx(int index, int32_t aSeek, void* value) override;
};

} // namespace fer

#pragma once
// The boards (and LV/LV transformers), busbar trunkings and UPS units of a project.
#include "document/afr_list_items.h"
#include "document/records/rec_asi.h"
#include "document/records/rec_kan.h"
#include "document/records/rec_tab.h"

namespace fer {

class TListTableaux : public TAfrRecordList<TRecTab> {
public:
    explicit TListTableaux(TAfrListOwner* owner);
    int MajIdx(int index, int32_t aSeek, void* value) override;

    // Position of the board fed by circuit `repCir` (normal or backup side), 0 when none.
    int Aval(const QString& repCir) const;
    // True when `name` is empty or names a board.
    bool IsTab(const QString& name);
    // True when `name` names a board that is an LV/LV transformer.
    bool IsTransfo(const QString& name);
    // A circuit renamed from `oldName` to `newName`: the boards it feeds take
    // the new name as their upstream circuit, and are written back.
    void CirRenamed(const QString& oldName, const QString& newName);
};

class TListKanaPrefs : public TAfrRecordList<TRecKan> {
public:
    explicit TListKanaPrefs(TAfrListOwner* owner);
    int MajIdx(int index, int32_t aSeek, void* value) override;

    // Position of the busbar trunking fed by circuit `repCir`, 0 when none.
    int Aval(const QString& repCir) const;
    void CirRenamed(const QString& oldName, const QString& newName);
};

// UPS items are found by the GUID of their board.
class TListASI : public TAfrRecordList<TRecASI> {
public:
    explicit TListASI(TAfrListOwner* owner);
    int MajIdx(int index, int32_t aSeek, void* value) override;
};

} // namespace fer

#pragma once
// The busbar trunkings and UPS units of a project (the boards: board_list.h).
#include "boards/board_list.h"
#include "document/afr_list_items.h"
#include "document/records/rec_asi.h"
#include "document/records/rec_kan.h"
#include "document/records/rec_tab.h"

namespace fer {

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

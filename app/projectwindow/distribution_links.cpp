// Project window: what the distribution lists ask of it about a distribution
// (vital status, GUID replacement in the tables that name a board).
#include "boards/list_distributions.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/vital_network.h"
#include "document/record_store.h"
#include "records/rec_asi.h"
#include "projectwindow/board_table_rows.h"

namespace fer {

TTypeVital TMDIChild::DistributionVitale(const TRecTab& rec, uint8_t& tempsFonct) const
{
    return DistributionVitaleTab(const_cast<TMDIChild&>(*this), rec, tempsFonct);
}

TTypeVital TMDIChild::DistributionVitale(const TRecKan& rec, uint8_t& tempsFonct) const
{
    return DistributionVitaleKan(const_cast<TMDIChild&>(*this), rec, tempsFonct);
}

void TMDIChild::RemplaceGUIDFolios(const QString& oldGuid, const QString& newGuid)
{
    if (oldGuid.isEmpty())
        return;
    if (OnRemplaceGUIDFolios)
        OnRemplaceGUIDFolios(oldGuid, newGuid);
    RemplaceGUIDFoliosRows(*this, oldGuid, newGuid);
}

void TMDIChild::RemplaceGUIDFromTab(const QString& oldGuid, const QString& newGuid)
{
    if (oldGuid.isEmpty() || SameRef(oldGuid, newGuid))
        return;
    // 1. The enclosure sheet; a sheet already under the new GUID says the
    // replacement was made, and nothing else changes.
    if (!RemplaceGUIDInfoArmoire(*this, oldGuid, newGuid))
        return;
    if (OnRemplaceGUIDTables)
        OnRemplaceGUIDTables(oldGuid, newGuid);
    // 2. The folios.
    RemplaceGUIDFolios(oldGuid, newGuid);
    // 3. The UPS of the board names it by its GUID.
    TListASI& asi = AsiList();
    for (int i = 1; i <= asi.Count(); ++i) {
        if (!SameRef(asi.GetIdx(i)->GUID.text(), oldGuid))
            continue;
        TRecASI rec{};
        if (!TRecordStore(*this).ReadRecord(asi, i, &rec))
            continue;
        rec.AsiData.GUIDTab.setText(newGuid.left(40));
        TRecordStore(*this).WriteRecord(asi, i, &rec);
    }
    // 4, 5. The arc-flash study.
    RemplaceGUIDArcFlash(*this, oldGuid, newGuid);
}

} // namespace fer

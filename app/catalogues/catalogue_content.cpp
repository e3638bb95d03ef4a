/*
 * Tells whether content read earlier from a catalogue database is still current, by comparing a
 * content stamp and the run it was taken in.
 */
#include "catalogues/catalogue_content.h"

#include "platform/files/disk_lookups.h"

namespace fer {

TCatalogueContent TCatalogueContent::Of(const TCatalogueConnection& connection)
{
    return TCatalogueContent{connection.contentStamp(), platform::DiskLookupScope::epoch()};
}

bool TCatalogueContent::Holds(const TCatalogueContent& earlier) const
{
    if (Stamp.holds(earlier.Stamp))
        return true;
    // Zero stands for no run, and an opening of 0 is refused too, so two unset values do not pass
    // for a match.
    return Run != 0 && Run == earlier.Run && Stamp.opening != 0 && Stamp == earlier.Stamp;
}

bool TCatalogueContent::StillHolds(const TCatalogueConnection& connection, TCatalogueContent& kept)
{
    const quint64 run = platform::DiskLookupScope::epoch();
    if (run != 0 && run == kept.Run && kept.Stamp.opening != 0 && connection.opening() == kept.Stamp.opening &&
        connection.totalChanges() == kept.Stamp.changes)
        return true;
    const TCatalogueContent now = Of(connection);
    const bool holds = now.Holds(kept);
    kept = now;
    return holds;
}

} // namespace fer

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
    return Run != 0 && Run == earlier.Run && Stamp.opening != 0 && Stamp == earlier.Stamp;
}

} // namespace fer

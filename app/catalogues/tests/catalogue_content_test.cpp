// When the answers kept from a catalogue still hold: a settled stamp found
// again vouches for them in any run; the stamp of a file written just before
// only within the run that took it.
#include "catalogues/catalogue_content.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

platform::SqlContentStamp Stamp(bool settled, qint64 changes = 0, quint64 opening = 3)
{
    platform::SqlContentStamp s;
    s.opening = opening;
    s.changes = changes;
    s.file.exists = s.file.regular = true;
    s.file.inode = 41;
    s.file.size = 286720;
    s.file.modifiedNs = s.file.changedNs = 1'798'701'046'975'865'489;
    s.file.settled = settled;
    return s;
}

TEST(CatalogueContent, AStampOfAFileJustWrittenHoldsOnlyWithinTheRunThatTookIt)
{
    struct Case {
        const char* what;
        TCatalogueContent earlier, now;
        bool holds;
    } cases[] = {
        {"settled, same run", {Stamp(true), 7}, {Stamp(true), 7}, true},
        {"settled, next run", {Stamp(true), 7}, {Stamp(true), 8}, true},
        {"settled, outside runs", {Stamp(true), 0}, {Stamp(true), 0}, true},
        {"just written, same run", {Stamp(false), 7}, {Stamp(false), 7}, true},
        {"just written, next run", {Stamp(false), 7}, {Stamp(false), 8}, false},
        {"just written, outside runs", {Stamp(false), 0}, {Stamp(false), 0}, false},
        {"just written, then in a run", {Stamp(false), 0}, {Stamp(false), 7}, false},
        {"settled since", {Stamp(false), 7}, {Stamp(true), 7}, false},
        {"written through the connection, same run", {Stamp(false, 0), 7}, {Stamp(false, 1), 7}, false},
        {"written through the connection, settled", {Stamp(true, 0), 7}, {Stamp(true, 1), 7}, false},
        {"opened again", {Stamp(false, 0, 3), 7}, {Stamp(false, 0, 4), 7}, false},
        {"closed", {Stamp(false, 0, 0), 7}, {Stamp(false, 0, 0), 7}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.now.Holds(c.earlier), c.holds) << c.what;
}

} // namespace
} // namespace fer

#pragma once
// What the answers a catalogue object keeps were read from: the content stamp
// of its connection and the calculation run (the disk lookup scope living on
// the thread) in which it was taken. A settled stamp vouches for the content
// whenever it is found again; the stamp of a file written just before (a
// project's configuration database copied out at the opening) only within
// the run that took it, which takes its files as they stood when it first
// asked for them: a write pending in the same tick of the file system's
// clock is then seen by the next run.
#include "catalogues/catalogue_connection.h"

namespace fer {

struct TCatalogueContent {
    platform::SqlContentStamp Stamp;
    quint64 Run = 0; // 0: taken outside a run

    // The connection's content now.
    static TCatalogueContent Of(const TCatalogueConnection& connection);
    // The content read under `earlier` is still the content now.
    bool Holds(const TCatalogueContent& earlier) const;
    // Of(connection).Holds(kept); `kept` becomes the content now either way.
    // Within the run that took it, the same opening of the file with no row
    // changed through it since holds without a look at the file: the run
    // keeps the stamp it first found.
    static bool StillHolds(const TCatalogueConnection& connection, TCatalogueContent& kept);
};

} // namespace fer

#pragma once
// The keys by which an item record is known, read from its bytes.
#include <QString>
#include <cstdint>

namespace fer {

struct TRecordKeys {
    QString first;  // RepCir, RepTab, RepKan, Tenant, Indice, or the UPS's board GUID
    QString second; // TabAmont of an associated circuit, Aboutissant of a route
};

// Keys of a record of type tRec held in `rec` (at least the record's size).
TRecordKeys RecordKeys(const void* rec, uint8_t tRec);
// The reference shown in trace lines: a route's two ends joined by "/".
QString RecordTraceRef(const void* rec, uint8_t tRec);

} // namespace fer

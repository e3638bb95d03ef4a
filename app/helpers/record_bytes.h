#pragma once
// Reading fields of a project record held as bytes.
#include "project/record_field_offsets.h"

#include <QString>
#include <cstdint>
#include <cstring>

namespace fer {

inline uint8_t RecordByte(const uint8_t* rec, std::size_t offset)
{
    return rec[offset];
}

// A fixed mark of 26 UTF-16 code units, up to its first null.
inline QString RecordMark(const uint8_t* rec, std::size_t offset)
{
    char16_t units[recfields::kMarkUnits];
    std::memcpy(units, rec + offset, sizeof units);
    std::size_t n = 0;
    while (n < recfields::kMarkUnits && units[n] != 0)
        ++n;
    return QString::fromUtf16(units, static_cast<qsizetype>(n));
}

// Writes a mark (cut to 26 code units, null-padded); used to build records.
inline void SetRecordMark(uint8_t* rec, std::size_t offset, const QString& mark)
{
    char16_t units[recfields::kMarkUnits] = {};
    const qsizetype n = std::min<qsizetype>(mark.size(), recfields::kMarkUnits);
    for (qsizetype i = 0; i < n; ++i)
        units[i] = mark.at(i).unicode();
    std::memcpy(rec + offset, units, sizeof units);
}

} // namespace fer

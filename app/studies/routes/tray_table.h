#pragma once
// The tray table of the cable routes: tray types of a ".tbl" catalogue file
// (the 166-byte catalogue header, then 26-byte records), at most 300 of them.
#include "records/device_records.h"
#include "records/text_fields.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace fer {

#pragma pack(push, 1)

// TypTbl (26 bytes): one tray type.
struct [[gnu::packed]] TypTbl {
    ShortString<12> TypeTabl;     // 0 name of the tray type
    std::int16_t    LargeurUtile; // 13 usable width of one tray, mm
    std::uint8_t    HauteurUtile; // 15 usable height, mm
    Real48          ChargeUtile;  // 16 admissible load of one tray, kg/m
    std::uint16_t   PrixU;        // 22 unit price
    std::uint16_t   TempsU;       // 24 unit fitting time
};

#pragma pack(pop)

static_assert(sizeof(TypTbl) == 26);

inline constexpr int kTrayTableCapacity = 300;

// A tray type in memory.
struct TTrayType {
    QString Name;
    int LargeurUtile = 0;
    int HauteurUtile = 0;
    double ChargeUtile = 0;
};

TTrayType TrayTypeOf(const TypTbl& rec);
TypTbl TypTblOf(const TTrayType& type);

// The tray types of a tray file (a full path). A missing, refused or
// unreadable file gives none; a file of more than 300 types is refused as a
// whole, with `refused` telling why; a type of usable width 0 is left out
// with one line in `skipped`.
std::vector<TTrayType> ReadTrayTable(const QString& path, QString* refused = nullptr, QStringList* skipped = nullptr);

} // namespace fer

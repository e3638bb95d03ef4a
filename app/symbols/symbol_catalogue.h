#pragma once
// The readable sources of the shipped symbol library and protection tables:
// the list of symbols (one line "id;GUID;function;kind;complement;continuity;
// comment;drawing" each) and the protection rows ("ptc" blocks and "nco"
// combinations), read into records the library and table writers take.
#include "symbols/protection_tables.h"

#include <QString>
#include <vector>

namespace fer {

struct TSymbolCatalogueRow {
    int id = 0;
    QString guid;
    int function = 0, kind = 0, complement = 0, continuity = 0;
    QString comment;
    QString drawing; // file name of the drawing, relative to the list's drawing folder
};

// The rows of a symbol list; lines starting with "#" and empty lines are
// skipped. A malformed line, an id outside 1..254 or twice, or a GUID twice,
// sets `error` (file and line) and gives no rows.
std::vector<TSymbolCatalogueRow> ReadSymbolCatalogue(const QString& fileName, QString& error);

// The '.ptc' and '.nco' records of a protection list (sets of codes expanded).
struct TProtectionSources {
    std::vector<TRProt> ptc, nco;
};
TProtectionSources ReadProtectionSources(const QString& fileName, QString& error);

} // namespace fer

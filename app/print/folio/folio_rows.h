#pragma once
// The band of field rows of a folio template (its parameter "@RangsCompacts"
// gives the band's top and bottom, in template units): the texts that share
// a baseline in the band are one row. A row whose fields all print blank is
// left out with its labels, and the rows below it move up into the places the
// rows take, so that a sheet shows no empty row where a value does not apply.
#include <QHash>
#include <QMap>
#include <QString>
#include <optional>
#include <utility>

namespace fer {

// The band of "top,bottom"; none when the text does not read so.
std::optional<std::pair<int, int>> ParseRowBand(const QString& text);

struct TBandRow {
    bool hasField = false; // a value field is on the row
    bool printed = false;  // one of its value fields prints something
};

// The baseline each kept row is drawn at, by its own baseline; the rows left
// out are absent. A row without a value field (a heading) is kept.
QHash<int, int> CompactRows(const QMap<int, TBandRow>& rows);

} // namespace fer

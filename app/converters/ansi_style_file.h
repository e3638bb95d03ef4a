#pragma once
// Style files of the short-text style versions (6 to 8): an 8-byte header
// ("STY", a zero byte, the 32-bit style version) and fixed-size records, each
// beginning with its base kind, its name (at 1) and its identifier (at 38).
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace fer {

// One record converted; an empty result drops the record, with a note when given.
using TAnsiStyleRecord = std::function<QByteArray(const QByteArray& old, QString& note)>;

// Rewrites a style file of `fromVersion` as `fromVersion` + 1 when `version`
// is `fromVersion`: records of no base kind (1 to 15), name or identifier are
// dropped; the old file is first copied to "<name>_bak.sty" and the new one
// replaces it only once whole. False for another version, a missing file or a
// failure (its message through `error`).
bool ConvertAnsiStyleFile(int version, int fromVersion, const QString& fileName, int oldSize, int newSize,
                          const TAnsiStyleRecord& convert, QString* error = nullptr, QStringList* notes = nullptr);

} // namespace fer

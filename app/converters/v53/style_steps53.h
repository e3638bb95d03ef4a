#pragma once
// Circuit style files of the first style versions brought forward, in
// place: 1 and 2 to 3, then 3 to 4, 4 to 5 and 5 to 6 (versions 5.0 to 5.3
// of the program). A record is the style kind, its texts, its values, the number of
// sub-items in use and nine sub-items (one per receiver or device line);
// at most nine sub-items are converted, the count kept. Each step first
// keeps the file as it was beside it ("X_bak.sty", then "X_bak1.sty", ...:
// an earlier step's copy is never overwritten).
#include <QString>

namespace fer {

// `version` is the file's style version; false, nothing changed, for another
// version or a missing file; false with `error` when the file cannot be read
// or written.
// Style versions 1 and 2 (records of 3122 bytes) to version 3.
bool ConvertStyV2(int version, const QString& fileName, QString* error = nullptr);
bool ConvertStyV3(int version, const QString& fileName, QString* error = nullptr);
bool ConvertStyV4(int version, const QString& fileName, QString* error = nullptr);
bool ConvertStyV5(int version, const QString& fileName, QString* error = nullptr);
// The name of the next copy of a style file that exists nowhere yet.
QString StyleBackupName(const QString& fileName);

} // namespace fer

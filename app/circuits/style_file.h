#pragma once
// Style files (.sty): an 8-byte header ("STY", a zero byte, the version as a
// 32-bit little-endian integer, 16 now) followed by 15285-byte style records
// back to back, without count or trailer. A file of one or more whole 15285-byte
// records that does not start with the signature has no header yet; its
// records are of the current layout. Every rewrite of a whole file is written
// beside it and renamed over it.
#include "records/style_record.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace fer {

class TProjectDocument;
struct TOptCalcul;

// The version of a style file; 0 when it cannot be opened, is shorter than
// the header or has another signature.
int32_t GetStyleFileVersion(const QString& fileName);
// Gives a file without header its header (its complete records kept in order),
// once every record is checked, the file as it was kept beside it
// ("<name>.sans-entete.bak"). False when the file is missing, has a header, a
// damaged record (said, naming the file) or cannot be read, backed up or
// replaced; the file is then left as it was.
bool AddStyleFileHeader(const QString& fileName);
// Why a style record cannot serve (an init mode, a flag, a diagram count or a
// name out of range); empty when sound.
QString ControleStyle(const TStyle& style);
// Brings a file of an older version (2 to 15) to version 16 through the
// converters, one version at a time. False for a missing file, a version
// above 16 (no message), 0 or 1, or a failing step ("Erreur à la conversion
// du fichier de styles de circuits %s" shown).
bool ConvertStyleFile(const QString& fileName);
// The converter of one version step: rewrites the file one version up; true
// on success. None set: the older versions cannot be converted.
using TStyleVersionConverter = std::function<bool(int32_t fromVersion, const QString& fileName)>;
void SetStyleVersionConverter(TStyleVersionConverter converter);

// Reads the record at a 1-based file position; true only when the whole
// record came. A file without header gets its header first, an older one is
// converted first.
bool ReadStyleRecord(int position, const QString& fileName, TStyle& buffer);
// Writes the record at a 1-based position, or appends it after the last
// complete record when position is 0; creates a missing file with its header.
// True when the whole record was written; then `doc`, when given, is marked modified.
bool WriteStyleRecord(int position, const QString& fileName, const TStyle& record, TProjectDocument* doc = nullptr);

// The number of complete records after the header of a file of `fileSize` bytes.
inline int StyleRecordCount(qint64 fileSize)
{
    return fileSize < kStyleHeaderSize ? 0 : int((fileSize - kStyleHeaderSize) / kStyleRecordSize);
}
// A style file without styles: the header alone.
QByteArray StyleFileHeader();
// Whether bytes are a readable style file of the current version (header "STY",
// a zero byte and version 16); a partial last record is allowed.
bool IsCurrentStyleFileImage(const QByteArray& image);

// The calculation options of a project window, or without one those of the
// settings file (zeros when it cannot be read).
void GetOptCalculOf(const TProjectDocument* doc, TOptCalcul& options);

} // namespace fer

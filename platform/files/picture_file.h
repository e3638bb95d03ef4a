#pragma once
// Pictures, drawings and documents read from a file by its name: the file's
// bytes read whole through the one opening (open_file.h: a regular file or
// nothing, never waited on, bounded by what such a file may hold), then
// decoded from memory, so that no decoder opens the file itself.
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QString>

class QBuffer;
class QPdfDocument;

namespace platform {

// The largest picture or document file read to be shown or printed.
inline constexpr qint64 kMaxPictureFile = 256LL * 1024 * 1024;

// The bytes of the picture or document at `path`; false with the reason in `why`.
bool ReadPictureFile(const QString& path, QByteArray* bytes, QString* why = nullptr);
// The picture at `path` decoded (its format told by its name's suffix, else
// by its content); a null image with the reason in `why`.
QImage ReadImageFile(const QString& path, QString* why = nullptr);
// The same from bytes already read, `path` naming their format.
QImage DecodeImage(const QByteArray& bytes, const QString& path, QString* why = nullptr);

// The icon at `path` (an SVG drawing drawn at the usual icon sizes, any
// other picture as it is); a null icon when it cannot be read.
QIcon ReadIconFile(const QString& path);

// Loads the PDF document at `path` into `pdf` from its bytes, which
// `holder` keeps for as long as `pdf` reads them (a buffer living as long as
// the document); false with the reason in `why`.
bool LoadPdfFile(QPdfDocument& pdf, const QString& path, QBuffer& holder, QString* why = nullptr);

} // namespace platform

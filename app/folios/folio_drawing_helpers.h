#pragma once
// What the folio printers and the board diagram share: the attribute a
// field code of a folio text becomes in a DXF drawing, the file kinds drawn
// as vector pictures, and the extra folios of a distribution read from the
// project's table Folios.
#include "records/folio_record.h"

#include <QString>
#include <QVector>
#include <functional>

namespace platform {
class SqlConnection;
}

namespace fer {

class TProjectDocument;

struct TAttribInfos;

// The attribute of a field code ("...@CI 103|..."): its tag (the compact
// code, "CI103"), the field's name, its label in `language` (the program's
// when empty), the dataset's signature as block and the signature as
// written. False, the record left as it came, when no dossier part is
// printing (`printing`), the code names no dataset or the field is unknown;
// a dictionary code names its fuse or breaker entry and stays false.
// While `doc`'s board diagram draws a contactor, a compliance code of the
// second device's mark, rating or poles names the circuit's contactor mark,
// rating or neutral poles instead (unless the second device is of type 19).
bool GetImageAttribInfos(const QString& strAttrib, TAttribInfos& infos, bool printing, const QString& language,
                         const TProjectDocument* doc = nullptr);

// ".dxf", ".dwg", ".wmf" or ".emf", any case.
bool IsDrawingFileExt(const QString& fileName);
// ".dxf" or ".dwg", any case.
bool IsCadFileExt(const QString& fileName);

// The extra folios of a distribution from the project's configuration
// database, in FolioID order, texts cut to their fields, the attached file
// made absolute by `absolutePath` (kept as read when none). The board-diagram
// folios (type 10) get page numbers unique among them: a number already
// taken or beyond twice the rows takes the smallest free one, and the
// answer is then false. Database errors are raised.
bool ChargeFolios(platform::SqlConnection& cfg, const QString& distrib, QVector<TFolioRec>& folios,
                  const std::function<QString(const QString&)>& absolutePath = {});
// The renumbering alone: false when a folio got a new number.
bool RenumberDiagramFolios(QVector<TFolioRec>& folios);

} // namespace fer

#pragma once
// The exchange files of the import/export models: one grid of cell texts (an
// optional title row, then one row per record) written as delimited text in
// the Windows-1252 code page with CR LF line ends (".TXT" with the model's
// separator, ".CSV" always with ";"), as a spreadsheet workbook with one
// sheet "Feuil1" (at most 256 columns), as an HTML page or as XML (root
// "Modele" followed by the model's name, one "ligne" element per row); and
// the text, CSV and spreadsheet files read back into rows.
//
// Every file is written to a temporary name in its folder and renamed when
// whole: a failed write leaves the previous file.
#include "exchange/impexp_models.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace fer {

using TExchangeRows = QList<QStringList>;

// The most columns a spreadsheet file holds.
constexpr int kExchangeSheetMaxColumns = 256;

// Writes the rows (the first being the title row when `titles` is set) by the
// model's file type; false with the reason in `error`.
bool WriteExchangeFile(const TImpExpModel& model, const QString& fileName, const QStringList& titles,
                       const TExchangeRows& rows, QString* error);

// Reads a ".TXT", ".CSV" or spreadsheet file of the model: the data rows,
// without the title row when the model has one. A missing file gives false
// with an empty error; an old binary workbook is refused.
bool ReadExchangeFile(const TImpExpModel& model, const QString& fileName, TExchangeRows& rows, QString* error);

} // namespace fer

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
#include <QVector>

#include <optional>

namespace fer {

using TExchangeRows = QList<QStringList>;

// What a column of an exchange file holds: texts, or the figures of a number
// field. A workbook holds a cell of a number column that reads as a number
// (in the user's separators) as a number, with the text's decimals.
enum class TExchangeColumn { Text, Number };
using TExchangeColumns = QVector<TExchangeColumn>;

// The number a cell's text reads as, in the user's separators ("1 234,50":
// 1234.5 with 2 decimals); none for any other text.
std::optional<double> ExchangeCellNumber(const QString& text, QChar decimal, QChar thousands, int* decimals = nullptr);

// The most columns a spreadsheet file holds.
constexpr int kExchangeSheetMaxColumns = 256;

// Writes the rows (the first being the title row when the model has one) by
// the model's file type, a workbook's number columns (`columns`, by column;
// none: every column texts) as numbers; false with the reason in `error`.
bool WriteExchangeFile(const TImpExpModel& model, const QString& fileName, const QStringList& titles,
                       const TExchangeRows& rows, QString* error, const TExchangeColumns& columns = {});

// Reads a ".TXT", ".CSV" or spreadsheet file of the model: the data rows,
// without the title row when the model has one. A missing file gives false
// with an empty error; an old binary workbook is refused.
bool ReadExchangeFile(const TImpExpModel& model, const QString& fileName, TExchangeRows& rows, QString* error);

} // namespace fer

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

#include <QHash>
#include <QList>
#include <QSet>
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
// What a text file of the exchange may hold: its size, its lines (those of a
// workbook's sheet) and its rows of values (twice the most circuits a project
// may have, with room for its associated circuits). A file beyond them is
// refused before its rows are kept.
constexpr qint64 kExchangeTextMaxBytes = qint64(256) << 20;
constexpr qint64 kExchangeTextMaxLines = 1048576;
constexpr qint64 kExchangeMaxRows = 65536;

// Writes the rows (the first being the title row when the model has one) by
// the model's file type, a workbook's number columns (`columns`, by column;
// none: every column texts) as numbers; false with the reason in `error`.
bool WriteExchangeFile(const TImpExpModel& model, const QString& fileName, const QStringList& titles,
                       const TExchangeRows& rows, QString* error, const TExchangeColumns& columns = {});

// What a reader could not take of a file, said by place: the data cells
// it could not read (their text in the rows is kUnreadableCell, never a
// value), the parts of the file it left out (sheets other than the first of
// a workbook), and remarks on what it read that leave nothing out.
struct TExchangeFaults {
    // By data row and column (from 0, as the rows hold them): where the cell
    // is and why it cannot be read.
    QHash<quint64, QString> Cells;
    QStringList LeftOut;
    QStringList Remarks;
    // The data cells a workbook holds as a Boolean (their text "0" or "1"),
    // which only a Boolean field reads.
    QSet<quint64> Booleans;
    // By data row (from 0): why a text file's row does not hold the title
    // row's columns, which no cell of it can then be read by.
    QHash<int, QString> Rows;
    static quint64 Key(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }
    QString Cell(int row, int column) const { return Cells.value(Key(row, column)); }
    bool Boolean(int row, int column) const { return Booleans.contains(Key(row, column)); }
    QString Row(int row) const { return Rows.value(row); }
    void Clear()
    {
        Booleans.clear();
        Rows.clear();
        Cells.clear();
        LeftOut.clear();
        Remarks.clear();
    }
};
// The text of a data cell that could not be read.
inline QString UnreadableCellText() { return QString(QChar(0xFFFD)); }

// Reads a ".TXT", ".CSV" or spreadsheet file of the model: the data rows,
// without the title row when the model has one. A missing file gives false
// with an empty error; an old binary workbook is refused. What was not read
// goes to `faults`. A text file is read as it comes, a piece at a time: the
// rows kept are those up to its last row holding a value (a row that holds
// none is kept as an empty list), and a file past the limits above is
// refused as soon as it passes them. Its rows end at CR LF (at every line
// feed in a file whose first row ends with one alone); a cell that starts
// with a double quote is enclosed, and holds the separators and line ends
// its quotes enclose (the writer encloses so every cell that holds one, or
// starts with a quote): it is read without its quotes. With the model's
// texts in quotes, a workbook's cell enclosed in them is read so too, and a
// text file's cell the export quoted is its own enclosure. An enclosure the
// file never closes refuses the file. With a title row, a last line that
// has no line end and fewer cells than the title is the end of a cut file:
// it is left out, and said; any other row of a text file that holds fewer
// or more cells than the title (a separator or a line end outside quotes
// cut or split it) is a row that cannot be read; a workbook's row is as
// wide as the title: the cells it leaves out after its last are empty ones,
// as those it leaves out before. A cell whose text holds a control character (a tab
// aside), wherever in the text, is a cell that could not be read, as is one
// with text after its closing quote (where its quotes enclose a separator
// or a line end), and a workbook's cell holding an error ("#N/A"); a title
// cell that cannot be read is said among the parts left out.
bool ReadExchangeFile(const TImpExpModel& model, const QString& fileName, TExchangeRows& rows, QString* error,
                      TExchangeFaults* faults = nullptr);

} // namespace fer

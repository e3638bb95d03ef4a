#pragma once
// The text containers of a layout export: the semicolon-separated files
// Tableau.csv, Circuit.csv and Recept.csv with the units file DEFAUT.INI in a
// zip archive, and the fixed-width files of a SPAC folder. Text files are
// single-byte (Windows-1252), never UTF-8.
#include "exchange/layout/layout_rows.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace fer {

// The lines of a text, ended by CR LF, CR or LF (none kept); a last line
// without an end still counts, nothing follows a final line end.
QStringList SplitTextLines(const QByteArray& bytes);

// What a text file of a layout export may hold: far beyond any export (a
// file past them is refused before its lines are kept).
constexpr qint64 kLayoutTextMaxBytes = qint64(64) << 20;
constexpr qint64 kLayoutTextMaxLines = 1048576;

// Kind 1 Tableau.csv, 2 Circuit.csv, 3 Recept.csv of `folder` into `grid`
// (emptied first); the first line is a header. True when a row was loaded.
// A file that is not single-byte text (UTF-16, NUL bytes) or is past the
// limits above loads nothing and says why in `unreadable`. Blank rows share
// one row's memory.
bool LoadCsvIntoGrid(const QString& folder, int kind, TLayoutGrid& grid, QString* unreadable = nullptr);
// Why the bytes of `name` are not a single-byte text (a UTF-16 byte-order
// mark, NUL bytes); empty when they are.
QString NotSingleByteText(const QByteArray& bytes, const QString& name);
// The cells of one semicolon-separated line: double quotes vanish and do not
// group (a ";" between quotes still separates).
QStringList CsvFields(const QString& line);

// Layout units per metre: "cm" 100, "mm" 1000, anything else 1.
int LayoutUnitFactor(const QString& unitName);
// The factor of DEFAUT.INI of `folder` ([Unite_choisie] Valeur_unite), 1
// without the file or the key; a file that is not single-byte text gives 1
// and says why in `unreadable`.
int ReadUnitsFromIni(const QString& folder, QString* unreadable = nullptr);
// A layout length in metres: value / factor rounded half to even, held in
// the project's 16-bit length fields.
int16_t LayoutLength(double value, int factor);

// Fills `grid` from a fixed-width file (`widths` per column, the first 255
// characters of a line used, fields trimmed); false when the file is missing.
bool ReadFixedWidthFile(const QString& file, const std::vector<int>& widths, TLayoutGrid& grid);
const std::vector<int>& SpacLineWidths();
const std::vector<int>& SpacUseWidths();

// A zip archive unpacked into a private temporary folder (named after the
// archive, characters above "z" turned into "_"), removed with the object.
// Entry names are checked by the zip layer: an absolute path or ".." refuses
// the archive.
class TLayoutArchive {
public:
    // False with `error` when the archive cannot be read or is refused.
    bool Open(const QString& archive, QString* error);
    const QString& Folder() const { return FFolder; }
    // The first unpacked file with extension `ext` (".mdb", ".fbim"), empty when none.
    QString FirstFileWithExtension(const QString& ext) const;
    void Close();
    ~TLayoutArchive() { Close(); }

private:
    std::unique_ptr<QTemporaryDir> FTemp;
    QString FFolder;
    QStringList FFiles;
};

// The unpacking folder's name for an archive's base name.
QString UnpackFolderName(const QString& baseName);

} // namespace fer

#pragma once
// Spreadsheet workbooks (.xlsx): written with libxlsxwriter, read with libzip
// and pugixml. Every entry name of a workbook is checked before anything is
// read: a workbook holding an absolute path or a ".." part is refused. Each
// read opens its file once (XlsxBook).
#include "platform/spread/spread_sheet.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace platform::spread {

// One cell of a workbook's sheet as it is stored: its kind (a number is
// stored in the C notation, "9.4"; a Boolean "0" or "1"; an error its text,
// "#N/A"), its text or value (the workbook's escapes decoded), its formula.
struct XlsxCell {
    enum Kind { Text, Number, Boolean, Error };
    int32_t col = 0, row = 0;
    Kind kind = Text;
    QString text;
    QString formula;
};

// What a reader could not read of a workbook: a cell (column and row from
// 1), or a part of the workbook (column and row 0), and why.
struct XlsxFault {
    int32_t col = 0, row = 0;
    QString why;
};

// A sheet of a workbook, in its order.
struct XlsxSheet {
    QString name;
    bool hidden = false; // "hidden" or "veryHidden"
};

// A workbook opened once for reading: its file opened through the path rule
// (a named pipe, a device or a folder refused without waiting) and read
// whole, up to a bound, then every part taken from those bytes, so that the
// file named is the file read whatever happens at its path meanwhile.
//
// A workbook its format does not allow is refused whole, naming why: a part
// that declares a document type (a DTD, its entities: none is ever
// expanded nor fetched), a text or attribute holding an "&" that starts no
// predefined entity nor character reference (an entity of its own,
// "&ext;"), a sheet whose rows are not in rising order (two rows of one
// number, a row before the one above it), a row whose cells are not in
// rising columns or lie in another row, a sheet of two cell tables.
class XlsxBook {
public:
    XlsxBook();
    ~XlsxBook();
    XlsxBook(const XlsxBook&) = delete;
    XlsxBook& operator=(const XlsxBook&) = delete;

    // The most bytes a workbook file may hold.
    static constexpr qint64 kMaxFileSize = qint64(256) << 20;

    // Opens the workbook `fileName`; false with the reason when it cannot
    // be read (no regular file, too large, no zip, an unsafe entry name).
    bool open(const QString& fileName, QString* error);
    // What open found was an old binary workbook (compound file), which is
    // recognised but not read.
    bool binary() const;
    // The workbook holds xl/workbook.xml.
    bool hasWorkbookPart() const;
    // Its sheets, in order.
    bool sheets(std::vector<XlsxSheet>& out, QString* error);
    // As SpreadXlsx::readCells, from this workbook.
    bool readCells(int index, std::vector<XlsxCell>& cells, QString* error, std::vector<XlsxFault>* faults = nullptr);
    // The last sheets or readCells failed because the workbook's format
    // does not allow what it holds (not because a part cannot be read).
    bool refused() const;

private:
    struct Parts;
    std::unique_ptr<Parts> d;
};

class SpreadXlsx {
public:
    // Writes the cells holding data (and a first row of column headings when
    // any column has one) to one sheet of a new workbook.
    static bool write(const SpreadSheet& s, const QString& fileName, const QString& sheetName, QString* error);
    // The same for several grids, one sheet of the workbook each (their
    // spans merged), named by `names` in order.
    static bool writeBook(const std::vector<const SpreadSheet*>& sheets, const QStringList& names,
                          const QString& fileName, QString* error);
    // True for a readable workbook (a zip holding xl/workbook.xml).
    static bool isWorkbook(const QString& fileName);
    // True for an old binary workbook (compound file), which is recognised but not read.
    static bool isBinaryWorkbook(const QString& fileName);
    static bool sheetNames(const QString& fileName, QStringList& names, QString* error);
    static bool sheets(const QString& fileName, std::vector<XlsxSheet>& sheets, QString* error);
    // Loads sheet `index` (0-based) of a workbook into the active sheet of the grid,
    // replacing its contents. A failure leaves the grid unchanged.
    static bool readSheet(SpreadSheet& s, const QString& fileName, int index, QString* error);
    // The cells of sheet `index` (0-based) that hold a value or a formula, as
    // they are stored, in the order of the file: memory follows the cells the
    // sheet has, not the references it names. A cell reference outside a
    // workbook's grid refuses the sheet. A cell whose value cannot be read (a
    // shared text the workbook lacks, a number or a Boolean that is none) is
    // left out and named in `faults`, as is a shared-text table that cannot
    // be read. A workbook its format does not allow is refused (XlsxBook).
    static bool readCells(const QString& fileName, int index, std::vector<XlsxCell>& cells, QString* error,
                          std::vector<XlsxFault>* faults = nullptr);
    // "XFD1048576" for column 16384, row 1048576.
    static QString cellName(int32_t col, int32_t row);
    // Whether a zip entry name may be read (no absolute path, no drive, no "..").
    static bool safeEntryName(const QString& name);

private:
    static bool readSheetInto(SpreadSheet& s, const QString& fileName, int index, QString* error);
};

} // namespace platform::spread

#pragma once
// Spreadsheet workbooks (.xlsx): written with libxlsxwriter, read with libzip
// and pugixml. Every entry name of a workbook is checked before anything is
// read: a workbook holding an absolute path or a ".." part is refused.
#include "platform/spread/spread_sheet.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace platform::spread {

// One cell of a workbook's sheet as it is stored: its kind (a number is
// stored in the C notation, "9.4"), its text or value, its formula.
struct XlsxCell {
    enum Kind { Text, Number, Boolean };
    int32_t col = 0, row = 0;
    Kind kind = Text;
    QString text;
    QString formula;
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
    // Loads sheet `index` (0-based) of a workbook into the active sheet of the grid,
    // replacing its contents. A failure leaves the grid unchanged.
    static bool readSheet(SpreadSheet& s, const QString& fileName, int index, QString* error);
    // The cells of sheet `index` (0-based) as they are stored, in file order.
    static bool readCells(const QString& fileName, int index, std::vector<XlsxCell>& cells, QString* error);
    // Whether a zip entry name may be read (no absolute path, no drive, no "..").
    static bool safeEntryName(const QString& name);

private:
    static bool readSheetInto(SpreadSheet& s, const QString& fileName, int index, QString* error);
};

} // namespace platform::spread

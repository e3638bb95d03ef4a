#pragma once
// Whole-grid files and exchange formats of the grid library: its own grid
// file and memory buffer, tab-separated and delimited text, HTML and XML
// exports. Spreadsheet workbooks are in spread_xlsx.h.
#include "platform/spread/spread_sheet.h"

#include <QByteArray>
#include <QString>

namespace platform::spread {

// Flags of the delimited text exports.
enum : int32_t {
    SS_TEXT_APPEND = 1,      // append to an existing file
    SS_TEXT_UNFORMATTED = 2, // values instead of the shown texts
    SS_TEXT_COLHEADERS = 4,  // a first line with the column headings
    SS_TEXT_ROWHEADERS = 8,  // a first field with the row heading
};
// Flags of the delimited text import.
enum : int32_t {
    SS_LOADTEXT_COLHEADERS = 4, // the first line holds the column headings
};

class SpreadFiles {
public:
    // The grid as a block of bytes; dataOnly keeps only the cell contents.
    static QByteArray saveToBuffer(const SpreadSheet& s, bool dataOnly);
    // A block of cells (with the settings of its columns and rows on request).
    static QByteArray saveBlockToBuffer(const SpreadSheet& s, int32_t col, int32_t row, int32_t col2, int32_t row2,
                                        bool dataOnly, bool saveColInfo, bool saveRowInfo);
    // Reads a buffer of either kind; a damaged buffer changes nothing and answers false.
    static bool loadFromBuffer(SpreadSheet& s, const QByteArray& buffer);

    static bool saveToFile(const SpreadSheet& s, const QString& fileName, bool dataOnly);
    static bool loadFromFile(SpreadSheet& s, const QString& fileName);

    // Tab-separated text of the cells holding data (UTF-8).
    static bool saveTabFile(const SpreadSheet& s, const QString& fileName);
    static bool loadTabFile(SpreadSheet& s, const QString& fileName);

    // Delimited text: cellDelim encloses each text, colDelim separates cells,
    // rowDelim ends each row. unicode: UTF-16 with a byte-order mark, else
    // the Windows-1252 code page.
    static bool exportRangeToText(const SpreadSheet& s, int32_t col, int32_t row, int32_t col2, int32_t row2,
                                  const QString& fileName, const QString& cellDelim, const QString& colDelim,
                                  const QString& rowDelim, int32_t flags, const QString& logFile, bool unicode);
    static bool loadTextFile(SpreadSheet& s, const QString& fileName, const QString& cellDelim, const QString& colDelim,
                             const QString& rowDelim, int32_t flags, const QString& logFile);
    // The rows of a delimited text (shared with the tests).
    static QList<QStringList> parseDelimited(const QString& text, const QString& cellDelim, const QString& colDelim,
                                             const QString& rowDelim);

    static QString rangeToHtml(const SpreadSheet& s, int32_t col, int32_t row, int32_t col2, int32_t row2);
    static bool exportRangeToHtml(const SpreadSheet& s, int32_t col, int32_t row, int32_t col2, int32_t row2,
                                  const QString& fileName, bool append, const QString& logFile);

    // XML: root element, one collection element per row, one element per
    // column named after its heading (or "Col<n>").
    static QByteArray rangeToXml(const SpreadSheet& s, int32_t col, int32_t row, int32_t col2, int32_t row2,
                                 const QString& root, const QString& collection, int32_t flags);
    static bool exportRangeToXml(const SpreadSheet& s, int32_t col, int32_t row, int32_t col2, int32_t row2,
                                 const QString& fileName, const QString& root, const QString& collection, int32_t flags,
                                 const QString& logFile);

    // The block of a grid that holds data: (1, 1) to the last column and row with data.
    static void dataBlock(const SpreadSheet& s, int32_t& col2, int32_t& row2);
    // Appends a dated line to a log file (nothing when the name is empty).
    static void log(const QString& logFile, const QString& text);
    // Reads a text file whatever its encoding (BOM, UTF-8, else Windows-1252).
    static bool readText(const QString& fileName, QString& text);

private:
    static bool readTabFile(SpreadSheet& s, const QString& fileName);
    static bool readTextFile(SpreadSheet& s, const QString& fileName, const QString& cellDelim, const QString& colDelim,
                             const QString& rowDelim, int32_t flags, const QString& logFile);
};

} // namespace platform::spread

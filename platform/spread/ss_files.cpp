/*
 * Passes a grid handle and the caller's arguments on to SpreadFiles, for grid files, text, HTML
 * and XML, and to SpreadXlsx, for workbooks. Whole-grid exports go through their range
 * counterparts, so both share one path. Importing from a workbook can take two steps:
 * SSGetExcelSheetList records the file name under a small handle in a process-wide map, then
 * SSImportExcelSheet looks that handle up and reads one sheet into a grid. SSOpenExcel2007File
 * does without the map and reads straight from a file name.
 */
#include "platform/spread/ss_files.h"

#include "platform/spread/spread_files.h"
#include "platform/spread/spread_xlsx.h"
#include "platform/spread/ss_api.h"

#include <map>

namespace platform::spread {

namespace {

// Maps a workbook handle to a file name and keeps no parsed content, so an import goes back to the
// file by that name. The map is a function-local static, built at the first call and shared by all
// grids.
std::map<int16_t, QString>& openWorkbooks()
{
    static std::map<int16_t, QString> books;
    return books;
}

} // namespace

// The && stops before *h when the handle is null, so the result is false without a dereference;
// the other one-line wrappers rely on the same order.
bool SSLoadFromBuffer(HSS h, const QByteArray& buffer) { return h && SpreadFiles::loadFromBuffer(*h, buffer); }
QByteArray SSSaveToBuffer(HSS h, bool dataOnly) { return h ? SpreadFiles::saveToBuffer(*h, dataOnly) : QByteArray(); }

QByteArray SSSaveBlockToBufferExt(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, bool dataOnly,
                                  bool saveColInfo, bool saveRowInfo)
{
    return h ? SpreadFiles::saveBlockToBuffer(*h, col, row, col2, row2, dataOnly, saveColInfo, saveRowInfo)
             : QByteArray();
}

bool SSLoadFromFile(HSS h, const QString& fileName) { return h && SpreadFiles::loadFromFile(*h, fileName); }
bool SSSaveToFile(HSS h, const QString& fileName, bool dataOnly)
{
    return h && SpreadFiles::saveToFile(*h, fileName, dataOnly);
}
bool SSLoadTabFile(HSS h, const QString& fileName) { return h && SpreadFiles::loadTabFile(*h, fileName); }
bool SSSaveTabFile(HSS h, const QString& fileName) { return h && SpreadFiles::saveTabFile(*h, fileName); }

bool SSExportToHTML(HSS h, const QString& fileName, bool append, const QString& logFile)
{
    // Four bounds of -1 name no particular block; SSExportRangeToHTML hands them on unchanged and
    // makes the null check.
    return SSExportRangeToHTML(h, -1, -1, -1, -1, fileName, append, logFile);
}

bool SSExportRangeToHTML(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& fileName,
                         bool append, const QString& logFile)
{
    return h && SpreadFiles::exportRangeToHtml(*h, col, row, col2, row2, fileName, append, logFile);
}

bool SSExportToXML(HSS h, const QString& fileName, const QString& root, const QString& collection, int32_t flags,
                   const QString& logFile)
{
    return SSExportRangeToXML(h, -1, -1, -1, -1, fileName, root, collection, flags, logFile);
}

bool SSExportRangeToXML(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& fileName,
                        const QString& root, const QString& collection, int32_t flags, const QString& logFile)
{
    return h && SpreadFiles::exportRangeToXml(*h, col, row, col2, row2, fileName, root, collection, flags, logFile);
}

bool SSExportToXMLBuffer(HSS h, const QString& root, const QString& collection, QByteArray& buffer, int32_t flags,
                         const QString& logFile)
{
    return SSExportRangeToXMLBuffer(h, -1, -1, -1, -1, root, collection, buffer, flags, logFile);
}

// Leaves buffer as it was when the grid is null, otherwise replaces its content. A true result
// says that there was a grid, not that the XML holds any cells.
bool SSExportRangeToXMLBuffer(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& root,
                              const QString& collection, QByteArray& buffer, int32_t flags, const QString&)
{
    if (!h)
        return false;
    buffer = SpreadFiles::rangeToXml(*h, col, row, col2, row2, root, collection, flags);
    return true;
}

// Accepts old binary workbooks too, so true here does not promise that SSGetExcelSheetList can
// open the file; SSIsExcel2007File tests for the readable kind alone.
bool SSIsExcelFile(const QString& fileName)
{
    return SpreadXlsx::isWorkbook(fileName) || SpreadXlsx::isBinaryWorkbook(fileName);
}

int16_t SSIsExcel2007File(const QString& fileName) { return SpreadXlsx::isWorkbook(fileName) ? 1 : 0; }

// Sets list, count and workbookHandle after the names have been read; on failure they keep the
// caller's values and the reason goes to logFile.
bool SSGetExcelSheetList(const QString& fileName, QByteArray& list, int16_t& count, const QString& logFile,
                         int16_t& workbookHandle)
{
    QStringList names;
    QString error;
    if (!SpreadXlsx::sheetNames(fileName, names, &error)) {
        if (SpreadXlsx::isBinaryWorkbook(fileName))
            error = QStringLiteral("%1: old binary workbooks cannot be read; save it as .xlsx").arg(fileName);
        SpreadFiles::log(logFile, error);
        return false;
    }
    auto& books = openWorkbooks();
    int16_t handle = 1;
    // Takes the lowest number not in use, from 1 up: with 1, 2 and 4 in the map the new handle is
    // 3.
    while (books.count(handle))
        ++handle;
    if (books.size() >= 64)
        books.erase(books.begin()); // the oldest handle goes
    books[handle] = fileName;
    workbookHandle = handle;
    list.clear();
    // The + 1 takes in the null that utf16() puts after the text, and * 2 turns UTF-16 units into
    // bytes. The names A and BC give 4 and 6 bytes, and the closing null makes 12 in all.
    for (const QString& n : names)
        list.append(reinterpret_cast<const char*>(n.utf16()), (n.size() + 1) * 2);
    list.append(2, '\0');
    // Capped so that the cast cannot wrap to a negative count; list still holds every name.
    count = int16_t(std::min<qsizetype>(names.size(), 32767));
    return true;
}

bool SSImportExcelSheet(HSS h, int16_t workbookHandle, int16_t sheetIndex, const QString& sheetName)
{
    if (!h)
        return false;
    auto& books = openWorkbooks();
    auto it = books.find(workbookHandle);
    if (it == books.end())
        return false;
    int index = sheetIndex;
    // The name matters when the index is negative; an index of 0 or more wins over it. indexOf
    // gives a zero-based position, or -1 for an unknown name, which readSheet then receives as it
    // is.
    if (index < 0 && !sheetName.isEmpty()) {
        QStringList names;
        if (SpreadXlsx::sheetNames(it->second, names, nullptr))
            index = int(names.indexOf(sheetName));
    }
    return SpreadXlsx::readSheet(*h, it->second, index, nullptr);
}

bool SSExportToExcel(HSS h, const QString& fileName, const QString& sheetName, const QString& logFile)
{
    QString error;
    const bool ok = h && SpreadXlsx::write(*h, fileName, sheetName, &error);
    if (!ok)
        SpreadFiles::log(logFile, error);
    return ok;
}

bool SSSaveExcel2007File(HSS h, const QString& fileName, const QString& password, int16_t, const QString& logFile)
{
    // The workbook writer has no encryption: a file the caller believes
    // protected is not written unprotected.
    if (!password.isEmpty()) {
        SpreadFiles::log(logFile, QStringLiteral("%1: workbooks cannot be protected by a password here; "
                                                 "the workbook was not written")
                                      .arg(fileName));
        return false;
    }
    // The handle is tested here as well, because h->activeSheet() is evaluated before
    // SSExportToExcel can make its own null check.
    return SSExportToExcel(h, fileName, h ? SSGetSheetName(h, int16_t(h->activeSheet())) : QString(), logFile);
}

bool SSOpenExcel2007File(HSS h, const QString& fileName, const QString&, int16_t sheet, int16_t excelSheet,
                         const QString& logFile)
{
    if (!h)
        return false;
    const int before = h->activeSheet();
    // readSheet is given no target sheet, so the target has to be made active first. A sheet of 0
    // or less keeps the active one.
    if (sheet > 0 && !h->setActiveSheet(sheet))
        return false;
    QString error;
    const bool ok = SpreadXlsx::readSheet(*h, fileName, excelSheet, &error);
    if (!ok)
        SpreadFiles::log(logFile, error);
    // Runs after a failed read too: with sheet 1 active and sheet 3 asked for, 3 is the target and
    // 1 is made active again.
    if (sheet > 0)
        h->setActiveSheet(before);
    return ok;
}

bool SSLoadTextFile(HSS h, const QString& fileName, const QString& cellDelim, const QString& colDelim,
                    const QString& rowDelim, int32_t flags, const QString& logFile)
{
    return h && SpreadFiles::loadTextFile(*h, fileName, cellDelim, colDelim, rowDelim, flags, logFile);
}

bool SSExportToTextFile(HSS h, const QString& fileName, const QString& cellDelim, const QString& colDelim,
                        const QString& rowDelim, int32_t flags, const QString& logFile)
{
    return SSExportRangeToTextFile(h, -1, -1, -1, -1, fileName, cellDelim, colDelim, rowDelim, flags, logFile);
}

bool SSExportToTextFileU(HSS h, const QString& fileName, const QString& cellDelim, const QString& colDelim,
                         const QString& rowDelim, int32_t flags, const QString& logFile)
{
    return SSExportRangeToTextFileU(h, -1, -1, -1, -1, fileName, cellDelim, colDelim, rowDelim, flags, logFile);
}

// Differs from SSExportRangeToTextFileU in the final argument alone, false here and true there.
bool SSExportRangeToTextFile(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& fileName,
                             const QString& cellDelim, const QString& colDelim, const QString& rowDelim, int32_t flags,
                             const QString& logFile)
{
    return h && SpreadFiles::exportRangeToText(*h, col, row, col2, row2, fileName, cellDelim, colDelim, rowDelim, flags,
                                               logFile, false);
}

bool SSExportRangeToTextFileU(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& fileName,
                              const QString& cellDelim, const QString& colDelim, const QString& rowDelim, int32_t flags,
                              const QString& logFile)
{
    return h && SpreadFiles::exportRangeToText(*h, col, row, col2, row2, fileName, cellDelim, colDelim, rowDelim, flags,
                                               logFile, true);
}

} // namespace platform::spread

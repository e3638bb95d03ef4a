#pragma once
// The grid library's file functions (grid files and buffers, tab-separated
// and delimited text, HTML, XML, spreadsheet workbooks), each taking the grid first.
#include "platform/spread/spread_sheet.h"

#include <QByteArray>
#include <QString>

namespace platform::spread {

bool SSLoadFromBuffer(HSS h, const QByteArray& buffer);
QByteArray SSSaveToBuffer(HSS h, bool dataOnly);
QByteArray SSSaveBlockToBufferExt(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, bool dataOnly,
                                  bool saveColInfo, bool saveRowInfo);
bool SSLoadFromFile(HSS h, const QString& fileName);
bool SSSaveToFile(HSS h, const QString& fileName, bool dataOnly);
bool SSLoadTabFile(HSS h, const QString& fileName);
bool SSSaveTabFile(HSS h, const QString& fileName);
bool SSExportToHTML(HSS h, const QString& fileName, bool append, const QString& logFile);
bool SSExportRangeToHTML(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& fileName,
                         bool append, const QString& logFile);
bool SSExportToXML(HSS h, const QString& fileName, const QString& root, const QString& collection, int32_t flags,
                   const QString& logFile);
bool SSExportRangeToXML(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& fileName,
                        const QString& root, const QString& collection, int32_t flags, const QString& logFile);
bool SSExportToXMLBuffer(HSS h, const QString& root, const QString& collection, QByteArray& buffer, int32_t flags,
                         const QString& logFile);
bool SSExportRangeToXMLBuffer(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& root,
                              const QString& collection, QByteArray& buffer, int32_t flags, const QString& logFile);
// No grid needed. Old binary workbooks are recognised but cannot be read.
bool SSIsExcelFile(const QString& fileName);
// 1 for a readable workbook, 0 otherwise.
int16_t SSIsExcel2007File(const QString& fileName);
// Opens a workbook: the sheet names as consecutive null-terminated UTF-16
// texts followed by an extra null, their count, and a handle for
// SSImportExcelSheet (kept until the grid library ends; at most 64 open).
bool SSGetExcelSheetList(const QString& fileName, QByteArray& list, int16_t& count, const QString& logFile,
                         int16_t& workbookHandle);
bool SSImportExcelSheet(HSS h, int16_t workbookHandle, int16_t sheetIndex, const QString& sheetName);
bool SSExportToExcel(HSS h, const QString& fileName, const QString& sheetName, const QString& logFile);
// A password is refused (false, a line in the log, no file written): the writer has no encryption.
bool SSSaveExcel2007File(HSS h, const QString& fileName, const QString& password, int16_t flags,
                         const QString& logFile);
bool SSOpenExcel2007File(HSS h, const QString& fileName, const QString& password, int16_t sheet, int16_t excelSheet,
                         const QString& logFile);
bool SSLoadTextFile(HSS h, const QString& fileName, const QString& cellDelim, const QString& colDelim,
                    const QString& rowDelim, int32_t flags, const QString& logFile);
bool SSExportToTextFile(HSS h, const QString& fileName, const QString& cellDelim, const QString& colDelim,
                        const QString& rowDelim, int32_t flags, const QString& logFile);
bool SSExportToTextFileU(HSS h, const QString& fileName, const QString& cellDelim, const QString& colDelim,
                         const QString& rowDelim, int32_t flags, const QString& logFile);
bool SSExportRangeToTextFile(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& fileName,
                             const QString& cellDelim, const QString& colDelim, const QString& rowDelim, int32_t flags,
                             const QString& logFile);
bool SSExportRangeToTextFileU(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& fileName,
                              const QString& cellDelim, const QString& colDelim, const QString& rowDelim, int32_t flags,
                              const QString& logFile);

} // namespace platform::spread

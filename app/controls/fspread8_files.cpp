// Grid files and exchange formats: thin calls into the grid library.
#include "controls/fspread8.h"

#include "platform/spread/ss_files.h"

namespace fer {

using namespace platform::spread;

// The library's answer is handed back as it is. A false raises no exception and shows no message
// here, so the caller has to test it.
bool TCustomFSpread8::LoadFromBuffer(const QByteArray& buffer) { return SSLoadFromBuffer(Handle(), buffer); }

// bufferLen is output only: a value passed in is not read, and it is overwritten with the size of
// the returned array. There is no separate status, so an empty result shows up only as a length of
// 0.
QByteArray TCustomFSpread8::SaveToBuffer(int32_t& bufferLen, bool dataOnly)
{
    const QByteArray b = SSSaveToBuffer(Handle(), dataOnly);
    bufferLen = int32_t(b.size());
    return b;
}

// Works like SaveToBuffer for the cells from col, row to col2, row2. The bounds go to the library
// unchecked and unordered, and buffLen again just repeats the size of the returned array.
QByteArray TCustomFSpread8::SaveBlockToBufferExt(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t& buffLen,
                                                 bool dataOnly, bool saveColInfo, bool saveRowInfo)
{
    const QByteArray b = SSSaveBlockToBufferExt(Handle(), col, row, col2, row2, dataOnly, saveColInfo, saveRowInfo);
    buffLen = int32_t(b.size());
    return b;
}

bool TCustomFSpread8::LoadFromFile(const QString& fileName) { return SSLoadFromFile(Handle(), fileName); }
bool TCustomFSpread8::SaveToFile(const QString& fileName, bool dataOnly)
{
    return SSSaveToFile(Handle(), fileName, dataOnly);
}
bool TCustomFSpread8::LoadTabFile(const QString& fileName) { return SSLoadTabFile(Handle(), fileName); }
bool TCustomFSpread8::SaveTabFile(const QString& fileName) { return SSSaveTabFile(Handle(), fileName); }

bool TCustomFSpread8::SaveToHTML(const QString& fileName, bool appendFlag, const QString& logFile)
{
    return SSExportToHTML(Handle(), fileName, appendFlag, logFile);
}

bool TCustomFSpread8::SaveRangeToHTML(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& fileName,
                                      bool appendFlag, const QString& logFile)
{
    return SSExportRangeToHTML(Handle(), col, row, col2, row2, fileName, appendFlag, logFile);
}

bool TCustomFSpread8::SaveToXML(const QString& fileName, const QString& root, const QString& collection, int32_t flags,
                                const QString& logFile)
{
    return SSExportToXML(Handle(), fileName, root, collection, flags, logFile);
}

bool TCustomFSpread8::SaveRangeToXML(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& fileName,
                                     const QString& root, const QString& collection, int32_t flags,
                                     const QString& logFile)
{
    return SSExportRangeToXML(Handle(), col, row, col2, row2, fileName, root, collection, flags, logFile);
}

// The XML is delivered through the buffer reference, while the return value only tells whether the
// export succeeded. This differs from SaveToBuffer, which returns the bytes themselves.
bool TCustomFSpread8::SaveToXMLBuffer(const QString& root, const QString& collection, QByteArray& buffer, int32_t flags,
                                      const QString& logFile)
{
    return SSExportToXMLBuffer(Handle(), root, collection, buffer, flags, logFile);
}

bool TCustomFSpread8::SaveRangeToXMLBuffer(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& root,
                                           const QString& collection, QByteArray& buffer, int32_t flags,
                                           const QString& logFile)
{
    return SSExportRangeToXMLBuffer(Handle(), col, row, col2, row2, root, collection, buffer, flags, logFile);
}

// Needs no grid: the test takes the file name alone, without Handle().
bool TCustomFSpread8::IsExcelFile(const QString& fileName) { return SSIsExcelFile(fileName); }

// Splits a block of UTF-16 names, each closed by a null, into at most count entries. With "A",
// null, "B", null, null, the first pass takes units 0 to 1 and the second 2 to 3. The third finds
// a null at once at unit 4 and stops, giving two names.
std::unique_ptr<QStringList> TCustomFSpread8::SheetNamesFromBlock(const QByteArray& block, int16_t count)
{
    if (block.isEmpty() || count <= 0)
        return nullptr;
    auto list = std::make_unique<QStringList>();
    const auto* p = reinterpret_cast<const char16_t*>(block.constData());
    // Counts 16-bit units, so an odd last byte is ignored. A block of a single byte gives n = 0
    // and an empty list, not a null pointer.
    const qsizetype n = block.size() / 2;
    qsizetype i = 0;
    while (i < n && list->size() < count) {
        qsizetype j = i;
        // The search is bounded by n as well as by the null, so a last name without a terminator
        // is taken up to the end of the block.
        while (j < n && p[j] != 0)
            ++j;
        // An empty name ends the list only once something is in it; an empty first name is kept as
        // an entry.
        if (j == i && !list->isEmpty())
            break; // the double null ends the list
        list->append(QString::fromUtf16(p + i, j - i));
        i = j + 1;
    }
    return list;
}

// Null covers a file that is not Excel, a failed library call, an empty block or count, and an
// exception while the names are split. On success workbookHandle is what LoadExcelSheet needs to
// import one of the listed sheets.
std::unique_ptr<QStringList> TCustomFSpread8::GetExcelSheetList(const QString& fileName, int16_t& workbookHandle,
                                                                const QString& logFile)
{
    if (!SSIsExcelFile(fileName))
        return nullptr;
    QByteArray block;
    int16_t count = 0;
    if (!SSGetExcelSheetList(fileName, block, count, logFile, workbookHandle))
        return nullptr;
    try {
        return SheetNamesFromBlock(block, count);
    } catch (...) {
        return nullptr;
    }
}

bool TCustomFSpread8::LoadExcelSheet(int16_t workbookHandle, int16_t sheetIndex, const QString& sheetName)
{
    return SSImportExcelSheet(Handle(), workbookHandle, sheetIndex, sheetName);
}

bool TCustomFSpread8::SaveToExcel(const QString& fileName, const QString& sheetName, const QString& logFile)
{
    return SSExportToExcel(Handle(), fileName, sheetName, logFile);
}

// Passes on the library's number, not a bool as IsExcelFile does, so callers must not reduce it to
// true or false without knowing its values.
int16_t TCustomFSpread8::IsExcel2007File(const QString& fileName) { return SSIsExcel2007File(fileName); }

bool TCustomFSpread8::SaveExcel2007File(const QString& fileName, const QString& password, int16_t flags,
                                        const QString& logFile)
{
    return SSSaveExcel2007File(Handle(), fileName, password, flags, logFile);
}

bool TCustomFSpread8::OpenExcel2007File(const QString& fileName, const QString& password, int16_t sheet,
                                        int16_t excelSheet, const QString& logFile)
{
    return SSOpenExcel2007File(Handle(), fileName, password, sheet, excelSheet, logFile);
}

bool TCustomFSpread8::LoadTextFile(const QString& fileName, const QString& cellDelim, const QString& colDelim,
                                   const QString& rowDelim, int32_t flags, const QString& logFile)
{
    return SSLoadTextFile(Handle(), fileName, cellDelim, colDelim, rowDelim, flags, logFile);
}

// flags comes first here but goes to the library after rowDelim. LoadTextFile takes it after the
// delimiters, so the two argument lists cannot be swapped for one another.
bool TCustomFSpread8::SaveToTextFile(int32_t flags, const QString& fileName, const QString& cellDelim,
                                     const QString& colDelim, const QString& rowDelim, const QString& logFile)
{
    return SSExportToTextFile(Handle(), fileName, cellDelim, colDelim, rowDelim, flags, logFile);
}

bool TCustomFSpread8::SaveToTextFileU(int32_t flags, const QString& fileName, const QString& cellDelim,
                                      const QString& colDelim, const QString& rowDelim, const QString& logFile)
{
    return SSExportToTextFileU(Handle(), fileName, cellDelim, colDelim, rowDelim, flags, logFile);
}

bool TCustomFSpread8::SaveRangeToTextFile(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t flags,
                                          const QString& fileName, const QString& cellDelim, const QString& colDelim,
                                          const QString& rowDelim, const QString& logFile)
{
    return SSExportRangeToTextFile(Handle(), col, row, col2, row2, fileName, cellDelim, colDelim, rowDelim, flags,
                                   logFile);
}

bool TCustomFSpread8::SaveRangeToTextFileU(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t flags,
                                           const QString& fileName, const QString& cellDelim, const QString& colDelim,
                                           const QString& rowDelim, const QString& logFile)
{
    return SSExportRangeToTextFileU(Handle(), col, row, col2, row2, fileName, cellDelim, colDelim, rowDelim, flags,
                                    logFile);
}

// Imports the named sheet, or the first one if the name is not found. GetExcelSheetList must run
// first, because it supplies both the workbook handle and the names.
bool TCustomFSpread8::OpenExcelFile(const QString& fileName, const QString& sheetName, const QString& logName)
{
    int16_t handle = 0;
    const auto sheets = GetExcelSheetList(fileName, handle, logName);
    // Both tests are needed: the list can be null, and it can also exist without entries, in which
    // case at(0) below would be out of range.
    if (!sheets || sheets->isEmpty())
        return false;
    // The comparison is case-sensitive and takes the first of equal names. The cast loses nothing,
    // since the list never holds more than an int16_t count of names.
    int16_t index = int16_t(sheets->indexOf(sheetName));
    if (index < 0)
        index = 0;
    // The name is read back from the list, so after the fallback to index 0 it still matches the
    // sheet being loaded and not the name asked for.
    return LoadExcelSheet(handle, index, sheets->at(index));
}

} // namespace fer

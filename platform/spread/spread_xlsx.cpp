#include "platform/spread/spread_xlsx.h"

#include "platform/spread/read_guard.h"
#include "platform/spread/xlsx_text.h"

#include "platform/files/durable_file.h"
#include "platform/files/path_kind.h"

#include <QFile>
#include <QRegularExpression>
#include <xlsxwriter.h>

#include <algorithm>
#include <clocale>
#include <locale.h>
#include <map>

namespace platform::spread {

namespace {

QString sheetNameFor(const QString& name)
{
    QString n = name;
    n.replace(QRegularExpression(QStringLiteral("[\\[\\]:*?/\\\\]")), QStringLiteral("_"));
    n = n.left(31);
    if (n.trimmed().isEmpty())
        n = QStringLiteral("Sheet1");
    return n;
}

} // namespace

bool SpreadXlsx::safeEntryName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.startsWith(u'\\'))
        return false;
    if (name.size() >= 2 && name.at(1) == u':')
        return false;
    const QStringList parts = QString(name).replace(u'\\', u'/').split(u'/');
    return !parts.contains(QStringLiteral(".."));
}

namespace {

// The number formats of a workbook by their text, made once each.
class TNumberFormats {
public:
    explicit TNumberFormats(lxw_workbook* wb) : FBook(wb) {}
    // The format of a number cell of that type: its decimals and its unit
    // ("0.00\" kA\""); none for a cell shown as it is.
    lxw_format* Of(const TSS_CellType& t)
    {
        if (t.Typ != SS_TYPE_FLOAT || (t.Float.Right <= 0 && t.Float.Unit.isEmpty()))
            return nullptr;
        QString text = QStringLiteral("0");
        if (t.Float.Right > 0)
            text += QLatin1Char('.') + QString(std::min<int>(t.Float.Right, 15), QLatin1Char('0'));
        if (!t.Float.Unit.isEmpty())
            text += QStringLiteral("\" ") + QString(t.Float.Unit).remove(QLatin1Char('"')) + QLatin1Char('"');
        const auto it = FFormats.find(text);
        if (it != FFormats.end())
            return it->second;
        lxw_format* f = workbook_add_format(FBook);
        if (f)
            format_set_num_format(f, text.toUtf8().constData());
        FFormats.emplace(text, f);
        return f;
    }

private:
    lxw_workbook* FBook;
    std::map<QString, lxw_format*> FFormats;
};

// A cell's text as the workbook stores it (its control characters and a
// NUL as escapes, which a C string could not carry), in UTF-8.
QByteArray stored(const QString& text) { return WorkbookStringEncoded(text).toUtf8(); }

// The cells holding data of the active sheet of `s` (a first row of column
// headings when any column has one), and its spans as merged ranges. A cell
// of a number type holding a number is written as a number, shown with its
// type's decimals and unit.
void writeWorksheet(lxw_workbook* wb, const SpreadSheet& s, const QString& sheetName, TNumberFormats& formats)
{
    const QByteArray sheet = sheetNameFor(sheetName).toUtf8();
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.constData());
    if (!ws)
        return;
    int32_t cols = 0, rows = 0;
    s.dataCount(cols, rows);
    bool headings = false;
    for (int32_t c = 1; c <= s.maxCols(); ++c)
        if (!s.data(c, SS_HEADER).isEmpty()) {
            headings = true;
            cols = std::max(cols, c);
        }
    lxw_row_t out = 0;
    if (headings) {
        for (int32_t c = 1; c <= cols; ++c)
            worksheet_write_string(ws, 0, lxw_col_t(c - 1), stored(s.data(c, SS_HEADER)).constData(), nullptr);
        out = 1;
    }
    const lxw_row_t first = out;
    for (int32_t r = 1; r <= rows && r <= 1048575; ++r, ++out)
        for (int32_t c = 1; c <= cols && c <= 16384; ++c) {
            if (const QString f = s.formula(c, r); !f.isEmpty()) {
                // A formula goes as it is (its value is computed again where it is read).
                const QByteArray formula = (f.startsWith(QLatin1Char('=')) ? f : QLatin1Char('=') + f).toUtf8();
                // With the value it holds, for a reader that does not compute it.
                bool known = false;
                const double v = s.value(c, r).toDouble(&known);
                if (known)
                    worksheet_write_formula_num(ws, out, lxw_col_t(c - 1), formula.constData(), nullptr, v);
                else
                    worksheet_write_formula(ws, out, lxw_col_t(c - 1), formula.constData(), nullptr);
                continue;
            }
            if (!s.hasData(c, r))
                continue;
            const TSS_CellType t = s.cellType(c, r);
            bool ok = false;
            const double v = s.value(c, r).toDouble(&ok);
            if ((t.Typ == SS_TYPE_FLOAT || t.Typ == SS_TYPE_INTEGER) && ok)
                worksheet_write_number(ws, out, lxw_col_t(c - 1), v, formats.Of(t));
            else
                worksheet_write_string(ws, out, lxw_col_t(c - 1), stored(s.data(c, r)).constData(), nullptr);
        }
    for (const CellSpan& span : s.sheet().spans) {
        if (span.col < 1 || span.row < 1 || (span.numCols <= 1 && span.numRows <= 1))
            continue;
        const lxw_row_t r1 = first + lxw_row_t(span.row - 1), r2 = r1 + lxw_row_t(span.numRows - 1);
        const lxw_col_t c1 = lxw_col_t(span.col - 1), c2 = c1 + lxw_col_t(span.numCols - 1);
        worksheet_merge_range(ws, r1, c1, r2, c2, stored(s.data(span.col, span.row)).constData(), nullptr);
    }
}

} // namespace

bool SpreadXlsx::write(const SpreadSheet& s, const QString& fileName, const QString& sheetName, QString* error)
{
    return writeBook({&s}, {sheetName}, fileName, error);
}

namespace {

// The C rules for numbers on this thread while it lives: the workbook's
// writer prints its numbers with the thread's locale, and a workbook holds
// "9.4" whatever the user's language ("9,4" reads as no number).
class TCNumbers {
public:
    TCNumbers() : FC(newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr)))
    {
        if (FC)
            FOld = uselocale(FC);
    }
    ~TCNumbers()
    {
        if (FC) {
            uselocale(FOld);
            freelocale(FC);
        }
    }
    TCNumbers(const TCNumbers&) = delete;
    TCNumbers& operator=(const TCNumbers&) = delete;

private:
    locale_t FC;
    locale_t FOld = locale_t(nullptr);
};

} // namespace

bool SpreadXlsx::writeBook(const std::vector<const SpreadSheet*>& sheets, const QStringList& names,
                           const QString& fileName, QString* error)
{
    if (fileName.isEmpty() || sheets.empty())
        return false;
    const TCNumbers numbers;
    // Written beside the target and renamed over it once whole: a failed
    // write leaves the workbook that was there as it was.
    TTempOutput out(fileName);
    const auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("Le classeur %1 ne peut pas être écrit : %2").arg(fileName, why);
        return false;
    };
    if (!out.Open())
        return fail(out.ErrorText());
    // file-open: the private temporary file of a TTempOutput, made exclusively beside the target
    lxw_workbook* wb = workbook_new(QFile::encodeName(out.TempName()).constData());
    if (!wb)
        return fail(QStringLiteral("création impossible"));
    TNumberFormats formats(wb);
    for (size_t i = 0; i < sheets.size(); ++i)
        writeWorksheet(wb, *sheets[i], i < size_t(names.size()) ? names[qsizetype(i)] : QString(), formats);
    const lxw_error e = workbook_close(wb);
    if (e != LXW_NO_ERROR)
        return fail(QString::fromUtf8(lxw_strerror(e)));
    if (!out.Commit())
        return fail(out.ErrorText());
    return true;
}

bool SpreadXlsx::isWorkbook(const QString& fileName)
{
    XlsxBook book;
    return book.open(fileName, nullptr) && book.hasWorkbookPart();
}

bool SpreadXlsx::isBinaryWorkbook(const QString& fileName)
{
    QFile f;
    if (!OpenRegularFile(fileName, f, nullptr))
        return false;
    return f.read(8) == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
}

bool SpreadXlsx::sheetNames(const QString& fileName, QStringList& names, QString* error)
{
    std::vector<XlsxSheet> found;
    if (!sheets(fileName, found, error))
        return false;
    names.clear();
    for (const XlsxSheet& s : found)
        names << s.name;
    return true;
}

bool SpreadXlsx::sheets(const QString& fileName, std::vector<XlsxSheet>& out, QString* error)
{
    out.clear();
    XlsxBook book;
    return book.open(fileName, error) && book.sheets(out, error);
}

bool SpreadXlsx::readSheet(SpreadSheet& s, const QString& fileName, int index, QString* error)
{
    const bool read = readKeepingGridOnFailure(s, [&] { return readSheetInto(s, fileName, index, error); });
    if (!read && error && error->isEmpty())
        *error = QStringLiteral("Le classeur %1 est endommagé : sa feuille %2 ne peut être lue").arg(fileName).arg(index + 1);
    return read;
}

QString SpreadXlsx::cellName(int32_t col, int32_t row)
{
    QString letters;
    for (int32_t c = col; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row);
}

bool SpreadXlsx::readCells(const QString& fileName, int index, std::vector<XlsxCell>& cells, QString* error,
                           std::vector<XlsxFault>* faults)
{
    cells.clear();
    if (faults)
        faults->clear();
    XlsxBook book;
    return book.open(fileName, error) && book.readCells(index, cells, error, faults);
}

bool SpreadXlsx::readSheetInto(SpreadSheet& s, const QString& fileName, int index, QString* error)
{
    std::vector<XlsxCell> values;
    if (!readCells(fileName, index, values, error))
        return false;
    int32_t maxCol = 0, maxRow = 0;
    for (const XlsxCell& v : values) {
        maxCol = std::max(maxCol, v.col);
        maxRow = std::max(maxRow, v.row);
    }
    if (maxCol > s.maxCols())
        s.setMaxCols(maxCol);
    if (maxRow > s.maxRows())
        s.setMaxRows(maxRow);
    s.clearData(-1, -1, -1, -1);
    for (const XlsxCell& v : values) {
        if (!v.text.isEmpty() && !s.setValue(v.col, v.row, v.text))
            s.setData(v.col, v.row, v.text);
        if (!v.formula.isEmpty())
            s.setFormula(v.col, v.row, v.col, v.row, v.formula);
    }
    return true;
}

} // namespace platform::spread

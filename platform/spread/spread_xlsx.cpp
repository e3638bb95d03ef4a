#include "platform/spread/spread_xlsx.h"

#include "platform/spread/read_guard.h"
#include "platform/spread/xlsx_text.h"

#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"

#include <QFile>
#include <QRegularExpression>
#include <pugixml.hpp>
#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <clocale>
#include <locale.h>
#include <map>
#include <memory>
#include <unistd.h>

namespace platform::spread {

namespace {

constexpr zip_uint64_t kMaxEntrySize = 200u * 1024u * 1024u;
// The columns and rows a workbook's sheet can have.
constexpr int32_t kMaxWorkbookCols = 16384;
constexpr int32_t kMaxWorkbookRows = 1048576;

QString sheetNameFor(const QString& name)
{
    QString n = name;
    n.replace(QRegularExpression(QStringLiteral("[\\[\\]:*?/\\\\]")), QStringLiteral("_"));
    n = n.left(31);
    if (n.trimmed().isEmpty())
        n = QStringLiteral("Sheet1");
    return n;
}

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

// Opens a workbook and checks every entry name.
ZipPtr openZip(const QString& fileName, QString* error)
{
    // Opened through the path rule, without waiting, and handed to the
    // archive library: it reads the file that was looked at.
    QString why;
    const int fd = OpenRegularForReading(fileName, &why);
    if (fd < 0) {
        if (error)
            *error = QStringLiteral("Impossible d'ouvrir le classeur %1 : %2").arg(fileName, why);
        return nullptr;
    }
    int err = 0;
    zip_t* z = zip_fdopen(fd, ZIP_RDONLY, &err);
    if (!z)
        ::close(fd);
    if (!z) {
        if (error)
            *error = QStringLiteral("Impossible d'ouvrir le classeur %1").arg(fileName);
        return nullptr;
    }
    ZipPtr zp(z);
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(z, zip_uint64_t(i), 0);
        if (!name || !SpreadXlsx::safeEntryName(QString::fromUtf8(name))) {
            if (error)
                *error = QStringLiteral("Le classeur %1 contient un nom d'entrée dangereux (chemin absolu ou \"..\")").arg(fileName);
            return nullptr;
        }
    }
    return zp;
}

bool readEntry(zip_t* z, const QString& name, QByteArray& out)
{
    if (!SpreadXlsx::safeEntryName(name))
        return false;
    zip_stat_t st;
    zip_stat_init(&st);
    const QByteArray n = name.toUtf8();
    if (zip_stat(z, n.constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > kMaxEntrySize)
        return false;
    zip_file_t* f = zip_fopen(z, n.constData(), 0);
    if (!f)
        return false;
    out.resize(qsizetype(st.size));
    zip_int64_t got = 0;
    while (zip_uint64_t(got) < st.size) {
        const zip_int64_t r = zip_fread(f, out.data() + got, st.size - zip_uint64_t(got));
        if (r <= 0)
            break;
        got += r;
    }
    zip_fclose(f);
    return zip_uint64_t(got) == st.size;
}

// The references of the XML are decoded by `text`, so that one that names
// U+0000 never cuts the text it is in; a text of blanks or line ends alone is
// kept (a cell holding a space is not empty).
bool parse(pugi::xml_document& doc, const QByteArray& bytes)
{
    return doc.load_buffer(bytes.constData(), size_t(bytes.size()),
                           (pugi::parse_default | pugi::parse_ws_pcdata) & ~pugi::parse_escapes, pugi::encoding_utf8);
}

QString text(const pugi::char_t* s) { return XmlText(s); }

// The sheets of a workbook: names and entry paths, in order (and whether each is hidden).
bool sheetEntries(zip_t* z, std::vector<std::pair<QString, QString>>& sheets, std::vector<bool>* hidden = nullptr)
{
    QByteArray wb, rels;
    if (!readEntry(z, QStringLiteral("xl/workbook.xml"), wb))
        return false;
    std::map<QString, QString> targets;
    if (readEntry(z, QStringLiteral("xl/_rels/workbook.xml.rels"), rels)) {
        pugi::xml_document d;
        if (parse(d, rels))
            for (pugi::xml_node r : d.child("Relationships").children("Relationship"))
                targets[text(r.attribute("Id").value())] = text(r.attribute("Target").value());
    }
    pugi::xml_document doc;
    if (!parse(doc, wb))
        return false;
    int i = 0;
    for (pugi::xml_node s : doc.child("workbook").child("sheets").children("sheet")) {
        ++i;
        const QString rid = text(s.attribute("r:id").value());
        QString target = targets.count(rid) ? targets[rid] : QStringLiteral("worksheets/sheet%1.xml").arg(i);
        target = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
        sheets.emplace_back(WorkbookStringDecoded(text(s.attribute("name").value())), target);
        if (hidden) {
            const QString state = text(s.attribute("state").value());
            hidden->push_back(state == u"hidden" || state == u"veryHidden");
        }
    }
    return true;
}

// Column and row of a cell reference such as "AB12" (1-based); false when bad.
bool cellRef(const QString& ref, int32_t& col, int32_t& row)
{
    col = 0;
    qsizetype i = 0;
    while (i < ref.size() && ref.at(i).isLetter()) {
        col = col * 26 + (ref.at(i).toUpper().unicode() - u'A' + 1);
        if (col > kMaxWorkbookCols)
            return false;
        ++i;
    }
    bool ok = false;
    row = ref.mid(i).toInt(&ok);
    return ok && col >= 1 && row >= 1 && row <= kMaxWorkbookRows;
}

// A shared or inline text: its text, or its runs' texts, with the
// workbook's escapes decoded.
QString siText(pugi::xml_node si)
{
    QString s;
    if (pugi::xml_node t = si.child("t"))
        s += text(t.text().get());
    for (pugi::xml_node r : si.children("r"))
        s += text(r.child("t").text().get());
    return WorkbookStringDecoded(s);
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
    ZipPtr z = openZip(fileName, nullptr);
    if (!z)
        return false;
    zip_stat_t st;
    return zip_stat(z.get(), "xl/workbook.xml", 0, &st) == 0;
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
    ZipPtr z = openZip(fileName, error);
    std::vector<std::pair<QString, QString>> sheets;
    if (!z || !sheetEntries(z.get(), sheets)) {
        if (error && error->isEmpty())
            *error = QStringLiteral("%1 n'est pas un classeur lisible").arg(fileName);
        return false;
    }
    names.clear();
    for (const auto& s : sheets)
        names << s.first;
    return true;
}

bool SpreadXlsx::sheets(const QString& fileName, std::vector<XlsxSheet>& out, QString* error)
{
    out.clear();
    ZipPtr z = openZip(fileName, error);
    std::vector<std::pair<QString, QString>> entries;
    std::vector<bool> hidden;
    if (!z || !sheetEntries(z.get(), entries, &hidden)) {
        if (error && error->isEmpty())
            *error = QStringLiteral("%1 n'est pas un classeur lisible").arg(fileName);
        return false;
    }
    for (size_t i = 0; i < entries.size(); ++i)
        out.push_back({entries[i].first, i < hidden.size() && hidden[i]});
    return true;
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
    const auto fault = [faults](int32_t col, int32_t row, const QString& why) {
        if (faults)
            faults->push_back({col, row, why});
    };
    ZipPtr z = openZip(fileName, error);
    std::vector<std::pair<QString, QString>> sheets;
    if (!z || !sheetEntries(z.get(), sheets) || index < 0 || index >= int(sheets.size())) {
        if (error && error->isEmpty())
            *error = QStringLiteral("Le classeur %1 n'a pas de feuille %2").arg(fileName).arg(index + 1);
        return false;
    }
    QStringList shared;
    QByteArray bytes;
    // The shared texts: none in the workbook, or a table that cannot be read.
    bool sharedUnreadable = false;
    {
        zip_stat_t st;
        zip_stat_init(&st);
        const bool present = zip_stat(z.get(), "xl/sharedStrings.xml", 0, &st) == 0;
        pugi::xml_document d;
        if (present && readEntry(z.get(), QStringLiteral("xl/sharedStrings.xml"), bytes) && parse(d, bytes) &&
            d.child("sst")) {
            for (pugi::xml_node si : d.child("sst").children("si"))
                shared << siText(si);
        } else if (present) {
            sharedUnreadable = true;
            fault(0, 0, QStringLiteral("la table des textes partagés (xl/sharedStrings.xml) est illisible"));
        }
    }
    if (!readEntry(z.get(), sheets[index].second, bytes)) {
        if (error)
            *error = QStringLiteral("La feuille %1 du classeur %2 ne peut être lue").arg(index + 1).arg(fileName);
        return false;
    }
    pugi::xml_document doc;
    if (!parse(doc, bytes)) {
        if (error)
            *error = QStringLiteral("Le classeur %1 est endommagé : sa feuille %2 n'est pas un XML lisible")
                         .arg(fileName)
                         .arg(index + 1);
        return false;
    }
    const auto refused = [&](const QString& where) {
        if (error)
            *error = QStringLiteral("Le classeur %1 est endommagé : la feuille %2 nomme une cellule hors de la grille "
                                    "d'un classeur (%3)")
                         .arg(fileName)
                         .arg(index + 1)
                         .arg(where.left(20));
        cells.clear();
        return false;
    };
    int64_t rowNo = 0;
    for (pugi::xml_node r : doc.child("worksheet").child("sheetData").children("row")) {
        rowNo = r.attribute("r") ? r.attribute("r").as_llong() : rowNo + 1;
        // A row outside a workbook's rows is damage: refused before anything grows.
        if (rowNo < 1 || rowNo > kMaxWorkbookRows)
            return refused(QStringLiteral("ligne %1").arg(rowNo));
        int32_t colNo = 0;
        for (pugi::xml_node c : r.children("c")) {
            int32_t col = colNo + 1, row = int32_t(rowNo);
            if (c.attribute("r") && !cellRef(text(c.attribute("r").value()), col, row))
                return refused(text(c.attribute("r").value()));
            if (col > kMaxWorkbookCols)
                return refused(cellName(col, row));
            colNo = col;
            const QString type = text(c.attribute("t").value());
            const QString v = text(c.child("v").text().get());
            XlsxCell cell;
            cell.col = col;
            cell.row = row;
            // A value the cell cannot give is left out, and said.
            bool unreadable = false;
            if (type == u"s") {
                bool ok = false;
                const int i = v.trimmed().toInt(&ok);
                if (ok && i >= 0 && i < shared.size()) {
                    cell.text = shared[i];
                } else if (!v.isEmpty() || c.child("v")) {
                    unreadable = true;
                    fault(col, row,
                          !ok                ? QStringLiteral("numéro de texte partagé illisible '%1'").arg(v.left(20))
                          : sharedUnreadable ? QStringLiteral("texte partagé n° %1 illisible").arg(i)
                                             : QStringLiteral("texte partagé n° %1 absent du classeur").arg(i));
                }
            } else if (type == u"inlineStr") {
                cell.text = siText(c.child("is"));
            } else if (type == u"b") {
                cell.kind = XlsxCell::Boolean;
                cell.text = v == u"1" ? QStringLiteral("1") : QStringLiteral("0");
                if (!v.isEmpty() && v != u"0" && v != u"1") {
                    unreadable = true;
                    fault(col, row, QStringLiteral("valeur booléenne illisible '%1'").arg(v.left(20)));
                }
            } else if (type.isEmpty() || type == u"n") {
                cell.kind = XlsxCell::Number;
                cell.text = v;
                bool ok = v.isEmpty();
                if (!ok)
                    v.trimmed().toDouble(&ok);
                if (!ok) {
                    unreadable = true;
                    fault(col, row, QStringLiteral("nombre illisible '%1'").arg(v.left(20)));
                }
            } else if (type == u"e") {
                // An error the cell's formula gave ("#N/A"): its text, told apart.
                cell.kind = XlsxCell::Error;
                cell.text = v;
            } else {
                // A formula's text ("str") or another kind, as a workbook string.
                cell.text = WorkbookStringDecoded(v);
            }
            if (unreadable)
                continue;
            // A cell's formula is kept beside its last computed value.
            const QString f = text(c.child("f").text().get());
            if ((cell.text.isEmpty() && f.isEmpty()) || row < 1 || col < 1)
                continue;
            if (!f.isEmpty())
                cell.formula = QLatin1Char('=') + f;
            cells.push_back(cell);
        }
    }
    return true;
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

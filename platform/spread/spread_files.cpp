/*
 * Saves and loads a grid as a binary buffer, and exchanges it as delimited text, HTML or XML. The
 * binary writers emit a short header, then the cells, then optional column, row, header and span
 * data; readBuffer reads the same fields in the same order, so a writer and its reader must change
 * together. Loading runs inside readKeepingGridOnFailure, which restores the grid when memory runs
 * out. Binary data is read and checked in full before the grid is touched, whereas the text
 * readers fill it cell by cell and answer false when a cell refuses its text. Exports build the
 * whole document in memory and pass it to writeFile.
 */
#include "platform/files/open_file.h"
#include "platform/spread/spread_files.h"

#include "platform/rtl/cp1252.h"
#include "platform/spread/read_guard.h"

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QIODevice>
#include "platform/files/save_file.h"
#include <QStringConverter>
#include <QXmlStreamWriter>

namespace platform::spread {

namespace {

constexpr quint32 kMagic = 0x46535338; // "FSS8"
// readBuffer accepts this number only. The fields carry no names or lengths, so a changed layout
// under the same number would be read out of step.
constexpr quint16 kVersion = 1;
// Tells readBuffer what follows the header: a whole grid that replaces the sheet, or a block laid
// over it.
enum : quint8 { kWholeGrid = 1, kBlock = 2 };

// Writes the fields one after another with no tags, so their order and widths are the format
// itself and readType must mirror them exactly. The sign characters are written as 16-bit numbers.
void writeType(QDataStream& out, const TSS_CellType& t)
{
    out << t.Typ << t.ControlID << t.Style;
    out << t.Edit.Len << t.Edit.ChrSet << t.Edit.ChrCase;
    out << t.Integer.Min << t.Integer.Max << t.Integer.fSpinWrap << t.Integer.fSpinInc;
    out << t.Float.Left << t.Float.Right << t.Float.Min << t.Float.Max << t.Float.fSetFormat
        << quint16(t.Float.Format.cCurrencySign) << quint16(t.Float.Format.cDecimalSign)
        << quint16(t.Float.Format.cSeparator);
    out << t.Date.Format.bCentury << quint16(t.Date.Format.cSeparator) << t.Date.Format.nFormat << t.Date.Format.bSpin
        << t.Date.Min.nDay << t.Date.Min.nMonth << t.Date.Min.nYear << t.Date.Max.nDay << t.Date.Max.nMonth
        << t.Date.Max.nYear;
    out << t.Time.Format.b24Hour << t.Time.Format.bSeconds << quint16(t.Time.Format.cSeparator) << t.Time.Format.bSpin
        << t.Time.HasMin << t.Time.HasMax << t.Time.Min.nHour << t.Time.Min.nMinute << t.Time.Min.nSecond
        << t.Time.Max.nHour << t.Time.Max.nMinute << t.Time.Max.nSecond;
    out << t.ComboBox.Items << t.ComboBox.MaxRows << t.ComboBox.MaxEditLen << t.ComboBox.ComboWidth
        << t.ComboBox.AutoSearch;
    out << t.Button.Text << t.Button.Picture << t.Button.PictureType << t.Button.PictureDown << t.Button.PictureDownType
        << t.Button.ButtonType << t.Button.ShadowSize << t.Button.Colors.Color << t.Button.Colors.ColorBorder
        << t.Button.Colors.ColorShadow << t.Button.Colors.ColorHighlight << t.Button.Colors.ColorText;
    out << t.CheckBox.Text << t.Mask << t.PictName;
}

void readType(QDataStream& in, TSS_CellType& t)
{
    quint16 a = 0, b = 0, c = 0;
    in >> t.Typ >> t.ControlID >> t.Style;
    in >> t.Edit.Len >> t.Edit.ChrSet >> t.Edit.ChrCase;
    in >> t.Integer.Min >> t.Integer.Max >> t.Integer.fSpinWrap >> t.Integer.fSpinInc;
    in >> t.Float.Left >> t.Float.Right >> t.Float.Min >> t.Float.Max >> t.Float.fSetFormat >> a >> b >> c;
    // a, b and c hold the currency, decimal and separator signs in the order writeType wrote them,
    // and the braces fill the members by position.
    t.Float.Format = {char16_t(a), char16_t(b), char16_t(c)};
    // The date and time formats are packed: their members are read through aligned locals.
    qint32 f1 = 0, f2 = 0, f3 = 0;
    in >> f1 >> a >> f2 >> f3 >> t.Date.Min.nDay >> t.Date.Min.nMonth >> t.Date.Min.nYear >> t.Date.Max.nDay >>
        t.Date.Max.nMonth >> t.Date.Max.nYear;
    t.Date.Format = {f1, char16_t(a), f2, f3};
    in >> f1 >> f2 >> a >> f3 >> t.Time.HasMin >> t.Time.HasMax >> t.Time.Min.nHour >> t.Time.Min.nMinute >>
        t.Time.Min.nSecond >> t.Time.Max.nHour >> t.Time.Max.nMinute >> t.Time.Max.nSecond;
    // Here the separator is the third member, after two flags, while in the date format it is the
    // second; the order of the locals follows that.
    t.Time.Format = {f1, f2, char16_t(a), f3};
    in >> t.ComboBox.Items >> t.ComboBox.MaxRows >> t.ComboBox.MaxEditLen >> t.ComboBox.ComboWidth >>
        t.ComboBox.AutoSearch;
    in >> t.Button.Text >> t.Button.Picture >> t.Button.PictureType >> t.Button.PictureDown >>
        t.Button.PictureDownType >> t.Button.ButtonType >> t.Button.ShadowSize >> t.Button.Colors.Color >>
        t.Button.Colors.ColorBorder >> t.Button.Colors.ColorShadow >> t.Button.Colors.ColorHighlight >>
        t.Button.Colors.ColorText;
    in >> t.CheckBox.Text >> t.Mask >> t.PictName;
}

// Writes a presence flag, then the attributes. The optional colours, lock and font are written as
// a flag plus a value even when unset, so readAttr can read them in one go; the type and the
// borders have a body only when their flag is true.
void writeAttr(QDataStream& out, const AttrPtr& p)
{
    const bool has = p != nullptr;
    out << has;
    if (!has)
        return;
    const CellAttr& a = *p;
    out << bool(a.type);
    if (a.type)
        writeType(out, *a.type);
    out << a.back.has_value() << a.back.value_or(0) << a.fore.has_value() << a.fore.value_or(0);
    out << a.lock.has_value() << a.lock.value_or(false);
    // The font travels as Qt's own text description, which readAttr turns back with fromString.
    out << a.font.has_value() << (a.font ? a.font->toString() : QString());
    out << a.borders.has_value();
    if (a.borders)
        for (int i = 0; i < 4; ++i)
            out << a.borders->style[i] << a.borders->color[i];
}

// Answers null when the presence flag is false. It does not report a broken stream itself: the
// callers check the stream's status after each item. Cells that shared one attribute object when
// written each get their own here.
AttrPtr readAttr(QDataStream& in)
{
    bool has = false;
    in >> has;
    if (!has)
        return nullptr;
    auto a = std::make_shared<CellAttr>();
    bool hasType = false;
    in >> hasType;
    if (hasType) {
        auto t = std::make_shared<TSS_CellType>();
        readType(in, *t);
        a->type = t;
    }
    // Filled whatever the flags say, because writeAttr always writes a value after each flag; only
    // the flagged ones are copied into the attributes.
    bool hb, hf, hl, hfont, hbord;
    SSColor back, fore;
    bool lock;
    QString font;
    in >> hb >> back >> hf >> fore >> hl >> lock >> hfont >> font >> hbord;
    if (hb)
        a->back = back;
    if (hf)
        a->fore = fore;
    if (hl)
        a->lock = lock;
    if (hfont) {
        QFont f;
        f.fromString(font);
        a->font = f;
    }
    if (hbord) {
        CellBorders b;
        for (int i = 0; i < 4; ++i)
            in >> b.style[i] >> b.color[i];
        a->borders = b;
    }
    return a;
}

// The fewest bytes an item of a grid buffer takes: a count read from the
// buffer is believed only as far as the bytes left can hold that many items.
constexpr qint64 kMinStringBytes = 4; // a string's length field
constexpr qint64 kMinLineBytes = 8;   // a column's width or a row's height
constexpr qint64 kMinHeaderTextBytes = 4 + 4 + kMinStringBytes;
constexpr qint64 kMinSpanBytes = 4 * 4;

// A full cell takes at least three string lengths and the attribute flag, 3 * 4 + 1 = 13 bytes; a
// data-only cell takes 4.
qint64 minCellBytes(bool dataOnly) { return dataOnly ? kMinStringBytes : 3 * kMinStringBytes + 1; }

// Keeps a damaged count from reserving huge amounts of memory. It divides the bytes left instead
// of multiplying the count, which could overflow: with 100 bytes left and 13 per cell, 100 / 13 =
// 7 cells are believed and 8 are refused.
bool bytesLeftHold(const QDataStream& in, qint64 count, qint64 itemBytes)
{
    const qint64 left = in.device() ? in.device()->bytesAvailable() : 0;
    return count >= 0 && count <= left / itemBytes;
}

// A block of cells with their origin.
struct Block {
    // The origin is counted from 1, like the grid's own columns and rows.
    int32_t col = 1, row = 1, cols = 0, rows = 0;
    // Stored row by row, so the cell c columns and r rows from the origin is at r * cols + c.
    std::vector<Cell> cells;
};

void writeBlock(QDataStream& out, const SpreadSheet& s, int32_t col, int32_t row, int32_t col2, int32_t row2,
                bool dataOnly)
{
    // The far edges are inclusive, hence the + 1. A range from 1 to 0 gives a count of 0 and
    // writes no cell.
    out << col << row << (col2 - col + 1) << (row2 - row + 1);
    for (int32_t r = row; r <= row2; ++r)
        for (int32_t c = col; c <= col2; ++c) {
            // A position without a stored cell is written as an empty one, since the reader finds
            // cells by their place in the sequence alone.
            const Cell* cl = s.cellAt(c, r);
            const Cell empty;
            const Cell& x = cl ? *cl : empty;
            out << x.stored;
            if (!dataOnly) {
                out << x.note << x.formula;
                writeAttr(out, x.attr);
            }
        }
}

bool readBlock(QDataStream& in, Block& b, bool dataOnly)
{
    in >> b.col >> b.row >> b.cols >> b.rows;
    // The status comes first, as the numbers mean nothing when the buffer ended early.
    if (in.status() != QDataStream::Ok || b.cols < 0 || b.rows < 0 || b.col < 1 || b.row < 1 || b.cols > kMaxGridCols ||
        b.rows > kMaxGridRows)
        return false;
    // Multiplied in 64 bits, because two 32-bit counts can overflow a 32-bit product.
    const qint64 count = qint64(b.cols) * b.rows;
    // Must stand before the reserve below, which would otherwise take memory for a count nobody
    // has verified.
    if (!bytesLeftHold(in, count, minCellBytes(dataOnly)))
        return false;
    // A block of 0 columns by 5 rows must not make the caller add 5 rows.
    if (count == 0)
        b.cols = b.rows = 0; // no cell: nothing to place
    b.cells.reserve(size_t(count));
    for (qint64 i = 0; i < count; ++i) {
        Cell c;
        in >> c.stored;
        if (!dataOnly) {
            in >> c.note >> c.formula;
            c.attr = readAttr(in);
        }
        // Checked after each cell, so a truncated buffer stops here and not after filling the rest
        // with blanks.
        if (in.status() != QDataStream::Ok)
            return false;
        b.cells.push_back(std::move(c));
    }
    return true;
}

// Writes the settings of columns or rows first to last, both included, without their cells. Lines
// the grid does not store are written with default settings, and a last of first - 1 writes the
// two bounds alone.
void writeLines(QDataStream& out, const SpreadSheet& s, bool cols, int32_t first, int32_t last)
{
    out << first << last;
    for (int32_t i = first; i <= last; ++i) {
        if (cols) {
            const ColData* c = s.colData(i);
            const ColData empty;
            const ColData& x = c ? *c : empty;
            out << x.width << x.hidden << x.pageBreak << x.userData << x.id << x.userResize;
            writeAttr(out, x.attr);
        } else {
            const RowData* r = s.rowData(i);
            const RowData empty;
            const RowData& x = r ? *r : empty;
            out << x.height << x.hidden << x.pageBreak << x.userData << x.userResize;
            writeAttr(out, x.attr);
        }
    }
}

// Counterpart of writeLines: columns are added to cd or rows to rd, and the other list stays as it
// was. The rows come back without cells, which the caller has to supply.
bool readLines(QDataStream& in, bool cols, int32_t& first, std::vector<ColData>& cd, std::vector<RowData>& rd)
{
    int32_t last = 0;
    in >> first >> last;
    // A last of first - 1, such as 1 to 0, is a valid empty range. The count is worked out in 64
    // bits so that extreme bounds do not overflow.
    if (in.status() != QDataStream::Ok || first < 1 || last < first - 1 ||
        !bytesLeftHold(in, qint64(last) - first + 1, kMinLineBytes))
        return false;
    for (int32_t i = first; i <= last; ++i) {
        if (cols) {
            ColData x;
            in >> x.width >> x.hidden >> x.pageBreak >> x.userData >> x.id >> x.userResize;
            x.attr = readAttr(in);
            cd.push_back(std::move(x));
        } else {
            RowData x;
            in >> x.height >> x.hidden >> x.pageBreak >> x.userData >> x.userResize;
            x.attr = readAttr(in);
            rd.push_back(std::move(x));
        }
        if (in.status() != QDataStream::Ok)
            return false;
    }
    return true;
}

bool writeFile(const QString& fileName, const QByteArray& bytes, bool append)
{
    if (fileName.isEmpty())
        return false;
    // Appending writes directly to the end of the existing file, without the TSaveFile step used
    // below.
    if (append) {
        QFile f(fileName);
        if (!platform::OpenFile(f, QIODevice::WriteOnly | QIODevice::Append))
            return false;
        return f.write(bytes) == bytes.size();
    }
    TSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // A short write returns before commit, which is reached only once all the bytes have been
    // taken.
    if (f.write(bytes) != bytes.size())
        return false;
    return f.commit();
}

// Turns a heading into a usable element name: "2024 total" becomes "2024_total" and then
// "_2024_total", because a name may not start with a digit. An empty heading in column 3 gives
// "Col3".
QString xmlName(QString s, int32_t col)
{
    QString out;
    for (QChar c : s.trimmed())
        out += (c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.') ? c : QChar(u'_');
    if (out.isEmpty() || !(out.at(0).isLetter() || out.at(0) == u'_'))
        out.prepend(out.isEmpty() ? QStringLiteral("Col%1").arg(col) : QStringLiteral("_"));
    // XML reserves names that begin with these three letters in any case.
    if (out.startsWith(QStringLiteral("xml"), Qt::CaseInsensitive))
        out.prepend(u'_');
    return out;
}

// The line breaks are replaced after the escaping; the other way round the inserted tags would be
// escaped too.
QString htmlEscape(const QString& s) { return s.toHtmlEscaped().replace(QStringLiteral("\n"), QStringLiteral("<br>")); }

// A range with its open edges (-1) closed on the grid's counts; withData
// also stops the rows at the last one that holds data.
void closeRange(const SpreadSheet& s, int32_t& col, int32_t& row, int32_t& col2, int32_t& row2, bool withData)
{
    // A first edge of -1 takes the whole width and overrides the given col2; rows follow the same
    // rule.
    if (col == -1)
        col = 1, col2 = s.maxCols();
    if (row == -1)
        row = 1, row2 = s.maxRows();
    if (col2 == -1)
        col2 = s.maxCols();
    if (row2 == -1)
        row2 = s.maxRows();
    if (withData) {
        int32_t dc = 0, dr = 0;
        s.dataCount(dc, dr);
        // A grid without data gives row2 = 0, so loops over the rows do not run. The columns are
        // limited only by the grid's width, not by the data.
        row2 = std::min(row2, dr);
        col2 = std::min(col2, s.maxCols());
        // A block that starts before the grid holds nothing (not billions of empty cells).
        if (col < 1 || row < 1)
            col = row = 1, col2 = row2 = 0;
    }
}

} // namespace

void SpreadFiles::dataBlock(const SpreadSheet& s, int32_t& col2, int32_t& row2) { s.dataCount(col2, row2); }

// An empty file name turns logging off, and a log that cannot be opened is passed over so that the
// import or export goes on. The file is opened anew for each entry.
void SpreadFiles::log(const QString& logFile, const QString& text)
{
    if (logFile.isEmpty())
        return;
    QFile f(logFile);
    if (platform::OpenFile(f, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        f.write((QDateTime::currentDateTime().toString(Qt::ISODate) + QStringLiteral(" - ") + text + u'\n').toUtf8());
}

// Finds the encoding from the first bytes: a UTF-16 or UTF-8 mark decides and is dropped. Without
// one the bytes are taken as UTF-8 when they are valid as such, else as code page 1252.
bool SpreadFiles::readText(const QString& fileName, QString& text)
{
    QFile f(fileName);
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        auto dec = QStringDecoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        text = dec(bytes.mid(2));
        return true;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(bytes.mid(3));
        return true;
    }
    // Stateless makes an incomplete sequence at the end count as an error, where the decoder would
    // otherwise wait for more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding happens at this conversion to QString, so hasError can be asked only after it.
    QString t = utf8(bytes);
    // An accented letter in code page 1252, such as the byte E9 followed by a plain letter, is not
    // valid UTF-8 and so leads to the second reading. Pure ASCII gives the same text either way.
    text = utf8.hasError() ? fromCp1252(bytes) : t;
    return true;
}

QByteArray SpreadFiles::saveToBuffer(const SpreadSheet& s, bool dataOnly)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Fixes how QDataStream encodes its types, whatever Qt runs the program; readBuffer sets the
    // same version.
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << kVersion << quint8(kWholeGrid) << dataOnly;
    const SheetData& sh = s.sheet();
    out << sh.maxCols << sh.maxRows;
    int32_t cols = 0, rows = 0;
    // For data only, the block ends at the last cell with data.
    s.dataCount(cols, rows);
    if (!dataOnly) {
        // A full save also reaches stored columns and the longest stored row, so that empty cells
        // with a colour, a note or a lock are not lost.
        cols = std::max<int32_t>(cols, int32_t(sh.cols.size()));
        for (const RowData& r : sh.rows)
            cols = std::max<int32_t>(cols, int32_t(r.cells.size()));
        // Kept within the grid's size, because readBuffer refuses a block larger than the maxCols
        // and maxRows written above.
        rows = std::min<int32_t>(int32_t(sh.rows.size()), sh.maxRows);
        cols = std::min(cols, sh.maxCols);
    }
    writeBlock(out, s, 1, 1, cols, rows, dataOnly);
    if (!dataOnly) {
        // The number of entries goes first; readBuffer compares it with the bytes left before it
        // reads them.
        out << quint32(sh.headerText.size());
        for (const auto& [k, v] : sh.headerText)
            out << k.first << k.second << v;
        writeLines(out, s, true, 1, std::min<int32_t>(int32_t(sh.cols.size()), sh.maxCols));
        // Uses the same row count as the block, so every saved row of cells has its settings.
        writeLines(out, s, false, 1, rows);
        out << quint32(sh.spans.size());
        for (const CellSpan& sp : sh.spans)
            out << sp.col << sp.row << sp.numCols << sp.numRows;
        // Only these four settings are part of the buffer; on loading the grid keeps its others.
        out << s.settings.colsFrozen << s.settings.rowsFrozen << s.settings.defColWidth << s.settings.defRowHeight;
    }
    return bytes;
}

QByteArray SpreadFiles::saveBlockToBuffer(const SpreadSheet& s, int32_t col, int32_t row, int32_t col2, int32_t row2,
                                          bool dataOnly, bool saveColInfo, bool saveRowInfo)
{
    closeRange(s, col, row, col2, row2, false);
    // A range that does not fit the grid gives an empty buffer. The shortening of row2 that
    // follows leaves at least the first row: rows 50 to 80 of a grid with 10 stored rows are
    // written as row 50 alone.
    if (col < 1 || row < 1 || col2 < col || row2 < row || col2 > s.maxCols() || row2 > s.maxRows())
        return {};
    // Rows beyond the last stored one are empty: do not write them one by one.
    row2 = std::min<int32_t>(row2, std::max<int32_t>(row, int32_t(s.sheet().rows.size())));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    // A block has two more flags after the common header, telling the reader whether column and
    // row settings follow the cells.
    out << kMagic << kVersion << quint8(kBlock) << dataOnly << saveColInfo << saveRowInfo;
    writeBlock(out, s, col, row, col2, row2, dataOnly);
    if (saveColInfo)
        writeLines(out, s, true, col, col2);
    if (saveRowInfo)
        writeLines(out, s, false, row, row2);
    return bytes;
}

namespace {

// Lays a block over the grid at its own origin, or replaces the sheet by a whole grid. In both
// cases everything is read and checked first, so an answer of false leaves the grid unchanged.
bool readBuffer(SpreadSheet& s, const QByteArray& buffer)
{
    QDataStream in(buffer);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint16 version = 0;
    quint8 kind = 0;
    bool dataOnly = false;
    in >> magic >> version >> kind >> dataOnly;
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion)
        return false;
    if (kind == kBlock) {
        bool colInfo = false, rowInfo = false;
        in >> colInfo >> rowInfo;
        Block b;
        if (!readBlock(in, b, dataOnly))
            return false;
        std::vector<ColData> cd;
        std::vector<RowData> rd;
        int32_t firstCol = 0, firstRow = 0;
        // The two calls share both lists, but each fills only its own, so cd holds columns and rd
        // rows whichever of them are present.
        if ((colInfo && !readLines(in, true, firstCol, cd, rd)) || (rowInfo && !readLines(in, false, firstRow, cd, rd)))
            return false;
        // The grid is not enlarged for a block. The sum is made in 64 bits, since an origin near
        // the 32-bit limit plus the count would overflow.
        if (qint64(b.col) + b.cols - 1 > s.maxCols() || qint64(b.row) + b.rows - 1 > s.maxRows())
            return false;
        // The change callback is taken out while the block is laid down.
        const auto saved = s.onChanged;
        s.onChanged = nullptr;
        // Puts the callback back when the scope is left, even by an exception: after a failed
        // allocation the caller restores sheet and settings but not the callbacks. It refers to
        // saved, which is declared before it and therefore outlives it.
        struct Restore {
            SpreadSheet& s;
            const std::function<void(int32_t, int32_t, int32_t, int32_t)>& saved;
            ~Restore() { s.onChanged = saved; }
        } restore{s, saved};
        for (int32_t r = 0; r < b.rows; ++r)
            for (int32_t c = 0; c < b.cols; ++c) {
                const Cell& src = b.cells[size_t(r) * b.cols + c];
                RowData* row = s.rowData(b.row + r, true);
                // Cells are kept from index 0 while columns count from 1: for column 3 the row
                // needs 3 cells and the cell is at index 2.
                if (int32_t(row->cells.size()) < b.col + c)
                    row->cells.resize(b.col + c);
                Cell& dst = row->cells[b.col + c - 1];
                // With data only, the note, formula and attributes already in the grid stay.
                if (dataOnly)
                    dst.stored = src.stored;
                else
                    dst = src;
            }
        // The first column comes from the buffer, separately from the block's origin, so a column
        // the grid does not give is skipped.
        for (size_t i = 0; i < cd.size(); ++i)
            if (ColData* c = s.colData(firstCol + int32_t(i), true))
                *c = cd[i];
        for (size_t i = 0; i < rd.size(); ++i)
            if (RowData* r = s.rowData(firstRow + int32_t(i), true)) {
                // The row just read has no cells, so assigning it would wipe those laid down
                // above; they are set aside and put back.
                auto cells = std::move(r->cells);
                *r = std::move(rd[i]);
                r->cells = std::move(cells);
            }
        if (s.onLayoutChanged)
            s.onLayoutChanged();
        return true;
    }
    if (kind != kWholeGrid)
        return false;
    // The new sheet is built apart from the grid and handed over only at the end.
    SheetData sh;
    in >> sh.maxCols >> sh.maxRows;
    if (in.status() != QDataStream::Ok || sh.maxCols < 0 || sh.maxRows < 0 || sh.maxCols > kMaxGridCols ||
        sh.maxRows > kMaxGridRows)
        return false;
    Block b;
    if (!readBlock(in, b, dataOnly) || b.cols > sh.maxCols || b.rows > sh.maxRows)
        return false;
    // A copy that the full form overwrites in four places; data-only buffers leave it as it is.
    GridSettings kept = s.settings;
    if (!dataOnly) {
        quint32 n = 0;
        in >> n;
        // The smallest header text takes 4 + 4 + 4 = 12 bytes, so a count above a twelfth of the
        // bytes left is refused.
        if (in.status() != QDataStream::Ok || !bytesLeftHold(in, n, kMinHeaderTextBytes))
            return false;
        for (quint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
            int32_t c, r;
            QString v;
            in >> c >> r >> v;
            sh.headerText[{c, r}] = v;
        }
        int32_t first = 0;
        std::vector<RowData> rows;
        // saveToBuffer starts both lists at 1, so they go straight into place from index 0 and
        // first only keeps the reading in step.
        if (!readLines(in, true, first, sh.cols, rows) || !readLines(in, false, first, sh.cols, rows))
            return false;
        // These rows have settings but no cells yet; the loop at the end adds the cells from the
        // block.
        sh.rows = std::move(rows);
        in >> n;
        if (in.status() != QDataStream::Ok || !bytesLeftHold(in, n, kMinSpanBytes))
            return false;
        for (quint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
            CellSpan sp;
            in >> sp.col >> sp.row >> sp.numCols >> sp.numRows;
            sh.spans.push_back(sp);
        }
        in >> kept.colsFrozen >> kept.rowsFrozen >> kept.defColWidth >> kept.defRowHeight;
        if (in.status() != QDataStream::Ok)
            return false;
    } else {
        // Data only: the grid keeps its own layout and cell settings.
        sh = s.sheet();
        // The grid may grow to take the block but does not shrink to it.
        sh.maxCols = std::max(sh.maxCols, b.cols);
        sh.maxRows = std::max(sh.maxRows, b.rows);
        // Old contents are cleared everywhere, or cells outside the block would keep their former
        // data.
        for (RowData& r : sh.rows)
            for (Cell& c : r.cells)
                c.stored.clear();
    }
    if (int32_t(sh.rows.size()) < b.rows)
        sh.rows.resize(b.rows); // b.rows is 0 when the block holds no cell
    for (int32_t r = 0; r < b.rows; ++r) {
        auto& cells = sh.rows[r].cells;
        if (int32_t(cells.size()) < b.cols)
            cells.resize(b.cols);
        for (int32_t c = 0; c < b.cols; ++c) {
            // The row index is widened before the multiplication, so a large block cannot overflow
            // the position.
            Cell& src = b.cells[size_t(r) * b.cols + c];
            if (dataOnly)
                cells[c].stored = src.stored;
            else
                cells[c] = std::move(src);
        }
    }
    // The name is not part of the buffer. It has to be copied before the next line replaces the
    // sheet it comes from.
    sh.name = s.sheet().name;
    s.sheet() = std::move(sh);
    s.settings = kept;
    if (s.onLayoutChanged)
        s.onLayoutChanged();
    return true;
}

} // namespace

bool SpreadFiles::loadFromBuffer(SpreadSheet& s, const QByteArray& buffer)
{
    return readKeepingGridOnFailure(s, [&] { return readBuffer(s, buffer); });
}

bool SpreadFiles::saveToFile(const SpreadSheet& s, const QString& fileName, bool dataOnly)
{
    return writeFile(fileName, saveToBuffer(s, dataOnly), false);
}

bool SpreadFiles::loadFromFile(SpreadSheet& s, const QString& fileName)
{
    QFile f(fileName);
    if (fileName.isEmpty() || !platform::OpenFile(f, QIODevice::ReadOnly))
        return false;
    return loadFromBuffer(s, f.readAll());
}

bool SpreadFiles::saveTabFile(const SpreadSheet& s, const QString& fileName)
{
    int32_t cols = 0, rows = 0;
    s.dataCount(cols, rows);
    // A grid without data writes an empty file and does not count as a failure.
    const QString text = rows > 0 ? s.clipOut(1, 1, cols, rows, false) : QString();
    return writeFile(fileName, text.toUtf8(), false);
}

bool SpreadFiles::loadTabFile(SpreadSheet& s, const QString& fileName)
{
    return readKeepingGridOnFailure(s, [&] { return readTabFile(s, fileName); });
}

bool SpreadFiles::readTabFile(SpreadSheet& s, const QString& fileName)
{
    QString text;
    if (fileName.isEmpty() || !readText(fileName, text))
        return false;
    // No cell delimiter is given, so quotation marks are ordinary characters and only tabs and
    // line breaks separate.
    const auto rows = parseDelimited(text, QString(), QStringLiteral("\t"), QStringLiteral("\n"));
    int32_t cols = 0;
    for (const QStringList& r : rows)
        cols = std::max<int32_t>(cols, int32_t(r.size()));
    // The grid grows to hold the file, as cells beyond its edges would have no place; it is not
    // made smaller.
    if (cols > s.maxCols())
        s.setMaxCols(cols);
    if (int32_t(rows.size()) > s.maxRows())
        s.setMaxRows(int32_t(rows.size()));
    // Done only after the file has been read, so an unreadable file leaves the contents alone.
    s.clearData(-1, -1, -1, -1);
    // Turns false at the first refused cell, but loading goes on: setData stands left of the &&
    // and so is still called for the cells after it. The cells already loaded stay in the grid.
    bool all = true;
    for (int32_t r = 0; r < int32_t(rows.size()); ++r)
        for (int32_t c = 0; c < int32_t(rows[r].size()); ++c)
            all = s.setData(c + 1, r + 1, rows[r][c]) && all;
    return all;
}

// Walks once through the text, with quoted telling whether the position is inside a delimited
// field. There, column and row delimiters are plain text. A field left open takes everything up to
// the end.
QList<QStringList> SpreadFiles::parseDelimited(const QString& text0, const QString& cellDelim, const QString& colDelim,
                                               const QString& rowDelim)
{
    QString text = text0;
    QString rd = rowDelim.isEmpty() ? QStringLiteral("\r\n") : rowDelim;
    // For either kind of line break both are treated alike, so files with Windows or Unix endings
    // give the same rows. Any other row delimiter is matched as given.
    if (rd == u"\n" || rd == u"\r\n") {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        rd = QStringLiteral("\n");
    }
    QList<QStringList> rows;
    QStringList row;
    QString field;
    // wasQuoted remembers that the current field was opened by a delimiter. It lets an empty
    // quoted field at the very end count, and stops a later delimiter in the same field from
    // opening it again.
    bool quoted = false, wasQuoted = false;
    qsizetype i = 0;
    const qsizetype n = text.size();
    // An empty delimiter never matches. Otherwise the loop would advance by 0 characters and not
    // end.
    auto at = [&](const QString& d) { return !d.isEmpty() && text.mid(i, d.size()) == d; };
    while (i < n) {
        if (quoted) {
            if (at(cellDelim)) {
                // With a quotation mark as delimiter, "a""b" gives the field a"b.
                if (text.mid(i + cellDelim.size(), cellDelim.size()) == cellDelim) {
                    field += cellDelim; // doubled delimiter: one literal
                    i += 2 * cellDelim.size();
                } else {
                    quoted = false;
                    i += cellDelim.size();
                }
            } else {
                field += text.at(i++);
            }
            continue;
        }
        // A cell delimiter opens a field only at its very start, so the mark in 5"x stays part of
        // the text.
        if (field.isEmpty() && !wasQuoted && at(cellDelim)) {
            quoted = wasQuoted = true;
            i += cellDelim.size();
        } else if (at(colDelim)) {
            row << field;
            field.clear();
            wasQuoted = false;
            i += colDelim.size();
        } else if (at(rd)) {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            wasQuoted = false;
            i += rd.size();
        } else {
            field += text.at(i++);
        }
    }
    // Keeps a last row that has no row delimiter after it, while a text that ends with one gets no
    // extra empty row.
    if (!field.isEmpty() || !row.isEmpty() || wasQuoted) {
        row << field;
        rows << row;
    }
    return rows;
}

bool SpreadFiles::exportRangeToText(const SpreadSheet& s, int32_t col, int32_t row, int32_t col2, int32_t row2,
                                    const QString& fileName, const QString& cellDelim, const QString& colDelim,
                                    const QString& rowDelim, int32_t flags, const QString& logFile, bool unicode)
{
    closeRange(s, col, row, col2, row2, true);
    // Rows are not tested against each other: a range without data rows is still exported, with
    // the column headings alone when they are asked for.
    if (col < 1 || row < 1 || col2 < col) {
        log(logFile, QStringLiteral("Export: empty range"));
        return false;
    }
    // Doubles the delimiters inside the text, which parseDelimited undoes on the way back. With no
    // cell delimiter the text goes out unchanged.
    auto enclose = [&](const QString& t) {
        if (cellDelim.isEmpty())
            return t;
        QString v = t;
        v.replace(cellDelim, cellDelim + cellDelim);
        return cellDelim + v + cellDelim;
    };
    QString out;
    // When row headings are written too, an empty first field keeps the column headings above
    // their own columns.
    if (flags & SS_TEXT_COLHEADERS) {
        if (flags & SS_TEXT_ROWHEADERS)
            out += enclose(QString()) + colDelim;
        for (int32_t c = col; c <= col2; ++c) {
            if (c > col)
                out += colDelim;
            out += enclose(s.data(c, SS_HEADER));
        }
        out += rowDelim;
    }
    for (int32_t r = row; r <= row2; ++r) {
        if (flags & SS_TEXT_ROWHEADERS)
            out += enclose(s.data(SS_HEADER, r)) + colDelim;
        for (int32_t c = col; c <= col2; ++c) {
            if (c > col)
                out += colDelim;
            out += enclose((flags & SS_TEXT_UNFORMATTED) ? s.value(c, r) : s.data(c, r));
        }
        out += rowDelim;
    }
    QByteArray bytes;
    // Appending to a file that does not exist counts as a new file, so that it still gets its byte
    // order mark.
    const bool append = (flags & SS_TEXT_APPEND) && QFile::exists(fileName);
    if (unicode) {
        auto enc = QStringEncoder(QStringEncoder::Utf16LE);
        bytes = enc(out);
        // The encoder writes no mark by default. It belongs at the start of the file only, so
        // appended text goes without.
        if (!append)
            bytes.prepend("\xFF\xFE", 2);
    } else {
        bytes = toCp1252(out);
    }
    const bool ok = writeFile(fileName, bytes, append);
    if (!ok)
        log(logFile, QStringLiteral("Export: cannot write %1").arg(fileName));
    return ok;
}

bool SpreadFiles::loadTextFile(SpreadSheet& s, const QString& fileName, const QString& cellDelim,
                               const QString& colDelim, const QString& rowDelim, int32_t flags, const QString& logFile)
{
    return readKeepingGridOnFailure(
        s, [&] { return readTextFile(s, fileName, cellDelim, colDelim, rowDelim, flags, logFile); });
}

// Works like readTabFile, with delimiters chosen by the caller, an optional heading line and a log
// entry for each refused cell.
bool SpreadFiles::readTextFile(SpreadSheet& s, const QString& fileName, const QString& cellDelim,
                               const QString& colDelim, const QString& rowDelim, int32_t flags, const QString& logFile)
{
    QString text;
    if (fileName.isEmpty() || !readText(fileName, text)) {
        log(logFile, QStringLiteral("Import: cannot read %1").arg(fileName));
        return false;
    }
    auto rows = parseDelimited(text, cellDelim, colDelim, rowDelim);
    QStringList headings;
    // Taking the headings off the list makes the next line row 1 of the grid.
    if ((flags & SS_LOADTEXT_COLHEADERS) && !rows.isEmpty())
        headings = rows.takeFirst();
    // The headings count for the width too, as they may be more numerous than the fields of any
    // row.
    int32_t cols = int32_t(headings.size());
    for (const QStringList& r : rows)
        cols = std::max<int32_t>(cols, int32_t(r.size()));
    if (cols > s.maxCols())
        s.setMaxCols(cols);
    if (int32_t(rows.size()) > s.maxRows())
        s.setMaxRows(int32_t(rows.size()));
    s.clearData(-1, -1, -1, -1);
    for (int32_t c = 0; c < int32_t(headings.size()); ++c)
        s.setData(c + 1, SS_HEADER, headings[c]);
    // A refusal is logged with its position counted from 1 and does not stop the import; it only
    // makes the answer false.
    bool all = true;
    for (int32_t r = 0; r < int32_t(rows.size()); ++r)
        for (int32_t c = 0; c < int32_t(rows[r].size()); ++c)
            if (!s.setData(c + 1, r + 1, rows[r][c])) {
                all = false;
                log(logFile,
                    QStringLiteral("Import: row %1 column %2: \"%3\" refused").arg(r + 1).arg(c + 1).arg(rows[r][c]));
            }
    return all;
}

QString SpreadFiles::rangeToHtml(const SpreadSheet& s, int32_t col, int32_t row, int32_t col2, int32_t row2)
{
    // Works on the function's own copies of the bounds. A range without data still gives a table
    // with its heading row.
    closeRange(s, col, row, col2, row2, true);
    QString h = QStringLiteral("<table border=\"1\" cellspacing=\"0\">\n<tr>");
    for (int32_t c = col; c <= col2; ++c)
        h += QStringLiteral("<th>%1</th>").arg(htmlEscape(s.data(c, SS_HEADER)));
    h += QStringLiteral("</tr>\n");
    for (int32_t r = row; r <= row2; ++r) {
        h += QStringLiteral("<tr>");
        for (int32_t c = col; c <= col2; ++c) {
            const TSS_CellType t = s.cellType(c, r);
            // Numbers are set to the right; other types keep the browser's default alignment.
            const bool right = t.Typ == SS_TYPE_FLOAT || t.Typ == SS_TYPE_INTEGER;
            h += (right ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>")) + htmlEscape(s.data(c, r)) +
                 QStringLiteral("</td>");
        }
        h += QStringLiteral("</tr>\n");
    }
    return h + QStringLiteral("</table>\n");
}

bool SpreadFiles::exportRangeToHtml(const SpreadSheet& s, int32_t col, int32_t row, int32_t col2, int32_t row2,
                                    const QString& fileName, bool append, const QString& logFile)
{
    const QString table = rangeToHtml(s, col, row, col2, row2);
    // An existing file receives the bare table; a new one gets the page around it, whose declared
    // character set matches the UTF-8 bytes written below.
    const bool appending = append && QFile::exists(fileName);
    const QString doc = appending
                            ? table
                            : QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n") +
                                  table + QStringLiteral("</body></html>\n");
    const bool ok = writeFile(fileName, doc.toUtf8(), appending);
    if (!ok)
        log(logFile, QStringLiteral("HTML export: cannot write %1").arg(fileName));
    return ok;
}

// Writes one element per row and in it one element per column, named after the column's heading.
// The root element is written even when the range holds no rows.
QByteArray SpreadFiles::rangeToXml(const SpreadSheet& s, int32_t col, int32_t row, int32_t col2, int32_t row2,
                                   const QString& root, const QString& collection, int32_t)
{
    closeRange(s, col, row, col2, row2, true);
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(xmlName(root.isEmpty() ? QStringLiteral("grille") : root, 0));
    QStringList names;
    for (int32_t c = col; c <= col2; ++c) {
        QString n = xmlName(s.data(c, SS_HEADER), c);
        // Two columns with the heading "Total" become "Total" and "Total_", so a reader can tell
        // them apart. The loop goes on until the name is free.
        while (names.contains(n))
            n += u'_';
        names << n;
    }
    for (int32_t r = row; r <= row2; ++r) {
        w.writeStartElement(xmlName(collection.isEmpty() ? QStringLiteral("ligne") : collection, 0));
        // The names are listed from index 0 while c starts at col, hence the subtraction in the
        // line below.
        for (int32_t c = col; c <= col2; ++c)
            w.writeTextElement(names[c - col], s.data(c, r));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}

bool SpreadFiles::exportRangeToXml(const SpreadSheet& s, int32_t col, int32_t row, int32_t col2, int32_t row2,
                                   const QString& fileName, const QString& root, const QString& collection,
                                   int32_t flags, const QString& logFile)
{
    const bool ok = writeFile(fileName, rangeToXml(s, col, row, col2, row2, root, collection, flags), false);
    if (!ok)
        log(logFile, QStringLiteral("XML export: cannot write %1").arg(fileName));
    return ok;
}

} // namespace platform::spread

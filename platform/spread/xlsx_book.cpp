/*
 * Reads .xlsx workbooks: open() loads the whole file into memory and opens those bytes as a zip
 * archive, then sheets() and readCells() pull parts out of it, parse their XML and decode their
 * texts. Both find the sheets through sheetEntries(), which joins the workbook part to its
 * relations, and both need a successful open() first. What the format forbids refuses the whole
 * workbook, other damage fails the read, and a single bad value costs only its cell and is
 * reported as a fault. The archive, its bytes and the flags live in Parts, which each open()
 * replaces.
 */
#include "platform/spread/spread_xlsx.h"

#include "platform/spread/xlsx_text.h"

#include "platform/files/path_kind.h"

#include <QFile>

#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <map>
#include <vector>

namespace platform::spread {

namespace {

// Bound on one part's unpacked size, 200 MiB. It is checked before the buffer is allocated, since
// a small archive can declare an enormous entry.
constexpr zip_uint64_t kMaxEntrySize = 200u * 1024u * 1024u;
// The columns and rows a workbook's sheet can have.
constexpr int32_t kMaxWorkbookCols = 16384;
constexpr int32_t kMaxWorkbookRows = 1048576;

// Closes the archive without writing anything back; it is only ever read.
struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

// The texts of one part of a workbook read as XML texts, noting the first
// that its format does not allow (an "&" that starts no reference).
class TPartTexts {
public:
    // The text is returned even when it is malformed, so a caller can convert many texts and test
    // fault() once, but must do so before handing the results on. `where` names the place for the
    // message, such as "la cellule A2".
    QString operator()(const pugi::char_t* s, const QString& where = QString())
    {
        bool wellFormed = true;
        QString t = XmlText(s, &wellFormed);
        // Later faults do not replace the first, so the message names the earliest place. The
        // quoted text is cut to 40 characters.
        if (!wellFormed && FFault.isEmpty())
            FFault = QStringLiteral(
                         "%1« %2 », où un « & » n'ouvre ni une entité du format (&amp; &lt; &gt; &quot; "
                         "&apos;) ni un code de caractère (une entité que le classeur déclare n'est jamais lue)")
                         .arg(where.isEmpty() ? QString() : where + QStringLiteral(" tient "),
                              QString::fromUtf8(s).left(40));
        return t;
    }
    // Empty as long as every text converted so far was well formed.
    const QString& fault() const { return FFault; }

private:
    QString FFault;
};

// A cell reference such as "AB12": its column and row (from 1); false
// when it is none (letters then digits, within a workbook's grid).
bool cellRef(const QString& ref, int32_t& col, int32_t& row)
{
    // Letters count in base 26 with A as 1: "AB12" gives 1 * 26 + 2 = 28 for the column and 12 for
    // the row. On false, col and row may hold partial values and must not be used.
    col = 0;
    qsizetype i = 0;
    while (i < ref.size() && ((ref.at(i) >= u'A' && ref.at(i) <= u'Z') || (ref.at(i) >= u'a' && ref.at(i) <= u'z'))) {
        col = col * 26 + (ref.at(i).toUpper().unicode() - u'A' + 1);
        // Tested at each letter, so a long run of letters stops here before col can overflow.
        if (col > kMaxWorkbookCols)
            return false;
        ++i;
    }
    const QStringView digits = QStringView(ref).mid(i);
    // Seven digits are enough for 1048576 and keep the row well within 32 bits.
    if (digits.isEmpty() || digits.size() > 7)
        return false;
    row = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return false;
        row = row * 10 + (c.unicode() - u'0');
    }
    // A column of 0 means there were no letters, as in "12"; a row of 0 comes from "A0".
    return col >= 1 && row >= 1 && row <= kMaxWorkbookRows;
}

// A row number as the format writes it (decimal digits); -1 when none.
int64_t rowNumber(const QString& text)
{
    // Twelve digits cannot overflow 64 bits. The range is left to the caller, which reports "2x"
    // as no number but 0 or 2000000 as outside the grid.
    if (text.isEmpty() || text.size() > 12)
        return -1;
    int64_t n = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// A shared or inline text: its text, or its runs' texts, with the
// workbook's escapes decoded.
QString siText(pugi::xml_node si, TPartTexts& text, const QString& where)
{
    // Only direct t and r children are read, so the phonetic hints a text may carry in rPh
    // elements stay out.
    QString s;
    if (pugi::xml_node t = si.child("t"))
        s += text(t.text().get(), where);
    for (pugi::xml_node r : si.children("r"))
        s += text(r.child("t").text().get(), where);
    // Escapes are decoded last, on the joined text, so one split between two runs is still
    // recognised.
    return WorkbookStringDecoded(s);
}

} // namespace

// What one open() produced. After a failed open the name and the binary flag remain, but zip is
// null, and every read tests for that.
struct XlsxBook::Parts {
    QString fileName;
    // The file's bytes, which the archive reads from while it is open.
    QByteArray bytes;
    // Declared after bytes so that it is destroyed first: the archive points into them without
    // owning a copy. For the same reason bytes must not change while zip is set.
    ZipPtr zip;
    bool binary = false;
    // Speaks of the latest sheets() or readCells(), each of which clears it on entry.
    bool refused = false;

    // Gives true only when the entry was read in full; on false, out may hold a partly filled
    // buffer. An empty entry is a success with no bytes.
    bool readEntry(const QString& name, QByteArray& out) const
    {
        // The name can come from a relation inside the workbook, so it is checked here again and
        // not only when the archive is opened.
        if (!SpreadXlsx::safeEntryName(name))
            return false;
        zip_stat_t st;
        zip_stat_init(&st);
        const QByteArray n = name.toUtf8();
        // An entry whose size is unknown cannot be held to the bound, so it is not read either.
        if (zip_stat(zip.get(), n.constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > kMaxEntrySize)
            return false;
        zip_file_t* f = zip_fopen(zip.get(), n.constData(), 0);
        if (!f)
            return false;
        out.resize(qsizetype(st.size));
        zip_int64_t got = 0;
        // One zip_fread may give fewer bytes than asked. Zero or a negative result, an early end
        // or an error, leaves the loop, and the comparison at the end turns it into false.
        while (zip_uint64_t(got) < st.size) {
            const zip_int64_t r = zip_fread(f, out.data() + got, st.size - zip_uint64_t(got));
            if (r <= 0)
                break;
            got += r;
        }
        zip_fclose(f);
        return zip_uint64_t(got) == st.size;
    }
    // Tells an absent part from one that is there but cannot be read; readEntry() answers false to
    // both.
    bool hasEntry(const char* name) const
    {
        zip_stat_t st;
        zip_stat_init(&st);
        return zip_stat(zip.get(), name, 0, &st) == 0;
    }

    // Parses a part. Its references are decoded by TPartTexts, so that one
    // that names U+0000 never cuts the text it is in; a text of blanks or
    // line ends alone is kept (a cell holding a space is not empty). A part
    // that declares a document type is refused (`refusal` says why): none
    // of its entities is expanded or fetched, the part is not read.
    bool parse(pugi::xml_document& doc, const QByteArray& bytes, const QString& part, QString& refusal) const
    {
        // parse_doctype keeps the declaration as a node, without which the loop below would find
        // nothing to refuse. Dropping parse_escapes leaves each "&" in the text for XmlText to
        // judge.
        const unsigned options =
            (pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_doctype) & ~pugi::parse_escapes;
        // False with an empty refusal means the bytes are not readable XML. Callers rely on this
        // to tell damage from a refusal.
        if (!doc.load_buffer(bytes.constData(), size_t(bytes.size()), options, pugi::encoding_utf8))
            return false;
        // A document type stands beside the root element, never inside it, so the top-level nodes
        // are enough.
        for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
            if (n.type() == pugi::node_doctype) {
                refusal = QStringLiteral(
                              "Le classeur %1 est refusé : sa partie %2 déclare un type de document "
                              "(<!DOCTYPE>, des entités), qu'un classeur ne contient pas")
                              .arg(fileName, part);
                return false;
            }
        return true;
    }
    QString refusedText(const QString& part, const QString& fault) const
    {
        return QStringLiteral("Le classeur %1 est refusé : dans sa partie %2, %3").arg(fileName, part, fault);
    }

    // The sheets of a workbook: names and entry paths, in order (and whether
    // each is hidden). False when it cannot be read, with `refusal` when
    // its format does not allow it.
    bool sheetEntries(std::vector<std::pair<QString, QString>>& sheets, std::vector<bool>* hidden,
                      QString& refusal) const
    {
        const QString workbookPart = QStringLiteral("xl/workbook.xml"),
                      relsPart = QStringLiteral("xl/_rels/workbook.xml.rels");
        QByteArray wb, rels;
        if (!readEntry(workbookPart, wb))
            return false;
        std::map<QString, QString> targets;
        // The relations are optional: when they are absent or not readable XML, targets stays
        // empty and the paths are worked out by position. Only a refusal or a malformed reference
        // stops the reading.
        if (readEntry(relsPart, rels)) {
            pugi::xml_document d;
            TPartTexts text;
            if (parse(d, rels, relsPart, refusal))
                for (pugi::xml_node r : d.child("Relationships").children("Relationship"))
                    targets[text(r.attribute("Id").value())] = text(r.attribute("Target").value());
            if (!refusal.isEmpty() || !text.fault().isEmpty()) {
                if (refusal.isEmpty())
                    refusal = refusedText(relsPart, text.fault());
                return false;
            }
        }
        pugi::xml_document doc;
        if (!parse(doc, wb, workbookPart, refusal))
            return false;
        TPartTexts text;
        int i = 0;
        for (pugi::xml_node s : doc.child("workbook").child("sheets").children("sheet")) {
            // Counts every sheet, including those with a relation, so that the fallback below uses
            // the sheet's position.
            ++i;
            const QString rid = text(s.attribute("r:id").value());
            // A third sheet whose r:id has no relation is looked for in worksheets/sheet3.xml.
            QString target = targets.count(rid) ? targets[rid] : QStringLiteral("worksheets/sheet%1.xml").arg(i);
            // A leading "/" starts from the archive's root: "/xl/worksheets/sheet1.xml" only loses
            // its slash. Any other target is relative to xl/, so "worksheets/sheet1.xml" becomes
            // "xl/worksheets/sheet1.xml".
            target = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
            // Grows in step with hidden: one position in both lists is one sheet, and it is also
            // the index readCells() takes.
            sheets.emplace_back(WorkbookStringDecoded(text(s.attribute("name").value())), target);
            if (hidden) {
                const QString state = text(s.attribute("state").value());
                hidden->push_back(state == u"hidden" || state == u"veryHidden");
            }
        }
        // Tested once after the loop, so on false sheets may already be filled; the callers drop
        // it.
        if (!text.fault().isEmpty()) {
            refusal = refusedText(workbookPart, text.fault());
            return false;
        }
        return true;
    }
};

XlsxBook::XlsxBook() : d(std::make_unique<Parts>()) {}
// Defined here, where Parts is complete, because unique_ptr needs the full type to destroy it.
XlsxBook::~XlsxBook() = default;

// On failure nothing of an earlier workbook remains, since the state is replaced before the new
// file is even looked at.
bool XlsxBook::open(const QString& fileName, QString* error)
{
    d = std::make_unique<Parts>();
    d->fileName = fileName;
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        // The archive goes before the bytes it reads from.
        d->zip.reset();
        d->bytes.clear();
        return false;
    };
    // One open, which never waits (a named pipe, a device, a folder are
    // refused), then every part from the bytes it gave.
    QString why;
    {
        QFile file;
        if (!OpenRegularFile(fileName, file, &why))
            return fail(QStringLiteral("Impossible d'ouvrir le classeur %1 : %2").arg(fileName, why));
        // Read up to the bound in pieces: what is kept follows the file's size.
        const auto tooLarge = [&] {
            return fail(QStringLiteral("Impossible d'ouvrir le classeur %1 : il dépasse %2 Mo")
                            .arg(fileName)
                            .arg(kMaxFileSize >> 20));
        };
        // Spares reading a file already known to be too large. The size is tested again while
        // reading, because a file may grow or report less than it gives.
        if (file.size() > kMaxFileSize)
            return tooLarge();
        d->bytes.reserve(qsizetype(file.size()));
        for (;;) {
            const QByteArray piece = file.read(qint64(1) << 20);
            // An empty piece means the end or an error; file.error() tells which once the loop is
            // over.
            if (piece.isEmpty())
                break;
            d->bytes += piece;
            if (d->bytes.size() > kMaxFileSize)
                return tooLarge();
        }
        if (file.error() != QFileDevice::NoError)
            return fail(QStringLiteral("Impossible d'ouvrir le classeur %1 : %2").arg(fileName, file.errorString()));
    }
    // Comes before the zip is tried, which would fail with a message that says nothing about the
    // format.
    if (d->bytes.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))) {
        d->binary = true;
        return fail(
            QStringLiteral("Le classeur %1 est au format .xls, qui n'est pas lu : enregistrez-le au format .xlsx")
                .arg(fileName));
    }
    zip_error_t zerr;
    zip_error_init(&zerr);
    // The 0 tells libzip not to free the buffer: it stays the property of d->bytes.
    zip_source_t* src = zip_source_buffer_create(d->bytes.constData(), zip_uint64_t(d->bytes.size()), 0, &zerr);
    zip_error_fini(&zerr);
    if (src) {
        zip_error_init(&zerr);
        d->zip.reset(zip_open_from_source(src, ZIP_RDONLY, &zerr));
        zip_error_fini(&zerr);
        // A successful open takes over the source; after a failed one it still belongs to this
        // code and has to be freed.
        if (!d->zip)
            zip_source_free(src);
    }
    if (!d->zip)
        return fail(QStringLiteral("Impossible d'ouvrir le classeur %1").arg(fileName));
    const zip_int64_t n = zip_get_num_entries(d->zip.get(), 0);
    // One bad entry name fails the whole workbook, even if no read would ever ask for that entry.
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(d->zip.get(), zip_uint64_t(i), 0);
        if (!name || !SpreadXlsx::safeEntryName(QString::fromUtf8(name)))
            return fail(QStringLiteral("Le classeur %1 contient un nom d'entrée dangereux (chemin absolu ou \"..\")")
                            .arg(fileName));
    }
    return true;
}

bool XlsxBook::binary() const { return d->binary; }

bool XlsxBook::refused() const { return d->refused; }

// Gives false rather than touching a null archive before open() or after a failed one.
bool XlsxBook::hasWorkbookPart() const { return d->zip && d->hasEntry("xl/workbook.xml"); }

bool XlsxBook::sheets(std::vector<XlsxSheet>& out, QString* error)
{
    out.clear();
    std::vector<std::pair<QString, QString>> entries;
    std::vector<bool> hidden;
    QString refusal;
    d->refused = false;
    // With no archive open, refusal stays empty and the general message is used.
    if (!d->zip || !d->sheetEntries(entries, &hidden, refusal)) {
        d->refused = !refusal.isEmpty();
        if (error)
            *error = !refusal.isEmpty() ? refusal : QStringLiteral("%1 n'est pas un classeur lisible").arg(d->fileName);
        return false;
    }
    for (size_t i = 0; i < entries.size(); ++i)
        out.push_back({entries[i].first, i < hidden.size() && hidden[i]});
    return true;
}

// The index counts from 0, while messages show it plus one. True may come with entries in faults:
// those cells are left out of cells. False leaves both lists empty.
bool XlsxBook::readCells(int index, std::vector<XlsxCell>& cells, QString* error, std::vector<XlsxFault>* faults)
{
    cells.clear();
    if (faults)
        faults->clear();
    const QString& fileName = d->fileName;
    const auto fault = [faults](int32_t col, int32_t row, const QString& why) {
        if (faults)
            faults->push_back({col, row, why});
    };
    d->refused = false;
    // Clears what was gathered so far, so that a caller never sees half a sheet or faults of a
    // read that failed.
    const auto failed = [&](const QString& why) {
        if (error)
            *error = why;
        cells.clear();
        if (faults)
            faults->clear();
        return false;
    };
    // What the format does not allow refuses the workbook whole.
    const auto refusedBy = [&](const QString& why) {
        d->refused = true;
        return failed(why);
    };
    std::vector<std::pair<QString, QString>> sheets;
    QString refusal;
    // The order matters: a refusal is reported before the index is judged, and sheets is only
    // measured once it is filled.
    if (!d->zip || !d->sheetEntries(sheets, nullptr, refusal) || index < 0 || index >= int(sheets.size()))
        return !refusal.isEmpty()
                   ? refusedBy(refusal)
                   : failed(QStringLiteral("Le classeur %1 n'a pas de feuille %2").arg(fileName).arg(index + 1));
    QStringList shared;
    QByteArray bytes;
    // The shared texts: none in the workbook, or a table that cannot be read.
    bool sharedUnreadable = false;
    {
        const QString part = QStringLiteral("xl/sharedStrings.xml");
        // A workbook without this part is normal and reports nothing here; one whose table is
        // there but unreadable sets sharedUnreadable, which changes what its cells report.
        const bool present = d->hasEntry("xl/sharedStrings.xml");
        pugi::xml_document doc;
        TPartTexts text;
        if (present && d->readEntry(part, bytes) && d->parse(doc, bytes, part, refusal) && doc.child("sst")) {
            // Texts are numbered from 0 in order, as the cells refer to them. Empty ones are kept
            // too, or every later number would shift.
            for (pugi::xml_node si : doc.child("sst").children("si"))
                shared << siText(si, text, QStringLiteral("le texte partagé n° %1").arg(shared.size()));
            if (!text.fault().isEmpty())
                return refusedBy(d->refusedText(part, text.fault()));
        } else if (!refusal.isEmpty()) {
            return refusedBy(refusal);
        } else if (present) {
            sharedUnreadable = true;
            // Column 0 and row 0 mark a fault that belongs to no one cell.
            fault(0, 0, QStringLiteral("la table des textes partagés (xl/sharedStrings.xml) est illisible"));
        }
    }
    const QString& part = sheets[size_t(index)].second;
    if (!d->readEntry(part, bytes))
        return failed(QStringLiteral("La feuille %1 du classeur %2 ne peut être lue").arg(index + 1).arg(fileName));
    pugi::xml_document doc;
    if (!d->parse(doc, bytes, part, refusal))
        return !refusal.isEmpty()
                   ? refusedBy(refusal)
                   : failed(QStringLiteral("Le classeur %1 est endommagé : sa feuille %2 n'est pas un XML "
                                           "lisible")
                                .arg(fileName)
                                .arg(index + 1));
    // A position off the grid is damage, not a refusal: refused() stays false.
    const auto outside = [&](const QString& where) {
        return failed(QStringLiteral("Le classeur %1 est endommagé : la feuille %2 nomme une cellule hors de la grille "
                                     "d'un classeur (%3)")
                          .arg(fileName)
                          .arg(index + 1)
                          .arg(where.left(20)));
    };
    const auto refused = [&](const QString& why) {
        return refusedBy(
            QStringLiteral("Le classeur %1 est refusé : dans sa feuille %2, %3").arg(fileName).arg(index + 1).arg(why));
    };
    TPartTexts text;
    const pugi::xml_node worksheet = doc.child("worksheet");
    // Only the first table is walked below, so a second one would be lost silently. A sheet with
    // no table at all simply has no cells.
    if (worksheet.child("sheetData").next_sibling("sheetData"))
        return refused(QStringLiteral("deux tables de cellules (<sheetData>)"));
    int64_t rowNo = 0;
    // The rows' numbers so far, rising: a row that comes back is said doubled.
    std::vector<int64_t> rowsSeen;
    for (pugi::xml_node r : worksheet.child("sheetData").children("row")) {
        const int64_t previousRow = rowNo;
        if (r.attribute("r")) {
            const QString written = text(r.attribute("r").value());
            rowNo = rowNumber(written);
            if (rowNo < 0)
                return refused(QStringLiteral("le numéro de ligne « %1 » n'en est pas un").arg(written.left(20)));
        } else {
            // An unnumbered row follows its predecessor: after row 5 it is row 6, and at the top
            // of the sheet it is row 1.
            rowNo = previousRow + 1;
        }
        // A row outside a workbook's rows is damage: refused before anything grows.
        if (rowNo < 1 || rowNo > kMaxWorkbookRows)
            return outside(QStringLiteral("ligne %1").arg(rowNo));
        // Rows stand in rising order, each once: a second row of one
        // number would hide the first.
        if (rowNo <= previousRow && std::binary_search(rowsSeen.begin(), rowsSeen.end(), rowNo))
            return refused(QStringLiteral("deux lignes portent le numéro %1").arg(rowNo));
        // A number already seen was caught just above. With rows 1, 3, 2 the 2 is not among those
        // seen, so it is reported here as out of order.
        if (rowNo < previousRow)
            return refused(QStringLiteral("la ligne %1 suit la ligne %2 (les lignes ne sont pas dans l'ordre)")
                               .arg(rowNo)
                               .arg(previousRow));
        // Added only after the checks, which keeps the list sorted as the binary search requires.
        rowsSeen.push_back(rowNo);
        int32_t colNo = 0;
        for (pugi::xml_node c : r.children("c")) {
            // The position when the cell has no reference: the column after the previous cell, in
            // the current row. A reference overrides both.
            int32_t col = colNo + 1, row = int32_t(rowNo);
            if (c.attribute("r")) {
                const QString ref = text(c.attribute("r").value());
                if (!cellRef(ref, col, row))
                    return outside(ref);
                if (row != rowNo)
                    return refused(
                        QStringLiteral("la cellule %1 est écrite dans la ligne %2").arg(ref.left(20)).arg(rowNo));
            }
            // Only an unnumbered cell can get this far, one that follows the last column, as
            // cellRef() already bounds the others.
            if (col > kMaxWorkbookCols)
                return outside(SpreadXlsx::cellName(col, row));
            // colNo is the last column taken in this row, 0 before the first. After B2 (2), A2
            // gives 1 and is out of order; after A2, another A2 is equal and so doubled.
            if (col <= colNo)
                return refused(col == colNo
                                   ? QStringLiteral("la cellule %1 y est deux fois").arg(SpreadXlsx::cellName(col, row))
                                   : QStringLiteral("la cellule %1 suit la cellule %2 (les cellules ne sont pas "
                                                    "dans l'ordre)")
                                         .arg(SpreadXlsx::cellName(col, row), SpreadXlsx::cellName(colNo, row)));
            colNo = col;
            const QString where = QStringLiteral("la cellule ") + SpreadXlsx::cellName(col, row);
            const QString type = text(c.attribute("t").value(), where);
            const QString v = text(c.child("v").text().get(), where);
            XlsxCell cell;
            cell.col = col;
            cell.row = row;
            // A value the cell cannot give is left out, and said.
            bool unreadable = false;
            // The value is a number into the shared texts. A cell with no v element is merely
            // empty, while an empty v element is a fault.
            if (type == u"s") {
                bool ok = false;
                const int i = v.trimmed().toInt(&ok);
                if (ok && i >= 0 && i < shared.size()) {
                    cell.text = shared[i];
                } else if (!v.isEmpty() || c.child("v")) {
                    unreadable = true;
                    fault(col, row,
                          !ok ? QStringLiteral("numéro de texte partagé illisible '%1'").arg(v.left(20))
                          : sharedUnreadable ? QStringLiteral("texte partagé n° %1 illisible").arg(i)
                                             : QStringLiteral("texte partagé n° %1 absent du classeur").arg(i));
                }
            } else if (type == u"inlineStr") {
                cell.text = siText(c.child("is"), text, where);
            } else if (type == u"b") {
                cell.kind = XlsxCell::Boolean;
                // Anything but "1" becomes "0", but a value other than "0", "1" or nothing is also
                // reported, and its cell dropped below.
                cell.text = v == u"1" ? QStringLiteral("1") : QStringLiteral("0");
                if (!v.isEmpty() && v != u"0" && v != u"1") {
                    unreadable = true;
                    fault(col, row, QStringLiteral("valeur booléenne illisible '%1'").arg(v.left(20)));
                }
            } else if (type.isEmpty() || type == u"n") {
                cell.kind = XlsxCell::Number;
                // The number stays as the file writes it; the conversion only checks that it is
                // one, so no digits are lost to rounding.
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
            // A cell's formula is kept beside its last computed value.
            const QString f = text(c.child("f").text().get(), where);
            // Tested before the cell can be skipped, so a malformed reference refuses the workbook
            // even where the value would be left out.
            if (!text.fault().isEmpty())
                return refused(text.fault());
            if (unreadable)
                continue;
            // A cell with neither text nor formula, such as one that only carries a style, is not
            // reported as a cell. One with a formula and no computed value is kept.
            if ((cell.text.isEmpty() && f.isEmpty()) || row < 1 || col < 1)
                continue;
            // The file stores the formula without its sign: "A1+B1" becomes "=A1+B1".
            if (!f.isEmpty())
                cell.formula = QLatin1Char('=') + f;
            cells.push_back(cell);
        }
    }
    if (!text.fault().isEmpty())
        return refused(text.fault());
    // Also reached for a sheet with no cells, and when some were left out; the caller looks at
    // faults to know.
    return true;
}

} // namespace platform::spread

#include "exchange/exchange_files.h"

#include "platform/rtl/cp1252.h"
#include "platform/rtl/format_settings.h"
#include "platform/spread/spread_files.h"
#include "platform/spread/spread_sheet.h"
#include "platform/spread/spread_xlsx.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"
#include "platform/files/save_file.h"
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamWriter>

#include <algorithm>
#include <optional>

namespace fer {

namespace {

// An export is written again by the next run: whole or not at all, nothing flushed.
bool saveBytes(const QString& fileName, const QByteArray& bytes, QString* error)
{
    platform::TSaveFile file(fileName, platform::TTargetLinks::Refused, platform::TDurability::Replaceable);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}


QByteArray html(const QString& title, const TExchangeRows& rows, bool titleRow)
{
    QString out = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head>\n<body><table border=\"1\">\n")
                      .arg(title.toHtmlEscaped());
    for (int r = 0; r < rows.size(); ++r) {
        const QString cell = r == 0 && titleRow ? QStringLiteral("th") : QStringLiteral("td");
        out += QStringLiteral("<tr>");
        for (const QString& c : rows[r])
            out += QStringLiteral("<%1>%2</%1>").arg(cell, c.toHtmlEscaped());
        out += QStringLiteral("</tr>\n");
    }
    out += QStringLiteral("</table></body></html>\n");
    return out.toUtf8();
}

// An element name from a column title: letters, digits, "_", "-" and "." kept, others "_".
QString elementName(const QString& title, int column)
{
    QString n;
    for (QChar c : title)
        n += c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.') ? c : QLatin1Char('_');
    if (n.isEmpty() || !(n[0].isLetter() || n[0] == QLatin1Char('_')))
        n.prepend(QStringLiteral("Col%1_").arg(column + 1));
    return n;
}

QByteArray xml(const QString& modelName, const QStringList& titles, const TExchangeRows& rows, bool titleRow)
{
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(elementName(QStringLiteral("Modele") + modelName, 0));
    QStringList names;
    for (int c = 0; c < titles.size(); ++c)
        names << elementName(titles[c], c);
    for (int r = titleRow ? 1 : 0; r < rows.size(); ++r) {
        w.writeStartElement(QStringLiteral("ligne"));
        for (int c = 0; c < rows[r].size(); ++c)
            w.writeTextElement(c < names.size() ? names[c] : QStringLiteral("Col%1").arg(c + 1), rows[r][c]);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}

// The rows of a delimited text fed in pieces. Cells end at the column
// separator, rows at CR LF; in a file whose first row ends with a line feed
// alone, at every line feed (CR LF too). Anywhere else a CR or a line feed
// is a character of its cell. A cell that starts with a double quote is
// enclosed: it runs to the double quote that closes it (a doubled one is a
// quote of its text), and the separators and line ends inside are its own.
// Its text is what the quotes enclose. An
// enclosed cell whose closing quote is followed by more than the separator
// or the row's end is read as the file gives it when its quotes enclose no
// separator and no line end, and cannot be read otherwise; an enclosure that
// the file never closes refuses the file. A row without a value is kept as
// an empty list, and only once a row with a value follows it.
class TDelimitedRows {
public:
    TDelimitedRows(QChar separator, TExchangeRows& rows) : FSep(separator), FRows(rows) {}
    // False once a limit is passed (`Refusal` says which).
    bool Feed(QStringView text)
    {
        for (qsizetype i = 0; i < text.size() && FRefusal.isEmpty(); ++i)
            Take(text[i]);
        return FRefusal.isEmpty();
    }
    bool Finish()
    {
        if (FRefusal.isEmpty() && FState == Enclosed) {
            FRefusal = QStringLiteral("le guillemet qui ouvre la cellule de la ligne %1, colonne %2 n'est jamais fermé")
                           .arg(FRowsSeen + 1)
                           .arg(FRow.size() + 1);
            return false;
        }
        if (FState == QuoteInEnclosed)
            FState = Closed;
        if (FPendingCR) {
            FPendingCR = false;
            Char(QLatin1Char('\r'));
        }
        if (FRefusal.isEmpty() && (!FField.isEmpty() || !FRow.isEmpty() || FState != Plain)) {
            EndRow();
            FEndless = true;
        }
        return FRefusal.isEmpty();
    }
    const QString& Refusal() const { return FRefusal; }
    // The file's last line has no line end.
    bool Endless() const { return FEndless; }
    // The enclosed cells that cannot be read, by row (from 0, as the rows
    // hold them) and column.
    const QList<QPair<int, int>>& Broken() const { return FBroken; }

private:
    enum TState { Plain, Enclosed, QuoteInEnclosed, Closed };

    void Take(QChar c)
    {
        if (FState == Enclosed) {
            FRaw += c;
            if (c == QLatin1Char('"')) {
                FState = QuoteInEnclosed;
                return;
            }
            FStructural = FStructural || c == FSep || c == QLatin1Char('\r') || c == QLatin1Char('\n');
            FField += c;
            return;
        }
        if (FState == QuoteInEnclosed) {
            if (c == QLatin1Char('"')) {
                FRaw += c;
                FField += c;
                FState = Enclosed;
                return;
            }
            FState = Closed;
        }
        if (FPendingCR) {
            FPendingCR = false;
            if (c == QLatin1Char('\n')) {
                if (FEnds == Unknown)
                    FEnds = CrLf;
                EndRow();
                return;
            }
            Char(QLatin1Char('\r'));
        }
        if (c == QLatin1Char('\r')) {
            FPendingCR = true;
        } else if (c == QLatin1Char('\n') && FEnds != CrLf) {
            FEnds = Lf;
            EndRow();
        } else {
            Char(c);
        }
    }
    // A character of a row outside any enclosure.
    void Char(QChar c)
    {
        if (c == FSep) {
            EndCell();
            return;
        }
        if (FState == Closed) {
            // More than the row's structure after the closing quote.
            FState = Plain;
            if (FStructural)
                FCellBroken = true;
            FField = FRaw;
        } else if (c == QLatin1Char('"') && FField.isEmpty() && !FCellBroken) {
            FState = Enclosed;
            FRaw = c;
            FStructural = false;
            return;
        }
        FField += c;
    }
    void EndCell()
    {
        FRow << FField;
        if (FCellBroken)
            FBrokenInRow << int(FRow.size()) - 1;
        FField.clear();
        FRaw.clear();
        FState = Plain;
        FStructural = FCellBroken = false;
    }
    void EndRow()
    {
        EndCell();
        ++FRowsSeen;
        if (++FLines > kExchangeTextMaxLines) {
            FRefusal = QStringLiteral("il a plus de %1 lignes").arg(kExchangeTextMaxLines);
            return;
        }
        const bool blank =
            std::all_of(FRow.cbegin(), FRow.cend(), [](const QString& cell) { return cell.trimmed().isEmpty(); });
        if (blank && FBrokenInRow.isEmpty()) {
            ++FBlanks;
        } else {
            if (++FFilled > kExchangeMaxRows) {
                FRefusal = QStringLiteral("il a plus de %1 lignes de valeurs").arg(kExchangeMaxRows);
                return;
            }
            for (; FBlanks > 0; --FBlanks)
                FRows << QStringList();
            for (int column : FBrokenInRow)
                FBroken << qMakePair(int(FRows.size()), column);
            FRows << FRow;
        }
        FRow = QStringList();
        FBrokenInRow.clear();
    }
    const QChar FSep;
    TExchangeRows& FRows;
    QStringList FRow;
    QString FField, FRaw;
    TState FState = Plain;
    enum { Unknown, CrLf, Lf } FEnds = Unknown;
    bool FPendingCR = false, FEndless = false;
    // The enclosure held a separator or a line end; the cell cannot be read.
    bool FStructural = false, FCellBroken = false;
    QList<int> FBrokenInRow;
    QList<QPair<int, int>> FBroken;
    qint64 FLines = 0, FBlanks = 0, FFilled = 0, FRowsSeen = 0;
    QString FRefusal;
};

// What a text enclosed in double quotes (its own doubled) encloses; any
// other text as it is.
QString enclosedText(const QString& text)
{
    if (text.size() < 2 || !text.startsWith(QLatin1Char('"')) || !text.endsWith(QLatin1Char('"')))
        return text;
    const QStringView inner = QStringView(text).mid(1, text.size() - 2);
    if (inner.toString().remove(QLatin1String("\"\"")).contains(QLatin1Char('"')))
        return text;
    return inner.toString().replace(QLatin1String("\"\""), QLatin1String("\""));
}

// The text of a cell as a delimited file holds it: enclosed in double quotes
// (its own doubled) when it holds the separator, a line end or starts with a
// quote, so that it reads back whole. With the model's texts in quotes, a
// cell that already is one such enclosure (the export quoted it) is written
// as it is.
QString delimitedCell(const QString& cell, QChar separator, bool quotedTexts)
{
    const bool starts = cell.startsWith(QLatin1Char('"'));
    if (!starts && !cell.contains(separator) && !cell.contains(QLatin1Char('\r')) && !cell.contains(QLatin1Char('\n')))
        return cell;
    if (quotedTexts && enclosedText(cell) != cell)
        return cell;
    return QLatin1Char('"') + QString(cell).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

QString delimited(const TImpExpModel& model, const TExchangeRows& rows)
{
    const QString sep = ImpExpColumnSeparator(model);
    const QChar separator = sep.isEmpty() ? QLatin1Char('\t') : sep.at(0);
    QString text;
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0)
                text += sep;
            text += delimitedCell(row[c], separator, model.Guillemets);
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

// Why a cell's text cannot be taken: a control character (other than a
// tab) anywhere in it, also beside its value (a vertical tab, a form feed,
// a lone carriage return), named with its place in the cell; empty when the
// cell may be read.
QString controlCharacterIn(const QString& cell)
{
    for (qsizetype i = 0; i < cell.size(); ++i)
        if (cell[i].category() == QChar::Other_Control && cell[i] != QLatin1Char('\t'))
            return QStringLiteral("caractère de contrôle U+%1 en position %2")
                .arg(QString::number(cell[i].unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')))
                .arg(i + 1);
    return QString();
}

// Reads a delimited text file a piece at a time: its encoding by its
// byte-order mark, else UTF-8 when the whole file is, else Windows-1252.
bool ReadDelimitedFile(const QString& fileName, QChar separator, TExchangeRows& rows, QString* error, bool& endless,
                       QList<QPair<int, int>>& broken)
{
    endless = false;
    broken.clear();
    const auto fail = [&](const QString& why) {
        rows.clear();
        if (error)
            *error = why;
        return false;
    };
    // Opened without waiting: a named pipe or a device is refused.
    QFile f;
    QString why;
    if (!platform::OpenRegularFile(fileName, f, &why))
        return fail(QStringLiteral("Impossible de lire le fichier %1 : %2").arg(fileName, why));
    if (f.size() > kExchangeTextMaxBytes)
        return fail(QStringLiteral("Le fichier %1 fait %2 Mo, au-delà des %3 Mo d'un fichier d'échange : il n'est pas "
                                   "importé")
                        .arg(fileName)
                        .arg((f.size() + (qint64(1) << 20) - 1) >> 20)
                        .arg(kExchangeTextMaxBytes >> 20));
    constexpr qint64 kPiece = qint64(1) << 20;
    const QByteArray head = f.peek(3);
    enum { Utf16LE, Utf16BE, Utf8, Cp1252 } encoding = Cp1252;
    qint64 skip = 0;
    if (head.startsWith("\xFF\xFE")) {
        encoding = Utf16LE;
        skip = 2;
    } else if (head.startsWith("\xFE\xFF")) {
        encoding = Utf16BE;
        skip = 2;
    } else if (head.startsWith("\xEF\xBB\xBF")) {
        encoding = Utf8;
        skip = 3;
    } else {
        // UTF-8 only when the whole file is.
        QStringDecoder probe(QStringDecoder::Utf8);
        while (!f.atEnd() && !probe.hasError()) {
            const QByteArray piece = f.read(kPiece);
            (void)QString(probe(piece));
        }
        encoding = probe.hasError() ? Cp1252 : Utf8;
        f.seek(0);
    }
    f.seek(skip);
    std::optional<QStringDecoder> decoder;
    if (encoding == Utf16LE)
        decoder.emplace(QStringDecoder::Utf16LE);
    else if (encoding == Utf16BE)
        decoder.emplace(QStringDecoder::Utf16BE);
    else if (encoding == Utf8)
        decoder.emplace(QStringDecoder::Utf8);
    rows.clear();
    TDelimitedRows reader(separator, rows);
    while (!f.atEnd()) {
        const QByteArray piece = f.read(kPiece);
        if (piece.isEmpty() && f.error() != QFileDevice::NoError)
            return fail(QStringLiteral("Impossible de lire le fichier ") + fileName);
        const QString text = decoder ? QString((*decoder)(piece)) : platform::fromCp1252(piece);
        if (!reader.Feed(text))
            return fail(QStringLiteral("Le fichier %1 n'est pas importé : %2").arg(fileName, reader.Refusal()));
    }
    if (!reader.Finish())
        return fail(QStringLiteral("Le fichier %1 n'est pas importé : %2").arg(fileName, reader.Refusal()));
    endless = reader.Endless();
    broken = reader.Broken();
    return true;
}

} // namespace

std::optional<double> ExchangeCellNumber(const QString& text, QChar decimal, QChar thousands, int* decimals)
{
    QString t = text.trimmed();
    if (!thousands.isNull())
        t.remove(thousands);
    // The thousands of the user's language may also be a no-break space.
    t.remove(QChar(0x00A0));
    t.remove(QChar(0x202F));
    if (!decimal.isNull() && decimal != QLatin1Char('.'))
        t.replace(decimal, QLatin1Char('.'));
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+(\\.([0-9]+))?([eE][+-]?[0-9]+)?$"));
    const QRegularExpressionMatch m = number.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    if (decimals)
        *decimals = int(m.captured(2).size());
    return v;
}

bool WriteExchangeFile(const TImpExpModel& model, const QString& fileName, const QStringList& titles,
                       const TExchangeRows& rows, QString* error, const TExchangeColumns& columns)
{
    switch (model.tTypFic) {
    case 0:
    case 1: return saveBytes(fileName, platform::toCp1252(delimited(model, rows)), error);
    case 2: {
        platform::spread::SpreadSheet sheet;
        int width = 0;
        for (const QStringList& row : rows)
            width = std::max(width, int(row.size()));
        width = std::min(width, kExchangeSheetMaxColumns);
        sheet.setMaxCols(std::max(width, 1));
        sheet.setMaxRows(std::max(int(rows.size()), 1));
        const platform::TFormatSettings& format = platform::FormatSettings();
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < std::min(int(rows[r].size()), width); ++c) {
                // The figures of a number column are numbers; the title row stays texts.
                int decimals = 0;
                const std::optional<double> v =
                    columns.value(c) == TExchangeColumn::Number && !(r == 0 && model.ExpTitre)
                        ? ExchangeCellNumber(rows[r][c], format.DecimalSeparator, format.ThousandSeparator, &decimals)
                        : std::nullopt;
                if (!v) {
                    sheet.setValue(c + 1, r + 1, rows[r][c]);
                    continue;
                }
                platform::spread::TSS_CellType figure;
                figure.Typ = platform::spread::SS_TYPE_FLOAT;
                figure.Float.Left = 15;
                figure.Float.Right = int16_t(std::min(decimals, 15));
                sheet.setCellType(c + 1, r + 1, c + 1, r + 1, figure);
                sheet.setNumber(c + 1, r + 1, *v, decimals);
            }
        // Written whole beside its target, which it replaces once whole.
        return platform::spread::SpreadXlsx::write(sheet, fileName, QStringLiteral("Feuil1"), error);
    }
    case 3: return saveBytes(fileName, html(QFileInfo(fileName).completeBaseName(), rows, model.ExpTitre), error);
    case 4: return saveBytes(fileName, xml(model.Name, titles, rows, model.ExpTitre), error);
    default:
        if (error)
            *error = QStringLiteral("Type de fichier inconnu");
        return false;
    }
}

bool ReadExchangeFile(const TImpExpModel& model, const QString& fileName, TExchangeRows& rows, QString* error,
                      TExchangeFaults* faults)
{
    rows.clear();
    TExchangeFaults none;
    TExchangeFaults& said = faults ? *faults : none;
    said.Clear();
    // What stands there is looked at before any reader opens it: nothing
    // there (not even a link) says nothing here; what is no regular file this
    // user may read (a folder, a named pipe, a socket, a device, a link that
    // leads to one of them or nowhere) is named with its reason.
    const platform::TPathLook look = platform::LookAtPath(fileName);
    if (look.kind == platform::TPathKind::Missing && !look.IsLink()) {
        if (error)
            error->clear();
        return false;
    }
    if (const QString why = platform::NotAReadableFile(look); !why.isEmpty()) {
        if (error)
            *error = QStringLiteral("Impossible de lire le fichier %1 : %2").arg(fileName, why);
        return false;
    }
    if (model.tTypFic == 0 || model.tTypFic == 1) {
        const QString separator = ImpExpColumnSeparator(model);
        bool endless = false;
        QList<QPair<int, int>> broken;
        if (!ReadDelimitedFile(fileName, separator.isEmpty() ? QLatin1Char('\t') : separator.at(0), rows, error, endless,
                               broken))
            return false;
        // A last line without its line end and with fewer cells than the
        // title row is the end of a cut file: it is not read, and said.
        if (endless && model.ExpTitre && rows.size() >= 2) {
            const qsizetype widest = rows.first().size();
            if (rows.last().size() < widest) {
                said.LeftOut << QStringLiteral("Fichier %1 : sa dernière ligne (ligne %2) s'arrête après %3 cellule(s) sur "
                                               "%4, sans fin de ligne : le fichier semble coupé, cette ligne n'est pas "
                                               "importée")
                                    .arg(fileName)
                                    .arg(rows.size())
                                    .arg(rows.last().size())
                                    .arg(widest);
                rows.removeLast();
            }
        }
        // A row cut short or holding a value beyond the title's columns
        // does not give its cells by their places: none of it is read.
        const int titleRow = model.ExpTitre ? 1 : 0;
        if (titleRow > 0 && !rows.isEmpty()) {
            const qsizetype width = rows.first().size();
            for (int r = 1; r < rows.size(); ++r) {
                const QStringList& row = rows[r];
                if (!row.isEmpty() && row.size() != width)
                    said.Rows.insert(r - 1, QStringLiteral("elle a %1 cellule(s), le titre %2 : un séparateur ou une "
                                                           "fin de ligne hors guillemets la coupe")
                                                .arg(row.size())
                                                .arg(width));
            }
        }
        // A cell holding a control character, or whose quotes do not
        // enclose it, is not read: it stays in its place, its field named
        // where it is. A title cell that cannot be read is said (the columns
        // are read by their places).
        const auto unreadable = [&](int r, int c, const QString& why) {
            if (r < titleRow) {
                said.LeftOut << QStringLiteral("Fichier %1, ligne de titre, colonne %2 : %3 ; ce titre n'est pas lu")
                                    .arg(fileName)
                                    .arg(c + 1)
                                    .arg(why);
                return;
            }
            said.Cells.insert(TExchangeFaults::Key(r - titleRow, c), QStringLiteral("colonne %1 : %2").arg(c + 1).arg(why));
            rows[r][c] = UnreadableCellText();
        };
        for (const QPair<int, int>& cell : broken)
            if (cell.first < rows.size() && cell.second < rows[cell.first].size())
                unreadable(cell.first, cell.second, QStringLiteral("texte après le guillemet qui ferme la cellule"));
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                if (rows[r][c] != UnreadableCellText())
                    if (const QString why = controlCharacterIn(rows[r][c]); !why.isEmpty())
                        unreadable(r, c, why);
    } else if (model.tTypFic == 2) {
        // The workbook opened once: every sheet read from that one open file.
        using platform::spread::SpreadXlsx;
        platform::spread::XlsxBook book;
        if (!book.open(fileName, error)) {
            if (book.binary() && error)
                *error = QStringLiteral("Format .xls non lu : enregistrez-le au format .xlsx");
            return false;
        }
        // The rows as the cells there are: an empty row stays an empty list,
        // a row ends at its last cell.
        std::vector<platform::spread::XlsxSheet> sheets;
        if (!book.sheets(sheets, error))
            return false;
        if (sheets.empty()) {
            if (error)
                *error = QStringLiteral("Le classeur %1 n'a aucune feuille : il n'est pas importé").arg(fileName);
            return false;
        }
        std::vector<platform::spread::XlsxCell> cells;
        std::vector<platform::spread::XlsxFault> cellFaults;
        if (!book.readCells(0, cells, error, &cellFaults))
            return false;
        const QString first = sheets.front().name;
        if (sheets.front().hidden)
            said.Remarks << QStringLiteral("Classeur %1 : sa première feuille '%2' est masquée ; c'est elle qui est lue")
                                .arg(fileName, first);
        // Only the first sheet is read: the others that hold values are said.
        for (size_t i = 1; i < sheets.size(); ++i) {
            std::vector<platform::spread::XlsxCell> other;
            QString ignored;
            if (!book.readCells(int(i), other, &ignored)) {
                // A workbook whose format does not allow what a sheet holds is refused whole.
                if (book.refused()) {
                    if (error)
                        *error = ignored;
                    return false;
                }
                said.LeftOut << QStringLiteral("Classeur %1 : la feuille '%2' n'est pas lue (seule la première feuille "
                                               "d'un classeur est importée)")
                                    .arg(fileName, sheets[i].name);
                continue;
            }
            if (other.empty())
                continue;
            QSet<int32_t> filled;
            for (const platform::spread::XlsxCell& c : other)
                filled.insert(c.row);
            said.LeftOut << QStringLiteral("Classeur %1 : la feuille '%2' (%3 ligne(s) de valeurs) n'est pas lue : seule "
                                           "la première feuille d'un classeur est importée%4")
                                .arg(fileName, sheets[i].name)
                                .arg(filled.size())
                                .arg(cells.empty() ? QStringLiteral(", et la première ('%1') est vide").arg(first)
                                                   : QString());
        }
        const int titleRow = model.ExpTitre ? 1 : 0;
        // A cell of the first sheet named by its place, with what is wrong with it.
        const auto placeOf = [&first](int32_t col, int32_t row, const QString& why) {
            return QStringLiteral("cellule %1 de la feuille '%2' (ligne %3, colonne %4) : %5")
                .arg(SpreadXlsx::cellName(col, row), first)
                .arg(row)
                .arg(col)
                .arg(why);
        };
        for (const platform::spread::XlsxFault& f : cellFaults) {
            if (f.row < 1 || f.col < 1) {
                said.Remarks << QStringLiteral("Classeur %1, feuille '%2' : %3").arg(fileName, first, f.why);
                continue;
            }
            const QString where = placeOf(f.col, f.row, f.why);
            if (f.row <= titleRow) {
                said.Remarks << QStringLiteral("Classeur %1, titre de la colonne %2 illisible, %3")
                                    .arg(fileName)
                                    .arg(f.col)
                                    .arg(where);
                continue;
            }
            if (f.col > kExchangeSheetMaxColumns)
                continue;
            said.Cells.insert(TExchangeFaults::Key(f.row - 1 - titleRow, f.col - 1), where);
            platform::spread::XlsxCell marker;
            marker.col = f.col;
            marker.row = f.row;
            marker.text = UnreadableCellText();
            cells.push_back(marker);
        }
        int32_t lastRow = 0;
        for (const platform::spread::XlsxCell& c : cells) {
            if (c.col > kExchangeSheetMaxColumns) {
                if (error)
                    *error = QStringLiteral("Le classeur %1 a une valeur en %2, au-delà des %3 colonnes d'un fichier "
                                            "d'échange : il n'est pas importé")
                                 .arg(fileName, SpreadXlsx::cellName(c.col, c.row))
                                 .arg(kExchangeSheetMaxColumns);
                return false;
            }
            lastRow = std::max(lastRow, c.row);
        }
        rows.resize(lastRow);
        for (const platform::spread::XlsxCell& c : cells) {
            QStringList& row = rows[c.row - 1];
            while (row.size() < c.col)
                row << QString();
            row[c.col - 1] = c.text;
            if (c.text == UnreadableCellText())
                continue;
            // A cell whose text holds a control character is not read, as in
            // a text file; nor is an error a formula gave. A title cell is said.
            QString why = controlCharacterIn(c.text);
            if (why.isEmpty() && c.kind == platform::spread::XlsxCell::Error)
                why = QStringLiteral("erreur %1 du classeur").arg(c.text.left(20));
            if (c.row <= titleRow) {
                if (!why.isEmpty())
                    said.LeftOut << QStringLiteral("Classeur %1, titre de la colonne %2 illisible, %3 ; ce titre n'est pas lu")
                                        .arg(fileName)
                                        .arg(c.col)
                                        .arg(placeOf(c.col, c.row, why));
                continue;
            }
            const quint64 key = TExchangeFaults::Key(c.row - 1 - titleRow, c.col - 1);
            // The quotes the model puts around its texts are read off, as a
            // text file's enclosure is.
            if (model.Guillemets && c.kind == platform::spread::XlsxCell::Text)
                row[c.col - 1] = enclosedText(c.text);
            if (!why.isEmpty()) {
                said.Cells.insert(key, placeOf(c.col, c.row, why));
                row[c.col - 1] = UnreadableCellText();
            } else if (c.kind == platform::spread::XlsxCell::Boolean) {
                said.Booleans.insert(key);
            }
        }
        // A row as wide as the title's: a cell the sheet leaves out after
        // its last is an empty one, as one it leaves out before it.
        for (int r = titleRow; titleRow > 0 && r < rows.size(); ++r)
            while (!rows[r].isEmpty() && rows[r].size() < rows.first().size())
                rows[r] << QString();
    } else {
        if (error)
            *error = QStringLiteral("Ce type de fichier n'est pas importé");
        return false;
    }
    if (model.ExpTitre && !rows.isEmpty())
        rows.removeFirst();
    return true;
}

} // namespace fer

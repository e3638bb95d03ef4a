#include "exchange/exchange_files.h"

#include "platform/rtl/cp1252.h"
#include "platform/rtl/format_settings.h"
#include "platform/spread/spread_files.h"
#include "platform/spread/spread_sheet.h"
#include "platform/spread/spread_xlsx.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace fer {

namespace {

bool saveBytes(const QString& fileName, const QByteArray& bytes, QString* error)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

QString delimited(const TImpExpModel& model, const TExchangeRows& rows)
{
    const QString sep = ImpExpColumnSeparator(model);
    QString text;
    for (const QStringList& row : rows)
        text += row.join(sep) + QStringLiteral("\r\n");
    return text;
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
        const QFileInfo target(fileName);
        const QString temporary = target.absolutePath() + QStringLiteral("/.~") + target.fileName() + QStringLiteral(".tmp");
        if (!platform::spread::SpreadXlsx::write(sheet, temporary, QStringLiteral("Feuil1"), error)) {
            QFile::remove(temporary);
            return false;
        }
        QFile::remove(fileName + QStringLiteral(".old~"));
        const bool had = QFile::exists(fileName);
        if (had && !QFile::rename(fileName, fileName + QStringLiteral(".old~"))) {
            QFile::remove(temporary);
            if (error)
                *error = QStringLiteral("Impossible de modifier le fichier ") + fileName;
            return false;
        }
        if (!QFile::rename(temporary, fileName)) {
            if (had)
                QFile::rename(fileName + QStringLiteral(".old~"), fileName);
            QFile::remove(temporary);
            if (error)
                *error = QStringLiteral("Impossible de modifier le fichier ") + fileName;
            return false;
        }
        QFile::remove(fileName + QStringLiteral(".old~"));
        return true;
    }
    case 3: return saveBytes(fileName, html(QFileInfo(fileName).completeBaseName(), rows, model.ExpTitre), error);
    case 4: return saveBytes(fileName, xml(model.Name, titles, rows, model.ExpTitre), error);
    default:
        if (error)
            *error = QStringLiteral("Type de fichier inconnu");
        return false;
    }
}

bool ReadExchangeFile(const TImpExpModel& model, const QString& fileName, TExchangeRows& rows, QString* error)
{
    rows.clear();
    if (!QFileInfo::exists(fileName)) {
        if (error)
            error->clear();
        return false;
    }
    if (model.tTypFic == 0 || model.tTypFic == 1) {
        QString text;
        if (!platform::spread::SpreadFiles::readText(fileName, text)) {
            if (error)
                *error = QStringLiteral("Impossible de lire le fichier ") + fileName;
            return false;
        }
        rows = platform::spread::SpreadFiles::parseDelimited(text, QString(QChar(1)), ImpExpColumnSeparator(model),
                                                              QStringLiteral("\r\n"));
        // A last line end leaves no row behind it.
        while (!rows.isEmpty() && rows.back().size() <= 1 && rows.back().value(0).isEmpty())
            rows.removeLast();
    } else if (model.tTypFic == 2) {
        if (platform::spread::SpreadXlsx::isBinaryWorkbook(fileName)) {
            if (error)
                *error = QStringLiteral("Format .xls non lu : enregistrez-le au format .xlsx");
            return false;
        }
        // The rows as the cells there are: an empty row stays an empty list,
        // a row ends at its last cell.
        using platform::spread::SpreadXlsx;
        std::vector<platform::spread::XlsxCell> cells;
        if (!SpreadXlsx::readCells(fileName, 0, cells, error))
            return false;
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
        }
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

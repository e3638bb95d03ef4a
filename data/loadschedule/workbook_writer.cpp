// Writes a template workbook (.xlsx) from its readable source: "SHEET name"
// starts a sheet, every other line is a row of tab-separated cells; lines
// that start with "# " are comments; a cell that starts with "=" is a formula. Usage: <source.tsv> <workbook.xlsx>...
// (the same workbook under each name given).
#include "platform/spread/spread_sheet.h"
#include "platform/spread/spread_xlsx.h"

#include <QFile>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <source.tsv> <workbook.xlsx>...\n", argv[0]);
        return 2;
    }
    QFile src(QString::fromLocal8Bit(argv[1]));
    if (!src.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<std::unique_ptr<platform::spread::SpreadSheet>> sheets;
    QStringList names;
    int row = 0;
    for (QString line : QString::fromUtf8(src.readAll()).split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\r'));
        if (line.startsWith(QLatin1String("# ")))
            continue;
        if (line.startsWith(QLatin1String("SHEET "))) {
            sheets.push_back(std::make_unique<platform::spread::SpreadSheet>());
            sheets.back()->setMaxCols(64);
            sheets.back()->setMaxRows(1000);
            names << line.mid(6).trimmed();
            row = 0;
            continue;
        }
        if (sheets.empty())
            continue;
        ++row;
        const QStringList cells = line.split(QLatin1Char('\t'));
        for (int c = 0; c < cells.size(); ++c) {
            if (cells[c].startsWith(QLatin1Char('=')))
                sheets.back()->setFormula(c + 1, row, c + 1, row, cells[c]);
            else if (!cells[c].isEmpty())
                sheets.back()->setValue(c + 1, row, cells[c]);
        }
    }
    std::vector<const platform::spread::SpreadSheet*> book;
    for (const auto& s : sheets)
        book.push_back(s.get());
    for (int i = 2; i < argc; ++i) {
        QString error;
        if (!platform::spread::SpreadXlsx::writeBook(book, names, QString::fromLocal8Bit(argv[i]), &error)) {
            std::fprintf(stderr, "cannot write %s: %s\n", argv[i], qPrintable(error));
            return 1;
        }
    }
    return 0;
}

// Writes the standards file from its readable table: one row per record field
// (its name first), one column per standard; lines starting with "#" and
// empty lines are left out. Every record is 367 bytes, in column order.
#include "records/def_var_si.h"
#include "calcrules/standards_fields.h"
#include "platform/files/durable_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: nrm_writer <table.tsv> <Normes.nrm>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QTextStream text(&in);
    text.setEncoding(QStringConverter::Utf8);
    std::vector<fer::TDefVarSi> records;
    QSet<QString> seen;
    int line = 0;
    bool header = true;
    while (!text.atEnd()) {
        const QString row = text.readLine();
        ++line;
        if (row.trimmed().isEmpty() || row.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = row.split(QLatin1Char('\t'));
        if (header) {
            if (f.size() < 2 || f[0] != QLatin1String("field")) {
                std::fprintf(stderr, "%s:%d: a header \"field<TAB>name...\" expected\n", argv[1], line);
                return 1;
            }
            records.assign(std::size_t(f.size() - 1), fer::TDefVarSi{});
            header = false;
            continue;
        }
        if (std::size_t(f.size()) != records.size() + 1) {
            std::fprintf(stderr, "%s:%d: %zu cells expected\n", argv[1], line, records.size() + 1);
            return 1;
        }
        if (seen.contains(f[0])) {
            std::fprintf(stderr, "%s:%d: field %s given twice\n", argv[1], line, qPrintable(f[0]));
            return 1;
        }
        seen.insert(f[0]);
        for (std::size_t i = 0; i < records.size(); ++i) {
            QString error;
            if (!fer::SetDefVarField(records[i], f[0], f[int(i) + 1].trimmed(), &error)) {
                std::fprintf(stderr, "%s:%d: %s\n", argv[1], line, qPrintable(error));
                return 1;
            }
        }
    }
    for (const QString& name : fer::DefVarFieldNames())
        if (!seen.contains(name)) {
            std::fprintf(stderr, "%s: field %s missing\n", argv[1], qPrintable(name));
            return 1;
        }
    QByteArray out;
    for (const fer::TDefVarSi& r : records)
        out.append(reinterpret_cast<const char*>(&r), sizeof r);
    QString error;
    if (!platform::WriteFileAtomically(QString::fromLocal8Bit(argv[2]), out, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

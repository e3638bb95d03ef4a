// Writes the standards file from its readable table: one 367-byte record per
// line, fields separated by ";", lines starting with "#" left out.
#include "calcrules/def_var_si.h"
#include "platform/files/durable_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: nrm_writer <table.csv> <Normes.nrm>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray out;
    QTextStream text(&in);
    int line = 0;
    while (!text.atEnd()) {
        const QString row = text.readLine().trimmed();
        ++line;
        if (row.isEmpty() || row.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = row.split(QLatin1Char(';'));
        if (f.size() != 10) {
            std::fprintf(stderr, "%s:%d: 10 fields expected\n", argv[1], line);
            return 1;
        }
        fer::TDefVarSi r{};
        r.NORME.setText(f[0]);
        r.BCENELEC = f[1].toInt() != 0;
        r.CODE_NORME = static_cast<uint8_t>(f[2].toInt());
        r.NrmFrequence = static_cast<int16_t>(f[3].toInt());
        r.Famille.setText(f[4]);
        r.NrmAnnee.setText(f[5]);
        r.NrmIntitule.setText(f[6]);
        r.NrmActive = f[7].toInt() != 0;
        r.IsSurchC15100 = f[8].toInt() != 0;
        r.IsTypeMarine = f[9].toInt() != 0;
        out.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    QString error;
    if (!platform::WriteFileAtomically(QString::fromLocal8Bit(argv[2]), out, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

// Writes the generic tray table of the cable routes (Tablettes.tbl) into the
// catalogue folder from the readable table beside this file. A bad line stops
// the build.
#include "catalogues/catalogue_header.h"
#include "studies/routes/tray_table.h"

#include <QFile>
#include <QStringList>
#include <cstdio>
#include <cstring>

using namespace fer;

// Gathers one fixed-size record for each data line in memory and writes the catalogue in a single
// call at the end. A line that fails its checks therefore ends the run before the output file is
// touched.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_tray_table trays.tsv Tablettes.tbl\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray records;
    int line = 0;
    while (!in.atEnd()) {
        ++line;
        const QString text = QString::fromUtf8(in.readLine()).trimmed();
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        const QStringList f = text.split(u'\t');
        // The text was trimmed, so an empty last column leaves five fields and is refused here.
        // Reading on with value() is harmless for a short line: a missing field reads as empty
        // text and fails its number conversion.
        bool ok = f.size() == 6 && f[0].size() <= 12;
        TTrayType t;
        t.Name = f.value(0);
        bool w = false, h = false, c = false, p = false, m = false;
        t.LargeurUtile = f.value(1).toInt(&w);
        t.HauteurUtile = f.value(2).toInt(&h);
        t.ChargeUtile = f.value(3).toDouble(&c);
        const int price = f.value(4).toInt(&p), time = f.value(5).toInt(&m);
        // The usable height must lie in 1 to 255; the width only has to be above zero.
        ok = ok && w && h && c && p && m && t.LargeurUtile > 0 && t.HauteurUtile > 0 && t.HauteurUtile < 256;
        if (!ok) {
            std::fprintf(stderr, "%s:%d: name (12 characters at most) and five numbers expected\n", argv[1], line);
            return 1;
        }
        TypTbl rec = TypTblOf(t);
        // Price and time are not set in t, so they go into the record after the conversion.
        rec.PrixU = uint16_t(price);
        rec.TempsU = uint16_t(time);
        records.append(reinterpret_cast<const char*>(&rec), sizeof rec);
    }
    TEnTeteDis h;
    h.CodeConstr = 1;
    h.FormatType = 1;
    h.Fabricant = "Generique";
    h.Titre = "Tablettes generiques (non constructeur)";
    h.Pays = "International";
    h.Norme = "IEC";
    h.Annee = "2026";
    // Fixed day counts, not the clock, keep these header fields the same from one run to the next.
    h.DateCreation = 46023; // 1 January 2026
    h.MaJ = 46023;
    h.Signature = kIdFicBaseSignature;
    h.Version = NumVersionDe(QStringLiteral(".tbl"));
    if (!WriteCatalogueFile(QString::fromLocal8Bit(argv[2]), h, records)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

// Writes the supplies' catalogue files from their readable tables:
//   make_source_catalogues <transformers.tsv> <generators.tsv> <out.ztr> <out.zge>
#include "catalogues/catalogue_header.h"
#include "records/source_catalogue_records.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace fer;

namespace {

// The data rows of a tab-separated table, header and comments left out.
std::vector<QStringList> Rows(const QString& path)
{
    std::vector<QStringList> rows;
    QFile f(path);
    // An unreadable file gives no rows, just like an empty table; main detects both by the empty
    // record buffer.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    bool header = true;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        // The first line that is neither blank nor a comment is taken as the header, so comments
        // may stand above it.
        if (header) {
            header = false;
            continue;
        }
        // Empty cells are kept, so the columns hold their positions.
        rows.push_back(line.split(u'\t'));
    }
    return rows;
}

TEnTeteDis Header(const char* ext, const char* titre)
{
    TEnTeteDis h;
    h.Fabricant = "Ferlan";
    h.Titre = titre;
    h.Pays = "France";
    h.Norme = "IEC 60076";
    h.Annee = "2026";
    h.Signature = kIdFicBaseSignature;
    h.Version = NumVersionDe(QString::fromLatin1(ext));
    return h;
}

bool Write(const QString& path, const TEnTeteDis& header, const QByteArray& records)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write of either part counts as a failure.
    return f.write(WriteEnTeteDis(header)) == kEnTeteDisSize && f.write(records) == records.size();
}

} // namespace

// Builds both record buffers before writing either file, so a short row in one table leaves both
// outputs untouched.
int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <transformers.tsv> <generators.tsv> <out.ztr> <out.zge>\n", argv[0]);
        return 2;
    }
    QByteArray ztr;
    int numero = 0;
    for (const QStringList& r : Rows(QString::fromLocal8Bit(argv[1]))) {
        if (r.size() < 7)
            return 1;
        TTypTR t;
        // The record is stored as raw bytes, so fields not set below must be zero and not leftover
        // memory.
        std::memset(&t, 0, sizeof t);
        const double s = r[1].toDouble() * 1000.0; // VA
        const double u = r[3].toDouble() * 1000.0; // V
        const double uk = r[4].toDouble(), pk = r[5].toDouble();
        // Short-circuit impedance in ohms, from uk in percent. For 1000 kVA, 0.4 kV, 6 % and 10000
        // W: z = 0.0096, rt = 0.0016 and xt about 0.00947.
        const double z = u * u * uk / (100.0 * s);
        const double rt = pk * u * u / (s * s);
        // Needs rt no greater than z; otherwise the root is not a number.
        const double xt = std::sqrt(z * z - rt * rt);
        t.Numero = ++numero;
        t.Fichier = 1;
        t.Catalogue.setText(QStringLiteral("Standard"));
        t.Nom_Serie.setText(r[6]);
        t.Typ = uint8_t(r[0].toInt());
        t.Fonction = 1;
        // The record's units differ from the table's: power is divided by 1000, losses go from W
        // to kW, and Rt and Xt are in milliohms. The example above gives Srt 1, Pkrt 10, Urr 1 %,
        // Ux about 5.92 % and Rt 1.6.
        t.Srt = float(r[1].toDouble() / 1000.0);
        t.Uht = float(r[2].toDouble());
        t.Ubt = float(r[3].toDouble());
        t.Ukr = float(uk);
        t.Pkrt = float(pk / 1000.0);
        t.Urr = float(pk / s * 100.0);
        t.Ux = float(std::sqrt(uk * uk - double(t.Urr) * t.Urr));
        t.Rt = float(rt * 1000.0);
        t.Xt = float(xt * 1000.0);
        t.CosFi = float(rt / z);
        t.IDFabricant.setText(QStringLiteral("FER"));
        ztr.append(reinterpret_cast<const char*>(&t), sizeof t);
    }
    QByteArray zge;
    for (const QStringList& r : Rows(QString::fromLocal8Bit(argv[2]))) {
        if (r.size() < 4)
            return 1;
        // The values go in by position, so the column order must match the field order of TTypGE.
        const TTypGE g{int16_t(r[0].toInt()), int16_t(r[1].toInt()), int16_t(r[2].toInt()), int16_t(r[3].toInt())};
        zge.append(reinterpret_cast<const char*>(&g), sizeof g);
    }
    if (ztr.isEmpty() || zge.isEmpty())
        return 1;
    // The second file is attempted only once the first is written.
    if (!Write(QString::fromLocal8Bit(argv[3]), Header(".ztr", "Transformateurs de distribution"), ztr) ||
        !Write(QString::fromLocal8Bit(argv[4]), Header(".zge", "Groupes électrogènes"), zge))
        return 1;
    return 0;
}

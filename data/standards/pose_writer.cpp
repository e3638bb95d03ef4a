// Writes the installation-method tables of a standard: the ".pse" methods
// from their readable table and the ".cof" coefficients Iz = A × S^n of each
// method column fitted on the published current-carrying capacities (per
// metal, for the sections up to 16 mm² and above).
#include "calcrules/capacity_fit.h"
#include "records/pose_records.h"
#include "platform/dataset/real48.h"
#include "platform/files/durable_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

constexpr double kSeuil = 16; // the threshold section of the sizing (SCoeffIz)

bool ReadRows(const char* path, QList<QStringList>& rows)
{
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return false;
    }
    QTextStream t(&f);
    t.setEncoding(QStringConverter::Utf8);
    bool header = true;
    while (!t.atEnd()) {
        const QString line = t.readLine();
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (header) {
            header = false;
            continue;
        }
        rows << line.split(QLatin1Char('\t'));
    }
    return true;
}

void SetReal(fer::Real48& r, double v) { platform::doubleToReal48(v, r.bytes); }

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: pose_writer <methods.tsv> <capacities.tsv> <out.pse> <out.cof>\n");
        return 2;
    }
    QList<QStringList> methods, capacities;
    if (!ReadRows(argv[1], methods) || !ReadRows(argv[2], capacities))
        return 1;
    // Capacities by (method, insulation PVC/PR, loaded conductors, metal): (section, current) points.
    QMap<QString, std::vector<std::pair<double, double>>> points;
    for (const QStringList& c : capacities) {
        if (c.size() < 7)
            continue;
        QString method = c[4];
        if (method == QLatin1String("F trefoil"))
            method = QStringLiteral("F"); // single-core touching, three loaded: the trefoil values
        const QString ins = c[1] == QLatin1String("PVC") ? QStringLiteral("PVC") : QStringLiteral("PR");
        const QString key = method + QLatin1Char('|') + ins + QLatin1Char('|') + c[2] + QLatin1Char('|') + c[3];
        points[key].emplace_back(c[5].toDouble(), c[6].toDouble());
    }
    QByteArray pse, cof;
    int column = 0;
    for (const QStringList& m : methods) {
        if (m.size() != 8) {
            std::fprintf(stderr, "%s: 8 cells expected per method\n", argv[1]);
            return 1;
        }
        fer::TTypPos p{};
        p.Pose.setText(m[0]);
        p.Desi.setText(m[1]);
        p.TypePose = uint8_t(m[2].toInt());
        p.NivDif = uint8_t(m[3].toInt());
        p.K52G = m[4].toFloat();
        p.TypeCond = uint8_t(m[5].toInt());
        p.EVSE = m[6].toInt() != 0;
        p.PoseCompat.setText(m[7]);
        p.CodeNormePse = 13;
        uint8_t cols[4] = {0, 0, 0, 0};
        int k = 0;
        for (const char* ins : {"PVC", "PR"})
            for (const char* loaded : {"3", "2"}) {
                ++column;
                fer::TTypCoef r{};
                r.Col = uint8_t(column);
                bool any = false;
                for (const char* metal : {"Cu", "Al"}) {
                    const QString key = m[0] + QLatin1Char('|') + QLatin1String(ins) + QLatin1Char('|') +
                                        QLatin1String(loaded) + QLatin1Char('|') + QLatin1String(metal);
                    std::vector<std::pair<double, double>> low, high;
                    for (const auto& pt : points.value(key))
                        (pt.first <= kSeuil ? low : high).push_back(pt);
                    const fer::TCoefIz a = fer::AjusteCoefIz(low), b = fer::AjusteCoefIz(high);
                    const bool cu = metal[0] == 'C';
                    SetReal(cu ? r.A16Cu : r.A16Alu, a.A);
                    SetReal(cu ? r.n16Cu : r.n16Alu, a.n);
                    SetReal(cu ? r.A25Cu : r.A25Alu, b.A);
                    SetReal(cu ? r.n25Cu : r.n25Alu, b.n);
                    any = any || a.A > 0 || b.A > 0;
                }
                if (any) {
                    cof.append(reinterpret_cast<const char*>(&r), sizeof r);
                    cols[k] = r.Col;
                }
                ++k;
            }
        p.MPVC3 = p.UPVC3 = cols[0];
        p.MPVC2 = p.UPVC2 = cols[1];
        p.MPR3 = p.UPR3 = cols[2];
        p.MPR2 = p.UPR2 = cols[3];
        pse.append(reinterpret_cast<const char*>(&p), sizeof p);
    }
    QString error;
    if (!platform::WriteFileAtomically(QString::fromLocal8Bit(argv[3]), pse, &error) ||
        !platform::WriteFileAtomically(QString::fromLocal8Bit(argv[4]), cof, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

/*
 * Reads admissible currents from NormesTable and turns a wanted current into a section.
 * InterpoleSectionTable drives the path: EncadreCourantTable asks for the rows on each side of the
 * current, the single-core branch may scale or replace them, and a straight line between the two
 * gives the section. The queries share kFiltre, so its three placeholders must stay first in the
 * bound values.
 */
#include "calcrules/capacity_table.h"

#include "catalogues/print_module.h"
#include "platform/sql/sql_connection.h"

#include <QVariant>

namespace fer {

namespace {

// Metal code 4 (aluminium with a separate PE) is asked as aluminium.
int MetalTable(int metal) { return metal == 4 ? 2 : metal; }

// The current or section as the table compares it: two decimals.
double Arrondi2(double v) { return std::round(v * 100.0) / 100.0; }

// An installed function has the last word: if it returns null there is no fallback to the module,
// and the readers find no row.
platform::SqlConnection* Connexion()
{
    if (const auto& installed = CapacityTableConnection())
        return installed();
    TPrintModule1* module = PrintModule1();
    return module ? &module->SecReelIntAdmiDatabase : nullptr;
}

const QString kFiltre = QStringLiteral(
    "FROM NormesTable WHERE IsAutorise <> 0 AND CodeNormes = ? AND NumeroPSE = ? AND MetalAme = ?");

// The first row of a query, two columns; false without a connection or a row.
bool Ligne(const QString& sql, const QVariantList& values, double& a, double& b, int row = 0)
{
    platform::SqlConnection* c = Connexion();
    if (!c)
        return false;
    if (!c->isOpen())
        c->open();
    const platform::SqlRecordset rows = c->select(sql, values);
    if (rows.rowCount() <= row)
        return false;
    platform::SqlRecordset r = rows;
    r.first();
    for (int i = 0; i < row; ++i)
        r.next();
    const QVariant va = r.value(0), vb = r.value(1);
    // Max and Min over no matching row still return one row, filled with NULL, so this test is
    // what detects an empty side. The outputs then keep their values, and EncadreCourantTable
    // relies on those zeros.
    if (va.isNull() || vb.isNull())
        return false;
    a = va.toDouble();
    b = vb.toDouble();
    return true;
}

} // namespace

std::function<platform::SqlConnection*()>& CapacityTableConnection()
{
    static std::function<platform::SqlConnection*()> connection;
    return connection;
}

bool IsNormeTableIz(int codeNorme) { return codeNorme == 122 || codeNorme == 123 || codeNorme == 234 || codeNorme == 235; }

double LitCourantAdmissibleTable(int codeNorme, int numeroPse, int metal, double s)
{
    platform::SqlConnection* c = Connexion();
    if (!c)
        return 0;
    if (!c->isOpen())
        c->open();
    // The section is matched by equality, hence the rounding: 24.249 is looked up as 24.25.
    const platform::SqlRecordset rows =
        c->select(QStringLiteral("SELECT CourantAdmissible ") + kFiltre + QStringLiteral(" AND SectionReelle = ? LIMIT 1"),
                  {codeNorme, numeroPse, MetalTable(metal), Arrondi2(s)});
    return rows.isEmpty() ? 0 : rows.value(0).toDouble();
}

// Brackets the current with two aggregate queries, then uses the side that stayed at zero to set
// the status. When currents rise with section, a current equal to a row's gives that row on both
// sides. With nothing found on either side, status stays 1 and the bounds stay 0.
TEncadrementIz EncadreCourantTable(int codeNorme, int numeroPse, int metal, double iz)
{
    TEncadrementIz e;
    const QVariantList v{codeNorme, numeroPse, MetalTable(metal), Arrondi2(iz)};
    const QVariantList v3{codeNorme, numeroPse, MetalTable(metal)};
    Ligne(QStringLiteral("SELECT Max(CourantAdmissible), Max(SectionCommerciale) ") + kFiltre +
              QStringLiteral(" AND CourantAdmissible <= ?"),
          v, e.izInf, e.sInf);
    Ligne(QStringLiteral("SELECT Min(CourantAdmissible), Min(SectionCommerciale) ") + kFiltre +
              QStringLiteral(" AND CourantAdmissible >= ?"),
          v, e.izSup, e.sSup);
    const QString bouts = QStringLiteral("SELECT CourantAdmissible, SectionCommerciale ") + kFiltre;
    // Below the table, the two smallest sections become the bounds, so the caller extrapolates
    // from the first segment.
    if (e.izInf == 0 && e.sInf == 0 && e.izSup > 0 && e.sSup > 0) {
        e.status = 0;
        const QString sql = bouts + QStringLiteral(" ORDER BY SectionCommerciale ASC LIMIT 2");
        Ligne(sql, v3, e.izInf, e.sInf, 0);
        Ligne(sql, v3, e.izSup, e.sSup, 1);
    } else if (e.izInf > 0 && e.sInf > 0 && e.izSup == 0 && e.sSup == 0) {
        // Above the table the order is descending: row 0 is the largest section and becomes the
        // upper bound, row 1 the lower.
        e.status = 2;
        const QString sql = bouts + QStringLiteral(" ORDER BY SectionCommerciale DESC LIMIT 2");
        Ligne(sql, v3, e.izSup, e.sSup, 0);
        Ligne(sql, v3, e.izInf, e.sInf, 1);
    }
    return e;
}

TInterpolationIz InterpoleSectionTable(const QString& pose, int tempMax, TContenu contenu, TModePol cabMode, double iz,
                                       int metal, int numeroPse, int codeNorme)
{
    TInterpolationIz r;
    if (numeroPse < 1 || !IsNormeTableIz(codeNorme))
        return r;
    TEncadrementIz e = EncadreCourantTable(codeNorme, numeroPse, metal, iz);
    const bool uni = cabMode == TModePol::UNI_Jointif || cabMode == TModePol::UNI_Separe;
    const bool tri = contenu == TContenu::tc3PT || contenu == TContenu::tc3PNT || contenu == TContenu::tc3P ||
                     contenu == TContenu::tc3PN || contenu == TContenu::tc3PPEN;
    const QString p = pose.trimmed();
    if (uni && tri && (p == QLatin1String("31") || p == QLatin1String("32") || p == QLatin1String("34") ||
                       p == QLatin1String("35"))) {
        struct Bornes {
            double lo, hi, bas, haut, b0[4], b2[4];
        };
        static const Bornes kPr[2] = {
            {135, 1088, 140.6025, 1133.152, {140.6025, 25, 176.0135, 35}, {985.259, 500, 1133.152, 630}},
            {103, 899, 107.2745, 936.3085, {107.2745, 25, 134.3535, 35}, {801.955, 500, 936.3085, 630}}};
        static const Bornes kAutre[2] = {
            {110, 855, 114.565, 890.4825, {114.565, 25, 142.6855, 35}, {780.0835, 500, 890.4825, 630}},
            {84, 711, 87.486, 740.5065, {87.486, 25, 109.3575, 35}, {635.315, 500, 740.5065, 630}}};
        const bool alu = metal == 2 || metal == 4;
        const Bornes& b = (tempMax == 90 ? kPr : kAutre)[alu ? 1 : 0];
        // Scales a bound whose raw current lies within lo to hi and blanks it otherwise. bas and
        // haut are those limits after scaling: 135 × 1.0415 = 140.6025.
        const auto ajuste = [&](double& i, double& s) {
            if (i >= b.lo && i <= b.hi)
                i *= 1.0415;
            else
                i = s = 0;
        };
        ajuste(e.izInf, e.sInf);
        ajuste(e.izSup, e.sSup);
        e.status = iz < b.bas ? 0 : iz > b.haut ? 2 : 1;
        // Outside the limits, fixed end pairs replace whatever the table gave. For metal 1 at 90
        // °C and 138 A, below 140.6025, the bounds are 25 at 140.6025 and 35 at 176.0135, so the
        // section is 25 − 10 × 2.6025 / 35.411, about 24.27.
        if (e.status != 1) {
            const double* f = e.status == 0 ? b.b0 : b.b2;
            e.izInf = f[0];
            e.sInf = f[1];
            e.izSup = f[2];
            e.sSup = f[3];
        }
    }
    r.status = e.status;
    r.izInf = e.izInf;
    r.sInf = e.sInf;
    r.izSup = e.izSup;
    if (e.izInf >= 0 && e.sInf >= 0 && e.izSup > 0 && e.sSup > 0) {
        double s = 0;
        // Equal bounds are the exact-row case and would divide by zero below. Equal currents with
        // different sections leave 0.
        if (e.izSup == e.izInf && e.sSup == e.sInf)
            s = e.sInf;
        else if (e.izSup - e.izInf != 0)
            s = e.sInf + (e.sSup - e.sInf) * (iz - e.izInf) / (e.izSup - e.izInf);
        // Extrapolating below the first row can give a negative section, which is raised to 0.
        r.section = float(std::max(0.0, s));
    }
    return r;
}

} // namespace fer

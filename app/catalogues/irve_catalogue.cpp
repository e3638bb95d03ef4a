/*
 * Reads charging-point data and installation-method mappings from database files, through a
 * read-only connection that each function opens for itself, so calls share no state. The three
 * catalogue functions go through openCatalogue, which checks the file name before it builds the
 * path; MapModePose opens its own fixed file, and only when its built-in table has no answer.
 * Errors from opening or querying are not caught here and reach the caller.
 */
#include "catalogues/irve_catalogue.h"

#include "catalogues/catalogue_files.h"
#include "services/folders.h"
#include "platform/sql/sql_connection.h"

#include <QDir>

namespace fer {

using platform::SqlConnection;
using platform::SqlRecordset;

namespace {

// A read-only connection to a charging-point catalogue of the catalogue folder.
void openCatalogue(SqlConnection& c, const QString& name)
{
    // Checked before the path is built, because QDir::filePath returns an absolute name as it is
    // and keeps any ".." parts.
    if (!TCatalogueFiles::IsPlainFileName(name))
        throw platform::ESqlError(QStringLiteral("Could not find file '%1'.").arg(name), 14);
    c.setDatabaseName(QDir(Folders().GetRepBase()).filePath(name));
    c.setMode(platform::TConnectMode::cmRead);
    c.open();
}

} // namespace

void GetIrveCatalogueInfo(const TRecCir& cir, QString& fabricant, QString& annee)
{
    SqlConnection c;
    openCatalogue(c, cir.BorneIRVE.IrveFichierConst.text());
    SqlRecordset info = c.select(QStringLiteral("SELECT Fabricant, Annee FROM DBInfos"));
    if (info.isEmpty())
        return;
    const QString year = info.asString(QStringLiteral("Annee"));
    // The year is handed out as the catalogue spells it, even when it is the "USER" mark tested
    // next.
    annee = year;
    if (year.compare(QLatin1String("USER"), Qt::CaseInsensitive) != 0) {
        fabricant = info.asString(QStringLiteral("Fabricant"));
        return;
    }
    SqlRecordset point =
        c.select(QStringLiteral("SELECT CodConstructeur FROM Data_IRVE WHERE RefInterne = ? COLLATE NOCASE"),
                 {cir.BorneIRVE.IrveReferenceInterne.text()});
    // Here a missing row empties `fabricant`, unlike a missing DBInfos row, which leaves both
    // outputs alone.
    fabricant = point.isEmpty() ? QString() : point.asString(QStringLiteral("CodConstructeur"));
}

void RefreshIrveRecord(TBorneIRVE& irve)
{
    SqlConnection c;
    openCatalogue(c, irve.IrveFichierConst.text());
    SqlRecordset r = c.select(QStringLiteral("SELECT RefInterne, NomProduit, NbPointcharge, TypeDifferentiel, RDCDD6mA "
                                             "FROM Data_IRVE WHERE RefInterne = ? COLLATE NOCASE"),
                              {irve.IrveReferenceInterne.text()});
    if (r.isEmpty())
        return;
    const QString ref = r.asString(QStringLiteral("RefInterne"));
    const QString nom = r.asString(QStringLiteral("NomProduit"));
    const auto points = uint8_t(r.asInteger(QStringLiteral("NbPointcharge")));
    const auto typeDiff = uint8_t(r.asInteger(QStringLiteral("TypeDifferentiel")));
    const auto dc = uint8_t(r.asInteger(QStringLiteral("RDCDD6mA")));
    // A name that differs only in letter case counts as up to date, so the record then keeps its
    // own spelling. One real difference makes all five fields be rewritten from the row.
    const bool upToDate = ref.compare(irve.IrveReferenceInterne.text(), Qt::CaseInsensitive) == 0 &&
                          nom.compare(irve.IrveNomSimplifie.text(), Qt::CaseInsensitive) == 0 &&
                          points == irve.IrveNbPointsCharge && typeDiff == irve.IrveTypeDifferentiel &&
                          dc == irve.IrveDifferentielCC;
    if (upToDate)
        return;
    irve.IrveReferenceInterne.setText(ref);
    irve.IrveNomSimplifie.setText(nom);
    irve.IrveNbPointsCharge = points;
    irve.IrveTypeDifferentiel = typeDiff;
    irve.IrveDifferentielCC = dc;
}

bool IsIrveMode4(const QString& catalogue, const QString& reference)
{
    SqlConnection c;
    openCatalogue(c, catalogue);
    SqlRecordset r =
        c.select(QStringLiteral("SELECT Mode4 FROM Data_IRVE WHERE RefInterne = ? COLLATE NOCASE"), {reference});
    return !r.isEmpty() && r.asInteger(QStringLiteral("Mode4")) == 1;
}

void MapModePose(int norme, const QString& oldMethod, uint8_t cableMode, QString& newMethod)
{
    // Set first so that a method with no mapping ends as "31". This happens before `oldMethod` is
    // read, so the two arguments must not be the same string.
    newMethod = QStringLiteral("31");
    const bool single = cableMode >= 4 && cableMode <= 6;
    if (single) {
        static const struct {
            const char* from;
            const char* to;
        } fixed[] = {{"3A", "4"},   {"4A", "4"},   {"31A", "6"},  {"32A", "7"},
                     {"34A", "10"}, {"18", "36A"}, {"33A", "50"}, {"5A", "59"}};
        // This match is case-sensitive and ignores `norme`: "3A" gives "4" without opening
        // mdp.map, while "3a" falls through to the query, which ignores case.
        for (const auto& f : fixed) {
            if (oldMethod == QLatin1String(f.from)) {
                newMethod = QLatin1String(f.to);
                return;
            }
        }
    }
    SqlConnection c(QDir(Folders().GetRepCFG()).filePath(QStringLiteral("mdp.map")), platform::TConnectMode::cmRead);
    c.open();
    // Only fixed text is joined to the query; the caller's values stay bound. Rows marked '-'
    // apply to both kinds of cable.
    const QString cores = single ? QStringLiteral(" AND ((Uni_Multi = 'Uni') OR (Uni_Multi = '-'))")
                                 : QStringLiteral(" AND ((Uni_Multi = 'Multi') OR (Uni_Multi = '-'))");
    // Several rows can match, and only the first is read, so the rowid order decides which one
    // wins.
    SqlRecordset r = c.select(QStringLiteral("SELECT Num_mdp_New FROM Mapping_mdp WHERE IsAutorise = TRUE AND "
                                             "Num_Normes = ? AND Num_mdp_old = ? COLLATE NOCASE") +
                                  cores + QStringLiteral(" ORDER BY rowid"),
                              {norme, oldMethod});
    if (!r.isEmpty())
        newMethod = r.asString(QStringLiteral("Num_mdp_New"));
}

} // namespace fer

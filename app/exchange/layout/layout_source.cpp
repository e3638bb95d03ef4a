#include "exchange/layout/layout_source.h"

#include "platform/jet/jet_tables.h"
#include "platform/sql/sql_connection.h"

#include <QDir>
#include <QFileInfo>

namespace fer {

QString LayoutDatabaseExtension(bool bimMode) { return bimMode ? QStringLiteral(".fbim") : QStringLiteral(".mdb"); }

TLayoutSource::TLayoutSource() = default;
TLayoutSource::~TLayoutSource() = default;

bool TLayoutSource::Open(const QString& file, bool bimMode, QString* error)
{
    FGrids = TLayoutGrids{};
    FUnit = 1;
    FDrawing.clear();
    FDb.reset();
    FArchive.Close();
    const auto fail = [&](const QString& why) {
        if (error)
            *error = file + QStringLiteral("\r") + why;
        return false;
    };
    if (!QFileInfo(file).isFile())
        return fail(QStringLiteral("Fichier non trouvé."));
    const QString ext = LayoutDatabaseExtension(bimMode);
    QString database;
    const QString suffix = QLatin1Char('.') + QFileInfo(file).suffix();
    if (suffix.compare(ext, Qt::CaseInsensitive) == 0) {
        database = file;
    } else {
        QString why;
        if (!FArchive.Open(file, &why))
            return fail(QStringLiteral("Erreur de lecture ou Fichier non reconnu (%1).").arg(why));
        if (suffix.compare(QLatin1String(".rodirir"), Qt::CaseInsensitive) == 0) {
            database = FArchive.FirstFileWithExtension(ext);
            if (database.isEmpty())
                return fail(QStringLiteral("Fichier non reconnu : l'archive ne contient aucun fichier %1.").arg(ext));
        }
    }
    if (database.isEmpty()) {
        // An archive of text files.
        const QString folder = FArchive.Folder();
        FUnit = ReadUnitsFromIni(folder);
        LoadCsvIntoGrid(folder, 1, FGrids.Tab);
        LoadCsvIntoGrid(folder, 2, FGrids.Cir);
        LoadCsvIntoGrid(folder, 3, FGrids.Rec);
        if (FGrids.Tab.RowCount() == 0 && FGrids.Cir.RowCount() == 0)
            return fail(QStringLiteral("Fichier non reconnu : ni Tableau.csv ni Circuit.csv."));
        FHasNetwork = true;
        for (const QString& name :
             QDir(folder).entryList({QStringLiteral("*.dxf"), QStringLiteral("*.dwg")}, QDir::Files))
            if (FDrawing.isEmpty())
                FDrawing = QDir(folder).filePath(name);
        return true;
    }
    QString why;
    std::unique_ptr<platform::TJetTableSource> jet = platform::OpenJetFile(database, &why);
    if (!jet)
        return fail(QStringLiteral("Erreur de lecture : %1").arg(why));
    FScratch = std::make_unique<QTemporaryDir>();
    FDb = std::make_unique<platform::SqlConnection>(QDir(FScratch->path()).filePath(QStringLiteral("layout.db")));
    FDb->setCreateIfMissing(true);
    FDb->setDiskSync(false);
    FDb->open();
    platform::CopyJetTables(
        *jet, *FDb,
        {QStringLiteral("Tableau"), QStringLiteral("Circuit"), QStringLiteral("Recept"), QStringLiteral("Defaut"),
         QStringLiteral("Source"), QStringLiteral("SourceIk"), QStringLiteral("SourceRX")});
    if (FDb->tableExists(QStringLiteral("Defaut"))) {
        platform::SqlRecordset rs = FDb->select(QStringLiteral("SELECT * FROM Defaut"));
        for (; !rs.eof(); rs.next()) {
            const QString prop = rs.asString(QStringLiteral("Propriete"));
            if (prop.compare(QLatin1String("Unite_choisie"), Qt::CaseInsensitive) == 0 && FUnit == 1)
                FUnit = LayoutUnitFactor(rs.asString(QStringLiteral("Valeur")));
            if (prop == QLatin1String("dwg"))
                FDrawing = QFileInfo(database).dir().filePath(rs.asString(QStringLiteral("Valeur")));
        }
    }
    LoadTable(QStringLiteral("Tableau"), FGrids.Tab);
    LoadTable(QStringLiteral("Circuit"), FGrids.Cir);
    LoadTable(QStringLiteral("Recept"), FGrids.Rec);
    FHasNetwork = false;
    for (const platform::SqlColumn& c : FDb->tableColumns(QStringLiteral("Circuit")))
        FHasNetwork = FHasNetwork || c.name.compare(QLatin1String("SourceNS"), Qt::CaseInsensitive) == 0;
    return true;
}

void TLayoutSource::LoadTable(const QString& table, TLayoutGrid& grid)
{
    grid.Clear();
    if (!FDb->tableExists(table))
        return;
    platform::SqlRecordset rs = FDb->select(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
    for (; !rs.eof(); rs.next()) {
        QStringList fields;
        for (int c = 0; c < rs.fieldCount(); ++c)
            fields << rs.asString(c);
        grid.AddRow(fields);
    }
}

bool TLayoutSource::HasSupplies() const { return FDb && FDb->tableExists(QStringLiteral("Source")); }

namespace {

TSourceBim SupplyOf(const platform::SqlRecordset& rs)
{
    const auto s = [&](const char* n) {
        return rs.hasField(QString::fromLatin1(n)) ? rs.asString(QString::fromLatin1(n)) : QString();
    };
    const auto i = [&](const char* n) {
        return rs.hasField(QString::fromLatin1(n)) ? int32_t(rs.asInteger(QString::fromLatin1(n))) : 0;
    };
    TSourceBim b;
    b.SrcNature = uint8_t(i("SrcNature"));
    b.NameNorme = s("NameNorme");
    b.RepereTGBT = s("RepereTGBT");
    b.SrcRepere = s("SrcRepere");
    b.SrcDesignation = s("SrcDesignation");
    b.SrcActive = i("SrcActive");
    b.SrcNormale = i("SrcNormale");
    b.SrcPuissance = i("SrcPuissance");
    b.SrcSchema = i("SrcSchema");
    b.SrcUTransfo = i("SrcUTransfo");
    b.SrcCabContenu = i("SrcCabContenu");
    b.SrcLiaisonTrTGBT = i("SrcLiaisonTrTGBT");
    b.SrcModePose = s("SrcModePose");
    b.SrcLTRTGBT = i("SrcLTRTGBT");
    b.SrcAmeLiaison = i("SrcAmeLiaison");
    b.SrcFicherCable = s("SrcFicherCable");
    b.SrcFrequence = rs.hasField(QStringLiteral("SrcFrequence")) ? i("SrcFrequence") : 50;
    b.SrcGUID_ = s("GUID_");
    b.SrcNbSrcMin = std::max(i("NBSourceActMin"), 0);
    b.SrcNbSrcMax = std::max(i("NBSourceActMax"), 0);
    b.SrcNbSrcActives = std::max(i("NBSources"), 0);
    return b;
}

} // namespace

std::vector<TSourceBim> TLayoutSource::Supplies(bool normal) const
{
    std::vector<TSourceBim> out;
    if (!HasSupplies())
        return out;
    platform::SqlRecordset rs =
        FDb->select(QStringLiteral("SELECT * FROM Source WHERE SrcNormale = ?"), {normal ? 1 : 0});
    for (; !rs.eof(); rs.next())
        out.push_back(SupplyOf(rs));
    return out;
}

std::optional<TSourceBim> TLayoutSource::Supply(const QString& ref) const
{
    if (!HasSupplies() || ref.isEmpty())
        return std::nullopt;
    platform::SqlRecordset rs = FDb->select(QStringLiteral("SELECT * FROM Source WHERE SrcRepere = ?"), {ref});
    if (rs.isEmpty())
        return std::nullopt;
    return SupplyOf(rs);
}

} // namespace fer

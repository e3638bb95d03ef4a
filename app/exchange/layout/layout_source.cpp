/*
 * Reads an import file into the three grids, whatever its container, and answers later queries
 * about its supplies. Open clears the previous state, picks the container by suffix, then either
 * loads the text files of an archive or hands a Jet database to OpenTables, which copies its
 * tables into a scratch database and fills the grids from there. The supply queries read that
 * scratch database, so they give results after a database was opened and come back empty or zeroed
 * after a text archive. The grids, unit factor and drawing name are shared state that both paths
 * fill.
 */
#include "exchange/layout/layout_source.h"

#include "platform/jet/jet_tables.h"
#include "platform/sql/sql_connection.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace fer {

// The dot is part of the result because Open compares it with a suffix it has already prefixed
// with a dot.
QString LayoutDatabaseExtension(bool bimMode) { return bimMode ? QStringLiteral(".fbim") : QStringLiteral(".mdb"); }

// Constructor and destructor are defined here because the header only forward-declares
// SqlConnection, and the unique_ptr needs the full type to destroy it. FDb is declared after
// FScratch, so it is destroyed first and the database goes before the folder that holds its file.
TLayoutSource::TLayoutSource() = default;
TLayoutSource::~TLayoutSource() = default;

bool TLayoutSource::Open(const QString& file, bool bimMode, QString* error)
{
    // Everything left by an earlier file goes first, so a failed Open does not leave the old grids
    // in place. FDb must be dropped here, before OpenTables replaces the scratch folder in which
    // its file lies.
    FGrids = TLayoutGrids{};
    FUnit = 1;
    FDrawing.clear();
    FDb.reset();
    FArchive.Close();
    // Builds the two-part message, file then reason, and returns false so that a failure can be
    // reported and returned in one statement. A null `error` is accepted.
    const auto fail = [&](const QString& why) {
        if (error)
            *error = file + QStringLiteral("\r") + why;
        return false;
    };
    if (!QFileInfo(file).isFile())
        return fail(QStringLiteral("Fichier non trouvé."));
    const QString ext = LayoutDatabaseExtension(bimMode);
    QString database;
    // Letter case is ignored: in layout mode "PLAN.MDB" is taken as the database itself. A ".mdb"
    // file in BIM mode does not match ".fbim" and is tried as an archive instead.
    const QString suffix = QLatin1Char('.') + QFileInfo(file).suffix();
    if (suffix.compare(ext, Qt::CaseInsensitive) == 0) {
        database = file;
    } else {
        QString why;
        if (!FArchive.Open(file, &why))
            return fail(QStringLiteral("Erreur de lecture ou Fichier non reconnu (%1).").arg(why));
        // A ".rodirir" archive must hold a database of the current mode. With another suffix
        // `database` stays empty, which is what sends the archive to the text-file branch below.
        if (suffix.compare(QLatin1String(".rodirir"), Qt::CaseInsensitive) == 0) {
            database = FArchive.FirstFileWithExtension(ext);
            if (database.isEmpty())
                return fail(QStringLiteral("Fichier non reconnu : l'archive ne contient aucun fichier %1.").arg(ext));
        }
    }
    if (database.isEmpty()) {
        // An archive of text files.
        const QString folder = FArchive.Folder();
        // A file of the export that cannot be read refuses the whole archive:
        // nothing is imported from half of it.
        QString unreadable;
        // The first file that cannot be read stops the loop, because `unreadable` is tested before
        // each grid; its name then goes into the message. Kinds 1, 2 and 3 match the Tab, Cir and
        // Rec grids, hence the index kind - 1.
        FUnit = ReadUnitsFromIni(folder, &unreadable);
        TLayoutGrid* grids[] = {&FGrids.Tab, &FGrids.Cir, &FGrids.Rec};
        for (int kind = 1; kind <= 3 && unreadable.isEmpty(); ++kind)
            LoadCsvIntoGrid(folder, kind, *grids[kind - 1], &unreadable);
        // The grids may be partly filled at this point, so they are emptied before the refusal.
        if (!unreadable.isEmpty()) {
            FGrids = TLayoutGrids{};
            return fail(QStringLiteral("Fichier non lu : %1. Rien n'est importé.").arg(unreadable));
        }
        // Receivers alone do not make an export: one row of distributions or of circuits is the
        // minimum.
        if (FGrids.Tab.RowCount() == 0 && FGrids.Cir.RowCount() == 0)
            return fail(QStringLiteral("Fichier non reconnu : ni Tableau.csv ni Circuit.csv."));
        FHasNetwork = true;
        // The first drawing in the folder's listing is kept; later ones are passed over once
        // FDrawing is set.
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
    // The Jet source lives until the end of this call, which is enough because OpenTables copies
    // the rows and later reads go to the copy.
    OpenTables(*jet, database);
    return true;
}

// Copies the tables first, then reads the settings, then the grids, all from the copy. Open has
// already cleared the unit and the drawing; this method changes them only if table Defaut names
// them.
void TLayoutSource::OpenTables(platform::TJetTableSource& jet, const QString& database)
{
    FScratch = std::make_unique<QTemporaryDir>();
    FDb = std::make_unique<platform::SqlConnection>(QDir(FScratch->path()).filePath(QStringLiteral("layout.db")));
    FDb->setCreateIfMissing(true);
    FDb->setDiskSync(false);
    FDb->open();
    // These are the tables that the rest of the class reads. Each reader tests that its table
    // exists before it selects from it, so an export without, say, SourceRX still opens.
    platform::CopyJetTables(
        jet, *FDb,
        {QStringLiteral("Tableau"), QStringLiteral("Circuit"), QStringLiteral("Recept"), QStringLiteral("Defaut"),
         QStringLiteral("Source"), QStringLiteral("SourceIk"), QStringLiteral("SourceRX")});
    if (FDb->tableExists(QStringLiteral("Defaut"))) {
        platform::SqlRecordset rs = FDb->select(QStringLiteral("SELECT * FROM Defaut"));
        for (; !rs.eof(); rs.next()) {
            const QString prop = rs.asString(QStringLiteral("Propriete"));
            // The unit is taken while the factor is still 1, so a second unit row cannot replace a
            // factor already found.
            if (prop.compare(QLatin1String("Unite_choisie"), Qt::CaseInsensitive) == 0 && FUnit == 1)
                FUnit = LayoutUnitFactor(rs.asString(QStringLiteral("Valeur")));
            // The value is resolved against the folder of the database: "plan.dwg" beside
            // "C:/job/a.mdb" gives "C:/job/plan.dwg". For a database taken from an archive that
            // folder is the one it was unpacked to. If several rows match, the last one wins.
            if (prop == QLatin1String("dwg"))
                FDrawing = QFileInfo(database).dir().filePath(rs.asString(QStringLiteral("Valeur")));
        }
    }
    LoadTable(QStringLiteral("Tableau"), FGrids.Tab);
    LoadTable(QStringLiteral("Circuit"), FGrids.Cir);
    LoadTable(QStringLiteral("Recept"), FGrids.Rec);
    // Decided from the column names and not from the rows, so a circuit table without rows still
    // tells whether it carries the network.
    FHasNetwork = false;
    for (const platform::SqlColumn& c : FDb->tableColumns(QStringLiteral("Circuit")))
        FHasNetwork = FHasNetwork || c.name.compare(QLatin1String("SourceNS"), Qt::CaseInsensitive) == 0;
}

// FDb is null before a database is opened and after a text archive, and the answer is then false.
bool TLayoutSource::TableExists(const QString& table) const { return FDb && FDb->tableExists(table); }

void TLayoutSource::LoadTable(const QString& table, TLayoutGrid& grid)
{
    grid.Clear();
    if (!FDb->tableExists(table))
        return;
    // Fields are taken by position, not by name: the table's column order has to be that of the
    // grid. AddRow then types each text by its column and evens out rows that are too long or too
    // short.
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

// Turns the current row into a supply record. Columns are looked up by name and may be missing: a
// missing text gives an empty string and a missing number gives 0, except for the frequency and
// the source counts.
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
    // Without the column the frequency is 50, not the 0 that `i` would give.
    b.SrcFrequence = rs.hasField(QStringLiteral("SrcFrequence")) ? i("SrcFrequence") : 50;
    b.SrcGUID_ = s("GUID_");
    // The parallel-source counts are optional: a missing column leaves 0,
    // an unreadable value the one before it (1 for the minimum).
    const auto count = [&](const char* n, int32_t unreadable) {
        const QString name = QString::fromLatin1(n);
        if (!rs.hasField(name))
            return int32_t(0);
        bool ok = false;
        const int v = rs.asString(name).trimmed().toInt(&ok);
        return ok ? int32_t(std::clamp(v, 0, 255)) : unreadable;
    };
    // The order matters, since each count is the fallback of the next. With "2", "x" and "300" the
    // minimum is 2, the maximum falls back to 2 and the active count is cut to 255.
    b.SrcNbSrcMin = count("NBSourceActMin", 1);
    b.SrcNbSrcMax = count("NBSourceActMax", b.SrcNbSrcMin);
    b.SrcNbSrcActives = count("NBSources", b.SrcNbSrcMax);
    return b;
}

} // namespace

// The result is a copy of the rows, so it stays valid after another file is opened.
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

// An empty reference means no supply and is not searched for. If several rows share the reference,
// the first one returned is used.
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

namespace fer {

namespace {

// The first row of `table` for a supply of that kind feeding `repereTGBT`.
platform::SqlRecordset SupplyRow(platform::SqlConnection& db, const QString& table, bool normal,
                                 const QString& repereTGBT)
{
    // The two values are bound; the table name cannot be, so it is put into the text and must come
    // from a literal of this file. The caller checks beforehand that the table exists.
    return db.select(QStringLiteral("SELECT * FROM \"%1\" WHERE SrcNormale = ? AND RepereTGBT = ?").arg(table),
                     {normal ? 1 : 0, repereTGBT});
}

float Real(const platform::SqlRecordset& rs, const char* n)
{
    const QString name = QString::fromLatin1(n);
    return rs.hasField(name) ? float(rs.asFloat(name)) : 0.0f;
}

// Values outside a byte are held at its ends, so 300 gives 255 and -4 gives 0 instead of wrapping
// round.
uint8_t Byte(const platform::SqlRecordset& rs, const char* n)
{
    const QString name = QString::fromLatin1(n);
    return rs.hasField(name) ? uint8_t(std::clamp<qint64>(rs.asInteger(name), 0, 255)) : uint8_t(0);
}

// Any non-zero value counts as set, so -1 is true as well as 1. A missing column is false.
bool Flag(const platform::SqlRecordset& rs, const char* n)
{
    const QString name = QString::fromLatin1(n);
    return rs.hasField(name) && rs.asInteger(name) != 0;
}

} // namespace

// The record is zeroed first, so both early returns give zeros throughout, the standard's name
// included. The row is found by the main board that the supply feeds, not by the supply's own
// reference.
TRecupDonTabIk TLayoutSource::SupplyIk(bool normal, const TSourceBim& supply, const QString& nameNorme) const
{
    TRecupDonTabIk r;
    std::memset(&r, 0, sizeof r);
    if (!TableExists(QStringLiteral("SourceIk")))
        return r;
    platform::SqlRecordset rs = SupplyRow(*FDb, QStringLiteral("SourceIk"), normal, supply.RepereTGBT);
    if (rs.isEmpty())
        return r;
    r.DeltaU = Real(rs, "DeltaU");
    r.LocDeclasstTh = Real(rs, "LocDeclasstTh");
    r.LocDeclasstFus = Real(rs, "LocDeclasstFus");
    r.INTransfo = Real(rs, "INTransfo");
    r.Ik2Ik3Max = Real(rs, "Ik2Ik3Max");
    r.Ik1Max = Real(rs, "Ik1Max");
    r.Ik2Min = Real(rs, "Ik2Min");
    r.Ik1Min = Real(rs, "Ik1Min");
    r.IfMax = Real(rs, "IfMax");
    r.IfTableau = Real(rs, "IfTableau");
    r.Ip3SecHT = Real(rs, "Ip3SecHT");
    r.Ip1SecHT = Real(rs, "Ip1SecHT");
    r.nSecHT = Real(rs, "nSecHT");
    r.n1SecHT = Real(rs, "n1SecHT");
    r.LocTetaProtDis = Byte(rs, "LocTetaProtDis");
    r.LocTetaProtPdj = Byte(rs, "LocTetaProtPdj");
    r.IdxTempInter = Byte(rs, "IdxTempInter");
    r.ULMaxi = Byte(rs, "ULMaxi");
    r.IsCalcSI = Flag(rs, "IsCalcSI");
    r.IsCalcDU = Flag(rs, "IsCalcDU");
    r.IsCalcCI = Flag(rs, "IsCalcCI");
    r.IsCalcCC = Flag(rs, "IsCalcCC");
    r.ASI_Oui = Flag(rs, "ASI_Oui");
    r.ReseauTerre_Oui = Flag(rs, "ReseauTerre_Oui");
    // The standard comes from the caller, not from the row, and is cut to 12 characters.
    r.NameNormeSrc.setText(nameNorme.left(12));
    return r;
}

// Works like SupplyIk, except that a missing row does not end the method: the fields taken from
// `supply` and the standard are still set. They stay zero only if the table itself is missing.
TRecupDonTab TLayoutSource::SupplyRX(bool normal, const TSourceBim& supply, const QString& nameNorme) const
{
    TRecupDonTab r;
    std::memset(&r, 0, sizeof r);
    if (!TableExists(QStringLiteral("SourceRX")))
        return r;
    platform::SqlRecordset rs = SupplyRow(*FDb, QStringLiteral("SourceRX"), normal, supply.RepereTGBT);
    if (!rs.isEmpty()) {
        // The loops of one side: the normal supply's into the _N fields, the backup's into _S.
        struct Loop {
            const char* column;
            size_t n, s; // the field's offset on each side
        };
        // One database column serves both sides. For a normal supply "XPh" goes to XPh_N and for a
        // backup to XPh_S, and the fields of the other side keep their zero. A float's bytes are
        // copied to the offset, so each field listed here must be a float.
        const Loop loops[] = {
            {"R0PhPh", offsetof(TRecupDonTab, R0PhPh_N), offsetof(TRecupDonTab, R0PhPh_S)},
            {"R1PhPh", offsetof(TRecupDonTab, R1PhPh_N), offsetof(TRecupDonTab, R1PhPh_S)},
            {"XPh", offsetof(TRecupDonTab, XPh_N), offsetof(TRecupDonTab, XPh_S)},
            {"XPhPh", offsetof(TRecupDonTab, XPhPh_N), offsetof(TRecupDonTab, XPhPh_S)},
            {"R0PhNe", offsetof(TRecupDonTab, R0PhNe_N), offsetof(TRecupDonTab, R0PhNe_S)},
            {"R1PhNe", offsetof(TRecupDonTab, R1PhNe_N), offsetof(TRecupDonTab, R1PhNe_S)},
            {"XPhNe", offsetof(TRecupDonTab, XPhNe_N), offsetof(TRecupDonTab, XPhNe_S)},
            {"R0PhPe", offsetof(TRecupDonTab, R0PhPe_N), offsetof(TRecupDonTab, R0PhPe_S)},
            {"R1PhPe", offsetof(TRecupDonTab, R1PhPe_N), offsetof(TRecupDonTab, R1PhPe_S)},
            {"XPhPe", offsetof(TRecupDonTab, XPhPe_N), offsetof(TRecupDonTab, XPhPe_S)},
            {"R0PhTe", offsetof(TRecupDonTab, R0PhTe_N), offsetof(TRecupDonTab, R0PhTe_S)},
            {"R1PhTe", offsetof(TRecupDonTab, R1PhTe_N), offsetof(TRecupDonTab, R1PhTe_S)},
            {"XPhTe", offsetof(TRecupDonTab, XPhTe_N), offsetof(TRecupDonTab, XPhTe_S)},
            {"XPhNeMin", offsetof(TRecupDonTab, XPhNeMin_N), offsetof(TRecupDonTab, XPhNeMin_S)},
            {"X0PhPe", offsetof(TRecupDonTab, X0PhPe_N), offsetof(TRecupDonTab, X0PhPe_S)},
            {"X0PhTe", offsetof(TRecupDonTab, X0PhTe_N), offsetof(TRecupDonTab, X0PhTe_S)},
            {"RPECumule", offsetof(TRecupDonTab, RPECumuleN), offsetof(TRecupDonTab, RPECumuleS)},
            {"DeltaU", offsetof(TRecupDonTab, DeltaU_N), offsetof(TRecupDonTab, DeltaU_S)},
        };
        for (const Loop& l : loops) {
            const float v = Real(rs, l.column);
            // Packed fields: written by their offset.
            std::memcpy(reinterpret_cast<char*>(&r) + (normal ? l.n : l.s), &v, sizeof v);
        }
        // Set only when a row was found; otherwise ModeTab keeps its 0.
        r.ModeTab = normal ? 1 : 3;
        r.LocDeclasstTh = Real(rs, "LocDeclasstTh");
        r.LocDeclasstFus = Real(rs, "LocDeclasstFus");
        r.LocTetaProtDis = Byte(rs, "LocTetaProtDis");
        r.LocTetaProtPdj = Byte(rs, "LocTetaProtPdj");
        r.IdxTempInter = Byte(rs, "IdxTempInter");
        r.IsCalcSI = Flag(rs, "IsCalcSI");
        r.IsCalcDU = Flag(rs, "IsCalcDU");
        r.IsCalcCI = Flag(rs, "IsCalcCI");
        r.IsCalcCC = Flag(rs, "IsCalcCC");
        r.INTransfo = Real(rs, "INTransfo");
        r.ASI_Oui = Flag(rs, "ASI_Oui");
        r.ReseauTerre_Oui = Flag(rs, "ReseauTerre_Oui");
        r.ULMaxi = Byte(rs, "ULMaxi");
    }
    // These describe the supply itself and come from its Source record, so they do not depend on
    // the SourceRX row.
    r.ContenuTab = TContenu(supply.SrcCabContenu);
    r.TabNeutre = uint8_t(supply.SrcSchema);
    r.UsTab = int16_t(supply.SrcUTransfo);
    r.U0Tab = int16_t(supply.SrcUTransfo);
    r.NameNormeSrc.setText(nameNorme.left(12));
    return r;
}

} // namespace fer

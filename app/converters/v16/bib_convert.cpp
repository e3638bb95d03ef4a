/*
 * Moves symbols between library streams and a database table, with TBibliot as the form in
 * between. ConvBib32To16 loads a table into a TBibliot and saves it as a stream file;
 * ConvBib16To32 loads a stream, prepares the table and hands both to ConvertBiblio, which inserts
 * the rows. The table keeps the picture stream beside the picture drawn from it, so
 * LoadBibDBSymbols can redraw the pictures later without the library. Inside, failures travel as
 * exceptions; the functions that take file names turn them into an empty name, false or -1.
 */
#include "converters/v16/bib_convert.h"

#include "converters/v51/field_table.h"
#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"
#include "platform/metafile/metafile.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <stdexcept>

namespace fer::v16 {

namespace {

// A table name cannot be bound as a parameter, so it goes into the SQL text as a quoted identifier
// with inner quotes doubled: a"b becomes "a""b".
QString Quoted(const QString& table) { return QLatin1Char('"') + QString(table).replace('"', "\"\"") + QLatin1Char('"'); }

void EnsureColumn(platform::SqlConnection& db, const QString& table, const QString& name, const QString& type)
{
    // SQL column names ignore case, and adding one that exists is an error, so a match in any case
    // ends the work here.
    for (const auto& c : db.tableColumns(table))
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return;
    db.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(Quoted(table), name, type));
}

// NAME is a text column holding the symbol id in decimal, so the id is bound as a string.
bool HasRowNamed(platform::SqlConnection& db, const QString& table, int id)
{
    platform::SqlRecordset rs =
        db.select(QStringLiteral("SELECT COUNT(*) AS QTT FROM %1 WHERE NAME = ?").arg(Quoted(table)),
                  {QString::number(id)});
    return !rs.isEmpty() && rs.value(0).toInt() > 0;
}

} // namespace

std::uint32_t Crc32NoFinal(const QByteArray& bytes)
{
    // The table is built once, on the first call. Entry i is byte i after eight shift steps: 128
    // is shifted down to 1 in seven steps and the eighth gives 0xEDB88320.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // With no input the loop does not run and the result is this start value, 0xFFFFFFFF.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes)
        crc = table[(crc ^ std::uint8_t(ch)) & 0xFF] ^ (crc >> 8);
    return crc;
}

// The table puts no unique constraint on NAME; that an id has one row rests on the check
// ConvertBiblio makes before it inserts. An existing table is kept with the columns it has.
void CreateBibTable(platform::SqlConnection& db, const QString& table)
{
    if (!db.tableExists(table))
        db.execute(QStringLiteral("CREATE TABLE %1 (GUID TEXT, NAME TEXT, BMP BLOB, FUNC INTEGER, GENRE INTEGER, "
                                  "CONTINUITE INTEGER, COMPLEMENT INTEGER, CODE TEXT, DATE_CREATION TEXT, "
                                  "DATE_MODIF TEXT, COMMENT VARCHAR(50), PICT_DOS BLOB, CRC32 INTEGER)")
                       .arg(Quoted(table)));
}

void ClearBibTable(platform::SqlConnection& db, const QString& table)
{
    // The count is not used, and the id asked for has no bearing on what is deleted. The query
    // reaches the table and its NAME column before the rows go.
    db.select(QStringLiteral("SELECT COUNT(*) AS QTT FROM %1 WHERE NAME = ?").arg(Quoted(table)), {QStringLiteral("4")});
    db.execute(QStringLiteral("DELETE FROM %1").arg(Quoted(table)));
}

void ConvertBiblio(TBibliot& bib, platform::SqlConnection& db, const QString& table, const TBibProgress& progress,
                   QStringList* log)
{
    // This must precede the building of the order below, which holds plain pointers into the
    // library: a symbol deleted later would leave one dangling.
    bib.DeleteBlank();
    if (!db.isOpen())
        db.open();
    EnsureColumn(db, table, QStringLiteral("PICT_DOS"), QStringLiteral("BLOB"));
    EnsureColumn(db, table, QStringLiteral("CRC32"), QStringLiteral("INTEGER"));
    std::vector<TSymbole*> order;
    if (bib.ImageCount() == 0)
        for (int i = 0; i < bib.Count(); ++i)
            order.push_back(bib.Items(i));
    else
        for (int i = 0; i < bib.ImageCount(); ++i)
            order.push_back(bib.ImageItems(i));
    // One time is taken for the whole run, so all rows written by it share their creation and
    // modification dates.
    const QString now = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    for (std::size_t pos = 0; pos < order.size(); ++pos) {
        if (progress)
            progress(QStringLiteral("Symbole (%1)").arg(pos), 0, int(pos), bib.Count() - 1);
        TSymbole& s = *order[pos];
        try {
            // Rows inserted earlier in this loop count too, so an id that appears twice in the
            // order is written once, from its first place.
            if (HasRowNamed(db, table, s.id()))
                continue;
            const QString guid = QString::fromLatin1(NewGuidAnsi());
            QVariant bmp, pict, crc;
            // Image() comes before the test of FIsEmpty, because replaying the picture stream is
            // what sets that flag.
            const platform::TMetafile& image = s.Image();
            if (!s.FIsEmpty)
                bmp = image.SaveToEmf();
            if (!s.FPictStream.isEmpty()) {
                pict = s.FPictStream;
                // The checksum is stored as a signed 32-bit number: 0xFFFFFFFF goes in as -1.
                // Whoever compares it must apply the same conversion.
                crc = qint64(std::int32_t(Crc32NoFinal(s.FPictStream)));
            }
            db.execute(QStringLiteral("INSERT INTO %1 (NAME, GUID, FUNC, GENRE, CONTINUITE, CODE, COMPLEMENT, "
                                      "DATE_CREATION, DATE_MODIF, BMP, PICT_DOS, CRC32) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                           .arg(Quoted(table)),
                       {QString::number(s.id()), guid, int(s.FSymbole.sFnc), int(s.FSymbole.Genre), int(s.FSymbole.Cont),
                        s.Code(), int(s.FSymbole.Complem), now, now, bmp, pict, crc});
            // The symbol takes its new GUID after the insert, so a row that failed leaves the
            // symbol's GUID as it was.
            s.FGUID = guid;
        } catch (const std::exception& e) {
            // A row that cannot be written is skipped; the next symbol goes on.
            if (log)
                *log << QStringLiteral("Symbole %1 : %2").arg(s.id()).arg(QString::fromUtf8(e.what()));
        }
    }
}

QString ConvBib32To16(const QString& dbFile, const QString& table, const QString& targetName,
                      const QString& workFolder, QStringList* log)
{
    if (!QFileInfo(dbFile).isFile())
        return {};
    TBibliot bib;
    // The database is opened for reading in a scope of its own, so the connection is gone before
    // the stream file is written. LoadFromBib32 reports its own failures as false; the catch
    // covers the connection itself.
    bool loaded = false;
    try {
        platform::SqlConnection db(dbFile, platform::TConnectMode::cmRead);
        loaded = bib.LoadFromBib32(db, table);
    } catch (const std::exception&) {
        loaded = false;
    }
    if (!loaded)
        return {};
    // Backslashes become slashes so that a Windows path yields its file name on other platforms
    // too. Only the last suffix is dropped: "lib.v2.old" gives "lib.v2".
    const QString base = QFileInfo(targetName.isEmpty() ? dbFile : QString(targetName).replace('\\', '/')).completeBaseName();
    QDir().mkpath(workFolder);
    const QString out = QDir(workFolder).filePath(base + QStringLiteral(".HLB"));
    return bib.SaveToFile(out, log) ? out : QString();
}

bool ConvBib16To32(const QString& libraryFile, const QString& table, const QString& modelDb, QString* error,
                   QStringList* log)
{
    QFile f(libraryFile);
    if (!platform::OpenFile(f, QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    const QByteArray stream = f.readAll();
    if (stream.isEmpty()) {
        if (error)
            *error = QStringLiteral("le fichier est vide");
        return false;
    }
    TBibliot bib;
    // Both stream forms are accepted; LoadFromStream tells them apart by the signature.
    bib.LoadFromStream(stream);
    const QFileInfo info(libraryFile);
    const QString dbFile = info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(".BIB"));
    // The copy stands last in the condition, so it is tried only for a missing "BIBLIOT" database
    // with a model at hand, and only its failure ends the call. In the other cases the open below
    // uses the existing file or makes a new one.
    if (table.compare(QStringLiteral("BIBLIOT"), Qt::CaseInsensitive) == 0 && !QFileInfo::exists(dbFile) &&
        QFileInfo(modelDb).isFile() && !platform::CopyFileAtomically(modelDb, dbFile)) {
        if (error)
            *error = QStringLiteral("Impossible de copier %1 vers %2").arg(modelDb, dbFile);
        return false;
    }
    try {
        platform::SqlConnection db(dbFile);
        db.setCreateIfMissing(true);
        db.open();
        CreateBibTable(db, table);
        // The table is emptied first because ConvertBiblio skips ids that already have a row;
        // otherwise old rows would win over the library's symbols.
        ClearBibTable(db, table);
        ConvertBiblio(bib, db, table, {}, log);
        // Symbols that could not be inserted do not change this result; they appear in the log
        // alone.
        return true;
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
}

int LoadBibDBSymbols(const QString& dbFile, const QString& table, QString* error)
{
    int rebuilt = 0;
    try {
        if (!QFileInfo(dbFile).isFile())
            throw std::runtime_error(QStringLiteral("%1 n'existe pas").arg(dbFile).toStdString());
        platform::SqlConnection db(dbFile);
        db.open();
        bool hasPict = false;
        // The select below names PICT_DOS only when the table has it. Without the column the rows
        // are still walked, and each gets an empty picture.
        for (const auto& c : db.tableColumns(table))
            hasPict = hasPict || c.name.compare(QStringLiteral("PICT_DOS"), Qt::CaseInsensitive) == 0;
        platform::SqlRecordset rs = db.select(
            QStringLiteral("SELECT rowid AS ROW_ID%1 FROM %2").arg(hasPict ? QStringLiteral(", PICT_DOS") : QString(),
                                                                  Quoted(table)));
        platform::SqlTransaction transaction(db);
        for (rs.first(); !rs.eof(); rs.next()) {
            const QByteArray pict = hasPict ? rs.value(QStringLiteral("PICT_DOS")).toByteArray() : QByteArray();
            // One picture at a time, dropped before the next row.
            QVariant bmp = QByteArray();
            if (!pict.isEmpty()) {
                // A new symbol is needed for each row: StreamToGraphic does nothing when its
                // symbol already holds an image.
                TSymbole symbol;
                symbol.StreamToGraphic(pict);
                bmp = symbol.Image().SaveToEmf();
            }
            db.execute(QStringLiteral("UPDATE %1 SET BMP = ? WHERE rowid = ?").arg(Quoted(table)),
                       {bmp, rs.value(QStringLiteral("ROW_ID"))});
            ++rebuilt;
        }
        transaction.commit();
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        // The count reached so far is discarded, since the commit was not completed.
        return -1;
    }
    return rebuilt;
}

} // namespace fer::v16

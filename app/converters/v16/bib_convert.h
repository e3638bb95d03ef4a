#pragma once
// Symbol libraries moved between the symbol databases of the program (table
// "BIBLIOT" of a library database) and the library streams of the older
// versions: a library written into a table, a table written out as a
// ".HLB" stream, and a stream file read back into the database beside it.
#include "converters/v16/bibliot.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace platform {
class SqlConnection;
}

namespace fer::v16 {

// The CRC-32 (polynomial 0xEDB88320, from 0xFFFFFFFF) of `bytes`, without its final inversion.
std::uint32_t Crc32NoFinal(const QByteArray& bytes);

using TBibProgress = std::function<void(const QString& msg, int min, int value, int max)>;

// Writes the library into the table of `db` (the symbols that draw nothing
// are dropped first, the library's empty symbol apart): the image order, or
// the list order when there is none; a symbol whose id already has a row is
// left as it is. The table gets the columns of the older picture streams
// when it lacks them.
void ConvertBiblio(TBibliot& bib, platform::SqlConnection& db, const QString& table,
                   const TBibProgress& progress = {}, QStringList* log = nullptr);
// The symbol table of a library database, made when missing.
void CreateBibTable(platform::SqlConnection& db, const QString& table);
// Empties the table (after checking that it answers).
void ClearBibTable(platform::SqlConnection& db, const QString& table);

// The table of a library database written as a library stream "<name>.HLB"
// in `workFolder`, the name taken from `targetName` (from the database's
// when empty); the file written, empty when the table could not be read.
QString ConvBib32To16(const QString& dbFile, const QString& table, const QString& targetName,
                      const QString& workFolder, QStringList* log = nullptr);
// A library stream file read into the table of the database beside it (its
// name with ".BIB"), made from the model library database `modelDb` when
// missing and the table is "BIBLIOT" (a new one without a model), the table
// made when the database lacks it. False, with `error`, on a failure.
bool ConvBib16To32(const QString& libraryFile, const QString& table, const QString& modelDb,
                   QString* error = nullptr, QStringList* log = nullptr);
// The pictures ("BMP") of every row of the table rebuilt from its picture
// stream ("PICT_DOS"; an empty picture for a row without one), in one
// transaction: the rows rebuilt, or -1 with `error` (the table then as it was).
int LoadBibDBSymbols(const QString& dbFile, const QString& table, QString* error = nullptr);

} // namespace fer::v16

#pragma once
// Standard receivers (".pui") and consumption classes (".clc") exported to
// and imported from exchange files: databases holding the program's tables.
// An export is written into a copy beside the file (of the file itself, or of
// the empty template for a new or replaced file) renamed over it when whole;
// every value goes in bound.
#include "catalogues/catalogue_connection.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace fer {

enum class TExchangeKind { StdPowers, Classes };

// The choices offered when the chosen file exists: adding to it, and
// replacing it unless it is the program's own database `ownDatabase`.
QStringList ExportChoices(TExchangeKind kind, const QString& file, const QString& ownDatabase);
// "Le fichier de puissances standard "%s" existe" with the name without its folder.
QString ExportExistsInstruction(TExchangeKind kind, const QString& file);
// The chosen name with its kind's extension when it has another.
QString WithExchangeExtension(TExchangeKind kind, const QString& file);

// Exports the rows `ids` of `table` (UserPuisStandard, PuisStandard or
// ClasseConso) of `db` with their names into `file`. `replace` (or a missing
// file) starts from `templateFile`. False with `error` leaves the file as it was.
bool ExportRows(TExchangeKind kind, TCatalogueConnection& db, const QString& table, const std::vector<qint64>& ids,
                const QString& file, bool replace, const QString& templateFile, QString& error);

// Merges the table of the same name of `file` into `table` of `db`, with the
// names: a row matching one of the table changes the values the file gives
// (not null), any other is added. Returns the rows read from the file; raises
// the database's error (inside one transaction: nothing is kept then).
int ImportRows(TExchangeKind kind, TCatalogueConnection& db, const QString& table, const QString& file);

} // namespace fer

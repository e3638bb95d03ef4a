#pragma once
// The opening of a project's configuration database (afrcfg.cfg beside the
// working copy): made from the model when missing, checked at opening, an
// unreadable file kept outside the working folder and replaced by the model,
// brought up to the model's schema, and its cable tables checked.
#include "helpers/cfg_document.h"

#include <QString>

namespace fer {

// "Erreur de lecture du fichier de configuration de l'affaire.\rLes paramètres
// par défaut seront utilisés." followed by where the unreadable file was kept.
QString MsgCfgIllisible(const QString& keptCopy);

// Where an unreadable configuration database is kept: beside the project file
// (ProjectFile's name with ".afrcfg" and a number when taken, extension
// ".bad"), else in Fallback (the user's data folder when empty). The copy is
// byte-identical; raises EFerFile when it cannot be made anywhere.
QString KeepUnreadableCfg(const QString& cfgFile, const QString& projectFile, const QString& fallbackFolder = {});

// Opens Document's configuration database when it has no connection yet:
// the database is GetCfgFileName of the working copy (the model copied there
// when missing; CfgInclus tells whether it existed then). A file that does not
// open as a sound database (damaged, truncated, not a database) is kept
// (KeepUnreadableCfg), the user told, and the
// model copied over it; a locked one fails unchanged. A database below the model's schema version gets the
// model's missing tables and columns (FileUpdated is then set). The cable
// tables are checked (CheckCableTables) when the program's cable database is
// known. Errors are shown and raised: the project is not opened.
// With SaveHistoryCreated, the project tables the database lacks are made on
// the opened connection (EnsureProjectCfgTables), after the soundness check
// and before the schema upgrade, also when the connection was open already;
// *SaveHistoryCreated tells whether one was made.
void OpenProjectCfgDatabase(TCfgDocument& document, const QString& workingCopy, const QString& projectFile,
                            bool& cfgInclus, const QString& modelFile, const QString& fallbackFolder = {},
                            bool* saveHistoryCreated = nullptr);

} // namespace fer

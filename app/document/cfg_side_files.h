#pragma once
// Names of a project's side files beside its working copy, its configuration
// database made from the model, and the connection to such a database.
#include "platform/sql/sql_connection.h"

#include <QString>
#include <memory>

namespace fer {

class TCfgDocument;

// Side files of the working copy W, in W's folder: afrcfg.cfg (configuration
// database), afrsty.sty (styles), afrbib.bib (symbol library), afrDev.dev
// (device library), afrrap.rap (report), and the folder _csf (diagram files).
// Names only: nothing is created or tested.
QString GetCfgFileName(const QString& workingCopy);
QString GetStyFileName(const QString& workingCopy);
QString GetBibFileName(const QString& workingCopy);
QString GetDevFileName(const QString& workingCopy);
QString GetRapFileName(const QString& workingCopy);
QString GetCsfFolder(const QString& workingCopy);

// The model configuration database: ModelAfr.cfg of the program folder.
QString ModelCfgFileName();
// The program database: Pravelo.fbt of the configuration folder.
QString ProgramDatabaseFileName();

// The configuration database of the working copy W: GetCfgFileName (W) when it
// exists, else a copy of the model made under that name (never over an
// existing file); empty for an empty W or when the copy failed (the model
// missing, say: no message then; an exception is shown).
QString CopyModelCfgIfMissing(const QString& workingCopy, const QString& modelFile = ModelCfgFileName());

// The database of the document models and file-output settings: the
// document's configuration database when it exists, else the program database.
QString GetCfgDatabaseName(TCfgDocument* document);

// A connection (not opened) to a configuration database. A database of the
// configuration folder itself is shared (cmShareDenyNone), or exclusive when
// the main window's MDBExclusive setting is on; any other (a working folder)
// is opened read-write without flushing each commit to the disk (the project
// file written at saving is its lasting form).
std::unique_ptr<platform::SqlConnection> OpenCfgConnection(const QString& fileName);

} // namespace fer

#pragma once
// The print parameters as printing reads them: the language, document and
// dossier they name brought back to ones the configuration database still
// holds.
#include "records/opt_print_afr.h"

#include <QString>

namespace platform {
class SqlConnection;
}

namespace fer {

// Validates `p` against the configuration database: a print language no
// longer listed takes the interface language's key (`languageCode`, three
// letters, else `languageName`) — for the graph export (`graphExport`) the
// first language's; a deleted document takes the first one (none left: no
// document); a deleted dossier the first one (none left: a document). A
// database error propagates.
TOptPrintAfr ValidatedParamImp(platform::SqlConnection& cfg, TOptPrintAfr p, const QString& languageCode,
                               const QString& languageName, bool graphExport);

} // namespace fer

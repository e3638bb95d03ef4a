#pragma once
// The print parameters as printing reads them: the language, document and
// dossier they name brought back to ones the configuration database still
// holds; and the cable entry's lookups of installation methods.
#include "records/opt_print_afr.h"
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>

namespace platform {
class SqlConnection;
}

namespace fer {

class TProjectDocument;

// Validates `p` against the configuration database: a print language no
// longer listed takes the interface language's key (`languageCode`, three
// letters, else `languageName`) — for the graph export (`graphExport`) the
// first language's; a deleted document takes the first one (none left: no
// document); a deleted dossier the first one (none left: a document). A
// database error propagates.
TOptPrintAfr ValidatedParamImp(platform::SqlConnection& cfg, TOptPrintAfr p, const QString& languageCode,
                               const QString& languageName, bool graphExport);

// Whether changing a circuit's conductors from `oldKind` to `kind` changes
// the poles a method must take, under standard `codeNorme`.
bool IsModifPoleCableForPose(int codeNorme, TModePol kind, TModePol oldKind);

// Whether a method made for conductor kind `aTypeCondPose` takes cables of
// kind `aTypeCond`: no kind fits every method, multi-core cables the methods
// of kind 0, 2 or 4, single-core ones (4 to 6) those of kind 0, 2, 3, 5, 6 or
// 7, insulated conductors those of kind 1 to 3, and the last kind none.
bool IsPosesOkForCable(TModePol aTypeCond, std::uint8_t aTypeCondPose);

// The designations of the project's installation methods, CR LF between
// them, that suit `kind` (buried ones too with `enterrable`); every method
// when none suits.
QString GetListDisiPose(const TProjectDocument& doc, TModePol kind, bool enterrable);

} // namespace fer

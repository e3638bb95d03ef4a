#pragma once
// The installation methods and the conductors of a cable: which methods a
// kind of conductors takes, the designations of the project's methods that
// suit a cable, and whether a change of conductors changes the poles a
// method must take.
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;

// Whether a method made for conductor kind `aTypeCondPose` takes cables of
// kind `aTypeCond`: no kind fits every method, multi-core cables the methods
// of kind 0, 2 or 4, single-core ones (4 to 6) those of kind 0, 2, 3, 5, 6 or
// 7, insulated conductors those of kind 1 to 3, and the last kind none.
bool IsPosesOk(TModePol aTypeCond, std::uint8_t aTypeCondPose);

// Whether changing a circuit's conductors from `oldKind` to `kind` changes
// the poles a method must take, under standard `codeNorme`.
bool IsModifPoleCableForPose(int codeNorme, TModePol kind, TModePol oldKind);

// The designations of the project's installation methods, CR LF between
// them, that suit `kind` (buried ones too with `enterrable`); every method
// when none suits.
QString GetListDisiPose(const TProjectDocument& doc, TModePol kind, bool enterrable);

} // namespace fer

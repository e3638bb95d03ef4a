#pragma once
// The network check of a project window.
#include <cstdint>

namespace fer {

class TMDIChild;
struct TCertify;

// The network types of the whole project from its normal supply, with the
// installation-method tables of the supply's standard loaded first.
// `conversionAfr`: an older file being opened, the lists change in memory;
// else every changed record is written. False, after the message, when a
// table of the standard is missing.
bool VerificationReseau(TMDIChild& doc, bool conversionAfr);

// The check of a project being opened: VerificationReseau in conversion
// mode, except that a standard whose tables cannot be read is told in the
// log, not in a message, and the project is left as it is.
void NetworkCheckOnOpening(TMDIChild& doc);

// Whether a project being opened has its network checked: a file of version 4
// or older, or of version 5 up to revision 5, always; any other when its first
// board has no network type yet (`firstBoardType` 0).
bool NetworkCheckAtOpening(const TCertify& origin, uint8_t firstBoardType);

} // namespace fer

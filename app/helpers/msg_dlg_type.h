#pragma once
// The message types of the program's dialogs and of the calculation log.
#include <cstdint>

namespace fer {

// mtTrace is a line of the calculation log only; a dialog shows it as mtCustom.
enum TMsgDlgType : uint8_t { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom, mtTrace };

} // namespace fer

#pragma once
// The program's private clipboard formats, through which its windows (and two
// running programs) exchange circuits and board diagram pictures, registered
// by name once for the run; and the texts with which a DWG drawing of a
// version out of reach is refused.
#include "services/clipboard_format_names.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace fer {

// Registers, in this order, the circuits' format (a failure raises
// std::runtime_error: the program cannot start), the pictures' format (its
// number kept in 16 bits, 0 kept too) and the DWG version messages. Runs
// once; later calls do nothing. `registrar` registers a format by name (0
// on failure); unset: the clipboard's.
void RegisterPrivateFormats(const std::function<uint32_t(const QString&)>& registrar = {});
// Forgets the registration, so that the next one runs again (tests).
void ResetPrivateFormats();

// The formats' numbers, registered first when they are not yet; a pictures'
// format of 0 leaves the picture copy off.
uint32_t CirArrayFormat();
uint16_t UnifTabImageFormat();

// The refusal of a DWG drawing of a newer / older version than the reader
// takes, its version identifier to follow.
QString DwgNewerVersionMessage();
QString DwgOlderVersionMessage();

} // namespace fer

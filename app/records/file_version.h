#pragma once
// The file version that this program writes into a project file's header: the
// first three numbers of the program's file version.
#include "platform/version_info.h"

#include <cstdint>

namespace fer {

inline constexpr uint8_t kFileVersion = FERLAN_FILE_VERSION_MAJOR;
inline constexpr uint8_t kFileRevision = FERLAN_FILE_VERSION_MINOR;
inline constexpr uint8_t kFileIndice = FERLAN_FILE_VERSION_PATCH;

} // namespace fer

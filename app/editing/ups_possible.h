#pragma once
// Whether a board may carry a UPS.
#include "records/rec_tab.h"

#include <cstdint>

namespace fer {

class TProjectDocument;

// Never in a direct-current project; always on the backup side (mode 3);
// otherwise not for the main normal board of a project fed by an LV utility
// connection, nor for a board fed under NF C 14-100 (`alimC14100`), unless
// its normal incoming device is a moulded-case breaker (kind 1).
bool IsASIPossible(const TProjectDocument& doc, bool alimC14100, const TRecTab& tab, uint8_t actualModeTab);

} // namespace fer

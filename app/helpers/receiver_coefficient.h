#pragma once
// The overload coefficient of a protection for the receiver of a circuit style.
#include "records/style_record.h"

#include <cstdint>

namespace fer {

// The coefficient a style stores as its KSurCal, by its receiver kind and a
// protection kind; x is the start-current ratio a lighting style may take.
float CoefProtRecepteur(const TStyle& style, uint8_t protBase, float x);

} // namespace fer

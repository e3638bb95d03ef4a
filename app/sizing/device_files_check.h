#pragma once
// Makes sure that the manufacturer file a circuit names for its protection is
// the one loaded for its device kind before the protection is chosen (the
// loading itself is the protection folder's).
#include "protection/device_file_slots.h"

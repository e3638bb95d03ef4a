#pragma once
// The distribution lists of a project window: boards, busbar trunkings, UPS.
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "boards/ups_list.h"

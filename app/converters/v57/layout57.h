#pragma once
// The record layouts of version 5.7 against those of 5.7.1: no UPS records
// (the UPS data lie in the boards and busbar trunkings), no UPS data of
// circuits, fewer supply and circuit fields.
#include "converters/layout_spans.h"

namespace fer::v57 {

inline constexpr int kInfosSize = 5689, kPrefsSize = 2721, kOptCalcSize = 881, kSourceSize = 4410, kCirSize = 3030,
                     kTabSize = 3614, kKanSize = 1672, kBlockSlot = 4410;
inline constexpr int kPreferencesAt = 41 + kInfosSize, kSourceNAt = kPreferencesAt + kPrefsSize + kOptCalcSize,
                     kSettingsSize = kSourceNAt;
static_assert(kPreferencesAt == 5730 && kSourceNAt == 9332);

// The UPS fields of a 5.7 board, at their offsets in the board record.
namespace tab {
inline constexpr int ASI_Pkva = 576, ASI_Nbre = 580, ASI_Oui = 581, ASI_Tcc = 584, ASI_Ik3 = 586, ASI_Ik2 = 589,
                     ASI_Ik1 = 591, ASI_Id = 593, ASI_Nom = 609, ASI_NbreMin = 3062, ASI_OffLine = 3486;
}

const TVersionLayout& Layout();

} // namespace fer::v57

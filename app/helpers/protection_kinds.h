#pragma once
// The groups of protection kinds (the ProtBase code of a circuit, the ProtTab
// code of a board side, the ProtA code of an upstream device) that the
// calculation, the editing and the drawings test. One place for every group.

namespace fer {

// Circuit-breakers: 1-6, 10 and 17 (their devices come from breaker files).
constexpr bool IsBreakerKind(int k) { return (k >= 1 && k <= 6) || k == 10 || k == 17; }
// Fuses: 7 gG, 8 aM with thermal relay, 9 gG with thermal relay, 16 aM,
// 18 aR, 19 gR, 20 gS.
constexpr bool IsFuseKind(int k) { return (k >= 7 && k <= 9) || k == 16 || (k >= 18 && k <= 20); }
// Devices that protect against overload themselves: 1-9, 17, 19 and 20.
constexpr bool IsOverloadKind(int k) { return (k >= 1 && k <= 9) || k == 17 || k == 19 || k == 20; }
// Switches and the kinds without a device of their own: 11-15.
constexpr bool IsSwitchOrNoProtectionKind(int k) { return k >= 11 && k <= 15; }
// A device looked up in a catalogue: any known kind but 0 and 11-15.
constexpr bool IsCatalogueDeviceKind(int k) { return k != 0 && !IsSwitchOrNoProtectionKind(k); }
// No overload setting of their own: 0, 10-16 and 18.
constexpr bool IsWithoutOwnOverloadKind(int k) { return k == 0 || (k >= 10 && k <= 16) || k == 18; }

} // namespace fer

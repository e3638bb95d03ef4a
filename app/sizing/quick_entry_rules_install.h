#pragma once
// The calculation's rules that the quick-entry sheet calls after a change of
// a circuit's contents or protection, installed into the sheet's rules.

namespace fer {

// Fills every member of QuickEntryRules() with the calculation's rule.
void InstallQuickEntryRules();
// Empties them again (the program's end).
void RetireQuickEntryRules();

} // namespace fer

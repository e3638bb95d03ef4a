/*
 * Binds the rules in the shared object that QuickEntryRules() returns by reference to the
 * calculation's own functions, so the sheet can call them without including the sizing headers.
 */
#include "sizing/quick_entry_rules_install.h"

#include "calcrules/overload_position.h"
#include "circuits/quick_entry_rules.h"
#include "editing/protection_kinds_offered.h"
#include "sizing/earth_path.h"

namespace fer {

void InstallQuickEntryRules()
{
    TQuickEntryRules& rules = QuickEntryRules();
    rules.AjusteForcagePEN = [](TProjectDocument& doc, TRecCir& rec) { AjusteForcagePEN(doc, rec); };
    rules.AvertProtThermiqueAmont = [](TProjectDocument& doc, TRecCir& rec, bool dialog) {
        AvertProtThermiqueAmont(doc, rec, dialog);
    };
    rules.PositionsThermiquesPossibles = [](TProjectDocument& doc, TRecCir& rec, std::bitset<256>& exclues) {
        PositionsThermiquesPossibles(doc, rec, exclues);
    };
    rules.ProtectionsMasquees = [](TProjectDocument& doc, const TRecCir& rec) {
        return ProtectionKindsHidden(doc, rec);
    };
}

// Assigning a default-built set replaces the members together, so a rule added later needs no line
// here.
void RetireQuickEntryRules() { QuickEntryRules() = TQuickEntryRules{}; }

} // namespace fer

#pragma once
// The calculation rules the quick-entry sheet applies to a circuit after a
// changed cell. They live in folders above the sheet's; the program installs
// them when it starts (tests install them themselves). A rule left unset is
// reported in the calculation log and leaves the circuit as it is.
#include <bitset>
#include <cstdint>
#include <functional>

class QString;

namespace fer {

class TProjectDocument;
struct TRecCir;

struct TQuickEntryRules {
    // The forced protection and conductor values brought in line with the
    // circuit's contents (a PEN content above all).
    std::function<void(TProjectDocument&, TRecCir&)> AjusteForcagePEN;
    // Sets where the overload protection is taken to be, and says why (in a
    // dialog, or in the log).
    std::function<void(TProjectDocument&, TRecCir&, bool dialog)> AvertProtThermiqueAmont;
    // The overload positions the circuit cannot take; the circuit's own is
    // corrected when it is one of them.
    std::function<void(TProjectDocument&, TRecCir&, std::bitset<256>& exclues)> PositionsThermiquesPossibles;
    // The protection kinds (codes 0 to 20) the circuit's protection list
    // does not offer.
    std::function<std::bitset<256>(TProjectDocument&, const TRecCir&)> ProtectionsMasquees;
};

TQuickEntryRules& QuickEntryRules();

// Each rule applied when installed, else "<name> non disponible" in the log.
void AjusteForcagePENCir(TProjectDocument& doc, TRecCir& rec);
void AvertProtThermiqueAmontCir(TProjectDocument& doc, TRecCir& rec, bool dialog);
void PositionsThermiquesPossiblesCir(TProjectDocument& doc, TRecCir& rec);
// The kinds hidden; none hidden without the rule.
std::bitset<256> ProtectionsMasqueesCir(TProjectDocument& doc, const TRecCir& rec);

} // namespace fer

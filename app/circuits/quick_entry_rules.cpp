/*
 * Holds one process-wide table of calculation rules and runs each rule through a small wrapper, so
 * callers needn't test whether it is installed. An unset rule leaves a warning in the project's
 * log under the circuit's mark.
 */
#include "circuits/quick_entry_rules.h"

#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "records/rec_cir.h"

#include <QString>

namespace fer {

namespace {

void NotAvailable(TProjectDocument& doc, const TRecCir& rec, const char* rule)
{
    doc.Warning(rec.DataSais.RepCir.text(), QStringLiteral("%1 non disponible").arg(QLatin1String(rule)), 0,
                mtWarning);
}

} // namespace

TQuickEntryRules& QuickEntryRules()
{
    // Built on the first call and returned by reference, so installers and wrappers work on the
    // same table whatever the start-up order.
    static TQuickEntryRules rules;
    return rules;
}

void AjusteForcagePENCir(TProjectDocument& doc, TRecCir& rec)
{
    if (const auto& rule = QuickEntryRules().AjusteForcagePEN)
        rule(doc, rec);
    else
        NotAvailable(doc, rec, "AjusteForcagePEN");
}

void AvertProtThermiqueAmontCir(TProjectDocument& doc, TRecCir& rec, bool dialog)
{
    if (const auto& rule = QuickEntryRules().AvertProtThermiqueAmont)
        rule(doc, rec, dialog);
    else
        NotAvailable(doc, rec, "AvertProtThermiqueAmont");
}

void PositionsThermiquesPossiblesCir(TProjectDocument& doc, TRecCir& rec)
{
    // The excluded positions are dropped on return; callers see only what the rule changed in
    // `rec`.
    std::bitset<256> excluded;
    if (const auto& rule = QuickEntryRules().PositionsThermiquesPossibles)
        rule(doc, rec, excluded);
    else
        NotAvailable(doc, rec, "PositionsThermiquesPossibles");
}

std::bitset<256> ProtectionsMasqueesCir(TProjectDocument& doc, const TRecCir& rec)
{
    if (const auto& rule = QuickEntryRules().ProtectionsMasquees)
        return rule(doc, rec);
    NotAvailable(doc, rec, "ProtectionsMasquees");
    return {};
}

} // namespace fer

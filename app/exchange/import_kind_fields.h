#pragma once
// What an import by model knows of each kind's fields: those it never takes
// from a file, those whose change needs no recalculation, a kind's reference
// and key fields, the fields that name another record, the receiver kinds'
// names; and the writing of a taken value into a merged row, noted among the
// row's changed fields.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace platform {
class TField;
}

namespace fer {

class TJvKprFerDataset;

namespace importfields {

// The fields an import never takes from a file, by the merged dataset's signature.
bool neverImported(const QString& signature, const QString& field);
// Of those, the ones the project works out itself from others (a circuit's
// conductors, from its sections and their forcing): a row that gives one
// another value is told at its row and field that it is not kept.
bool workedOutByTheProject(const QString& signature, const QString& field);
// The fields whose change needs no recalculation, by the merged dataset's signature.
bool noRecalc(const QString& signature, const QString& field);
// The reference field of a kind's records (the item text of its entries).
QString referenceField(int kind);
// The fields of a kind's records that name another record: for a circuit
// the board or busbar trunking it is on, its upstream busbar, the
// distribution it feeds and the busbar it makes; for a board or a busbar
// trunking its feeders; for a cable route its ends; for a UPS its board.
bool namesAnotherRecord(int kind, const QString& field);
// The fields the opening of a project holds in upper case
// (records/held_references.h), by the merged dataset's signature.
bool heldUpperCase(const QString& signature, const QString& field);
// The key fields of a kind: by identifier, or by reference (joined by ";").
QStringList keyFields(const QString& code, bool byGuid);
// The names of the receiver kinds 1 to 10: the texts of the circuit field
// "TypRecepteur"'s list in `language`, and the built-in style names.
QStringList receiverTexts(const QString& language);
// A new identifier text.
QString newGuidText();

// Notes the field `f` among the changed fields `positions` of a row (once).
void NoteChangedField(std::vector<std::uint16_t>& positions, const platform::TField& f);
// Writes `taken` into `field` of the merged row `row1`; true when that
// changed the field, which is then noted among the row's changed fields.
bool WriteTakenField(TJvKprFerDataset& merged, std::vector<std::uint16_t>& changed, int row1, platform::TField& field,
                     const QString& taken);

} // namespace importfields

} // namespace fer

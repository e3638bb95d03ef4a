#pragma once
// The choices of the table composition that hold more than one value in a
// field: the bill of materials' check boxes (one kind, or cables of the
// circuits with those of the associated circuits) and the circuit table's
// three option bits.
#include <array>

namespace fer {

// The bill's boxes in the order they are shown: "Câbles", "Câbles circuits
// associés", "Protections", "Appareils circuits associés", "Canalisations
// préfabriquées", "Récepteurs", "Cheminements".
using TBillBoxes = std::array<bool, 7>;

// TypeNomenclature of the checked boxes: one box its code less one (0-6),
// the two kinds of cables together 7.
int BillKindOfBoxes(const TBillBoxes& boxes);
// The boxes of a TypeNomenclature.
TBillBoxes BillBoxesOf(int typeNomenclature);
// Box `index` checked or unchecked by the user: every other box is unchecked
// but the two kinds of cables may stay together; when none is left the box of
// `current` is checked again. The new TypeNomenclature.
int ToggleBillBox(TBillBoxes& boxes, int index, bool checked, int current);

// The circuit table's options: bit 0 the associated circuits, 1 the circuits
// not calculated, 2 the supplies as circuits. A value that leaves 0-7 gives 0.
int CircuitTableOptions(int value, int bit, bool checked);

} // namespace fer

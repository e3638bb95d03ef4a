#pragma once
// The circuit sheet's earthing-network choice ("Raccordement au réseau de
// terre"): a network takes the protective conductor out of the contents, none
// puts it back; a first network fills its empty values from the project's
// remembered one, and going back to none leaves the CP run without length.
#include "records/shared_enums.h"

namespace fer {

class TCirFormModel;
class TProjectDocument;
struct TRecCir;

// What the change did to the record.
struct TEarthNetworkChange {
    bool contentsChanged = false; // the contents follow the network
    bool filled = false;          // the network's empty values were filled
};

// Applies a new network kind the user chose to `rec` (its previous kind is
// the record's); the conductor forcing flags are cleared when the contents
// change back for "none", and the circuit is marked to recalculate.
TEarthNetworkChange EarthNetworkKindChanged(TProjectDocument& doc, TRecCir& rec, TTypeReseauTerre kind);

// The sheet's "Raccordement au réseau de terre" edited: nothing while the
// sheet loads, on a locked or read-only circuit, or for the same kind;
// otherwise the change above on the working copy, the sheet modified and
// the circuit to recalculate. False when nothing changed.
bool SetTypeResTerre(TCirFormModel& model, TTypeReseauTerre kind);

} // namespace fer

#include "document/shown_circuit.h"

#include "document/project_document.h"

namespace fer {

void ShowActiveRowCircuitAgain(TProjectDocument& doc)
{
    if (!doc.EditServices.AffectSelectorCir)
        return;
    // Forgotten first: the selection takes the row's circuit even when its mark is the one shown.
    doc.FRecFer.DonEcranCir = TRecCir{};
    doc.EditServices.AffectSelectorCir(0, 0xF);
}

} // namespace fer

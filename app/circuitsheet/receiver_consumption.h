#pragma once
// The receiver panel's consumption and the EV charging-point catalogue row
// of the circuit sheet. No widget.
#include "circuitsheet/catalogue_rows.h"

namespace fer {

class TCirFormModel;
class TStringListConst;
struct TRecCir;

// What a receiver edit brings along: one receiver or none has no diversity
// and a single receiver sits at the end of the line; the cable result is to
// size again.
void MajConsommation(TCirFormModel& model);

// The charging-point catalogue typed or chosen in its row: a name resolves
// through `list` (the charging-point catalogues) to a file of the catalogue
// folder; another catalogue clears the chosen charging point, the receiver's
// name, consumption and maker. An unknown name gives "Fichier %s non trouvé"
// and changes nothing; the row then shows `rowValue`, or the first recent
// entry when it had none.
TValidationCatalogue ValideCatalogueIrve(TCirFormModel& model, const TStringListConst* list, const QString& text,
                                         const QString& rowValue, const QStringList& recents);

// The product rows of the charging point show when one is chosen.
bool ProduitIrveVisible(const TRecCir& rec);

} // namespace fer

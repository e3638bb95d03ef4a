#pragma once
// The supplies of a BIM export taken into the project: the fields of one
// supply applied to a supply record, the main board a new backup supply
// gets, and the relinking of the main board a supply feeds.
#include "exchange/source_bim.h"
#include "records/rec_source.h"

#include <QString>

#include <functional>

namespace fer {

class TProjectDocument;

// The cable family of `family` in the core metal `ame` (1 copper, 2 aluminium).
using TMetalFamily = std::function<QString(const QString& family, uint8_t ame)>;

// The label of a supply nature of the export (1 "Transfo" to 10 "Arrivée
// Onduleur"), empty for another number.
QString SupplyNatureLabel(int nature);

// Applies `bim` to the working copy `rec`, each field only when the export
// gives it and it differs; true when anything changed (a changed supply is
// also marked for recalculation, except for a new GUID alone).
bool UpdateSupplyRecord(const TSourceBim& bim, TRecSource& rec, const TMetalFamily& metal);

// The main board of a backup supply the project does not have yet: its own
// "TGBTS" when it cannot share the normal supply's, else the export's.
QString BackupMainBoardName(const TSourceBim& normal, const TSourceBim& backup);

// The board the supply `supplyRef` feeds renamed to the export's main board
// when they differ, and that board linked to the supply (upstream normal or
// backup circuit). `rename` renames a distribution everywhere.
void RelinkSupplyMainBoard(TProjectDocument& doc, const TSourceBim& bim, const QString& supplyRef,
                           const std::function<bool(const QString&, QString&)>& rename);

} // namespace fer

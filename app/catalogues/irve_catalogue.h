#pragma once
// Look-ups in the charging-point catalogues of the catalogue folder and the
// installation-method map of the configuration folder. Every value compared
// goes in as a bound value and texts compare without letter case, as the
// catalogues expect; a catalogue named by a circuit must be a plain
// file name, any other name counts as a missing catalogue.
#include "records/rec_cir.h"

#include <QString>
#include <cstdint>

namespace fer {

// The manufacturer and year of the circuit's catalogue (table DBInfos); for a
// user catalogue (year "USER", any case) the manufacturer is the charging
// point's CodConstructeur. Outputs unchanged without a DBInfos row. A missing
// catalogue or a database error raises EDatabaseError.
void GetIrveCatalogueInfo(const TRecCir& cir, QString& fabricant, QString& annee);
// Refreshes the reference, simplified name, number of points, residual-current
// type and DC detection of a charging point from its catalogue row (texts
// compared without letter case); unchanged without a row.
void RefreshIrveRecord(TBorneIRVE& irve);
// The catalogue row of Reference has Mode4 = 1.
bool IsIrveMode4(const QString& catalogue, const QString& reference);
// The installation method of standard Norme for the old method OldMethod: the
// fixed single-core mappings for cable modes 4 to 6, else the first allowed
// row of Mapping_mdp in mdp.map (single-core or both for modes 4 to 6,
// multi-core or both otherwise); "31" when none.
void MapModePose(int norme, const QString& oldMethod, uint8_t cableMode, QString& newMethod);

} // namespace fer

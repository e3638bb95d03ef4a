#pragma once
// Record rules that several version steps share, on records in the current layout.
#include "converters/old_project_file.h"

namespace fer {

void ZeroConfigSpares(TPreferencesAfr& p);   // hidden route-grid columns and the reserved areas
void ZeroOptCalcSpares(TOptCalcul& o);        // the reserved areas
// The cable-file name of the program's options when a project window is active.
void TakeActiveIrveFile(TOptCalcul& o, const TConverterContext& ctx);
void ZeroTabPdC1TN(TRecTab& t);               // the TN prospective-current columns and the spare area
void ZeroKanProximity(TRecKan& k);            // earth-loop impedances, proximity, vital data
void ZeroCirNewFields(TRecCir& c);            // start-up voltage drop flag, texts, logic selectivity, spare
// The three detailed fuse-cascading flags take the general one's value.
void SpreadFiliationFus(TOptCalcul& o);
// A converted supply: its proximity block, the default arrangement of its link, its spare area.
void ConvertSourceLink(TRecSource& s, std::int16_t complementaryLayers);
// The proximity block of a converted supply or circuit.
void ResetProximity(TCirParal& p, std::int16_t complementaryLayers);

} // namespace fer

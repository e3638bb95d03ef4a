#pragma once
// A generated project ready for the real sizing: boards in TN-S at 400 V
// below a main board fed by a calculated 160 kVA transformer, feeders
// protected by moulded-case breakers and final circuits by modular ones of
// the shipped catalogues, all on multi-core XLPE cables laid by method C,
// sized under the standard's tables C1510002 with the automatic choice.
#include "generated_project.h"

#include <cstdint>

namespace fer::bench {

// The project of `finals` final circuits (GenerateBoards) with its supply
// calculated, the standard's tables of `configFolder` and the cable
// catalogue loaded.
void GenerateSizedProject(TGeneratedProject& p, int finals, const QString& configFolder);

// FNV-1a over the results of every circuit as written: state, error, cable,
// device and its settings, sections, fault currents, drop and criterion (to
// tell that a change moved no figure).
uint64_t ResultsDigest(TMDIChild& doc);

} // namespace fer::bench

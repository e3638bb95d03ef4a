#pragma once
// The fields of a BIM supply taken into a supply record, each only when the
// exchange gives it.
#include "records/rec_source.h"
#include "exchange/source_bim.h"

#include <functional>

namespace fer {

class TMDIChild;

struct TSourceBimLookups {
    // The installation-method table reports a code that it does not know.
    std::function<void(const QString& code)> ChercheModePose;
    // The cable family label of a core metal.
    std::function<QString(uint8_t ame)> GetFamilleMetal;
};

class TSource;

void AppliqueSourceBim(TMDIChild& window, const TSourceBim& bim, TRecSource& rec, const TSourceBimLookups& lookups);

// A new project's supply made from the BIM supplies (the normal one, or the
// backup one when the export has it); false when the slot is to stay empty.
bool CreateSourceImportBIM(TMDIChild& window, TSource& source, bool normale, const TSourcesBim& sources);

} // namespace fer

#pragma once
// The catalogue of the supply being edited or calculated: the transformers or
// the generator sets of its catalogue file.
#include "catalogues/records/source_catalogue_records.h"
#include "document/dta_cons.h"

namespace fer {

struct TDtaCons2 {
    TConsSlot<TTypTR> TabTR{1000};
    TConsSlot<TTypGE> TabGE{1000};
};

} // namespace fer

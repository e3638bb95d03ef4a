// Conductor catalogue queries. This library answers none of them: every query
// clears its outputs and answers QVE_E_CATALOG_NOT_AVAILABLE.
#pragma once

#include <cstdint>

#include "kelvra/kelvra_export.h"
#include "kelvra/qve_engine_client.h"

namespace qv::elec {

class KELVRA_API IQVElecCatalogTools {
public:
    IQVElecCatalogTools() = default;
    IQVElecCatalogTools(const IQVElecCatalogTools&) {}
    IQVElecCatalogTools& operator=(const IQVElecCatalogTools&) { return *this; }
    virtual ~IQVElecCatalogTools() = default;

    virtual QVResult LookupPair(uint32_t a, uint32_t b, uint32_t c, uint32_t out[2]) = 0;
    virtual QVResult LookupCount(uint32_t a, uint32_t b, uint16_t& count) = 0;
    virtual QVResult LookupPairAndValue(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e, uint32_t out[2],
                                        double& value) = 0;
    virtual QVResult LookupPairByCriteria(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e, uint32_t f,
                                          uint32_t g, uint32_t out[2]) = 0;
    virtual QVResult LookupValues(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t& word, double values[3]) = 0;

    // A new object (null when memory is short), holding a reference on the client's context.
    static IQVElecCatalogTools* Create(ICalcEngineClient* client);
};

} // namespace qv::elec

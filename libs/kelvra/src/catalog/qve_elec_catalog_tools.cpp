/*
 * Implements the catalog tools interface for the case where no catalog can be searched: each
 * lookup clears its outputs and returns QVE_E_CATALOG_NOT_AVAILABLE, while the object holds an
 * engine context from construction to destruction.
 */
#include "kelvra/qve_elec_catalog_tools.h"

#include <new>

namespace qv::elec {

namespace {

class QVElecCatalogTools final : public IQVElecCatalogTools {
public:
    explicit QVElecCatalogTools(ICalcEngineClient* client) : m_context(AcquireEngineContext(client)) {}
    ~QVElecCatalogTools() override { ReleaseEngineContext(m_context); }

    QVResult LookupPair(uint32_t, uint32_t, uint32_t, uint32_t out[2]) override
    {
        // The outputs are cleared before the error is returned, so a caller that ignores the code
        // reads zeros and not leftover values.
        out[0] = out[1] = 0;
        return QVE_E_CATALOG_NOT_AVAILABLE;
    }
    QVResult LookupCount(uint32_t, uint32_t, uint16_t& count) override
    {
        count = 0;
        return QVE_E_CATALOG_NOT_AVAILABLE;
    }
    QVResult LookupPairAndValue(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t out[2],
                                double& value) override
    {
        out[0] = out[1] = 0;
        value = 0.0;
        return QVE_E_CATALOG_NOT_AVAILABLE;
    }
    QVResult LookupPairByCriteria(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t,
                                  uint32_t out[2]) override
    {
        out[0] = out[1] = 0;
        return QVE_E_CATALOG_NOT_AVAILABLE;
    }
    QVResult LookupValues(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t& word, double values[3]) override
    {
        word = 0;
        values[0] = values[1] = values[2] = 0.0;
        return QVE_E_CATALOG_NOT_AVAILABLE;
    }

private:
    // Acquired in the constructor and released once in the destructor.
    EngineClientContext* m_context;
};

} // namespace

IQVElecCatalogTools* IQVElecCatalogTools::Create(ICalcEngineClient* client)
{
    // With std::nothrow a failed allocation gives null instead of an exception, so callers must
    // test the result.
    return new (std::nothrow) QVElecCatalogTools(client);
}

} // namespace qv::elec

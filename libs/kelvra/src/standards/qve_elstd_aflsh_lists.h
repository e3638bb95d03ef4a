// Appends the codes of a supported-value list, reporting an allocation failure.
#pragma once

#include <initializer_list>
#include <new>
#include <vector>

#include "kelvra/qve_engine_client.h"

namespace qv::elec::detail {

inline QVResult AppendCodes(EngineClientContext* context, std::vector<uint16_t>& list,
                            std::initializer_list<uint16_t> codes, const char* file, int32_t line)
{
    try {
        list.insert(list.end(), codes.begin(), codes.end());
        return QVE_S_OK;
    } catch (const std::bad_alloc& e) {
        LogFormatted(context, kEngineLogCategory, 0, -1, file, line, kBadAllocMessage, e.what());
        return QVE_E_OUT_OF_MEMORY;
    }
}

} // namespace qv::elec::detail

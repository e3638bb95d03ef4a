// Coded values of the host's electrical model and their engine equivalents.
// Every value not listed in a mapping gives 0.
#pragma once

#include <cstdint>

#include "kelvra/kelvra_export.h"

namespace qv::elec::rmtg_qve {

KELVRA_API uint16_t GetMappedCodedValue_GroundingConnection_FromRMTGvalue(uint32_t value);
KELVRA_API uint16_t GetMappedCodedValue_ImpedanceUnit_FromRMTGvalue(uint32_t value);
KELVRA_API uint16_t GetMappedCodedValue_ConductorMaterial_FromRMTGvalue(uint32_t value);
KELVRA_API uint16_t GetMappedCodedValue_ConductorInsulation_FromRMTGvalue(uint32_t value);
KELVRA_API uint16_t GetMappedCodedValue_PWCNAssemblyType_FromRMTGvalue(uint32_t value);
KELVRA_API uint16_t GetMappedCodedValue_PWCNPhaseContent_FromRMTGvalue(uint32_t value);
KELVRA_API uint16_t GetMappedCodedValue_ConductorLayout_FromRMTG(uint32_t value);
// Outside size codes 1-58 to engine conductor-size codes, and back.
KELVRA_API uint32_t GetMappedCodedValue_ConductorSize_FromRMTGvalue(int32_t value);
KELVRA_API int32_t GetMappedCodedValue_ConductorSize_FromCoreElecValue(uint32_t size);
// Connection point of a link's flags: type 1, 2 or 3 from the low 4 bits
// (else 0), index from bits 4 to 11.
KELVRA_API void ExtractCnInfosFromRMTGEdgeFlags(uint32_t flags, uint8_t& type, uint16_t& index);

} // namespace qv::elec::rmtg_qve

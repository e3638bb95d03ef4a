// Field access of the host's item descriptors at fixed byte offsets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "kelvra/qve_elec_model.h"

namespace qv::elec::detail {

template <typename T>
T Field(const qv::model::QVModelItemData* d, size_t offset)
{
    T v;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(d) + offset, sizeof(T));
    return v;
}

template <typename T>
void SetField(qv::model::QVModelItemData* d, size_t offset, T value)
{
    std::memcpy(reinterpret_cast<unsigned char*>(d) + offset, &value, sizeof(T));
}

inline uint32_t Kind(const qv::model::QVModelItemData* d) { return Field<uint32_t>(d, 4); }
inline uint32_t Category(const qv::model::QVModelItemData* d) { return Field<uint32_t>(d, 8); }
inline uint32_t SubKind(const qv::model::QVModelItemData* d) { return Field<uint32_t>(d, 12); }
inline uint32_t Variant(const qv::model::QVModelItemData* d) { return Field<uint32_t>(d, 16); }

constexpr uint32_t kElectricalItem = 2;

// An item whose descriptor keeps a nominal voltage at 32 that the binding writes.
inline bool IsVoltageItem(const qv::model::QVModelItemData* d)
{
    return Kind(d) == kElectricalItem && ((Category(d) == 2 && SubKind(d) == 3) || Category(d) == 6);
}

} // namespace qv::elec::detail

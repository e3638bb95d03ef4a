#pragma once
// A supply of the installation (normal or backup) as the project window holds
// it: its record and its HV selectivity record.
#include "project/records/rec_source.h"
#include "project/records/selectivite_ht.h"

#include <cstdint>
#include <memory>

namespace fer {

class TSource {
public:
    // TypeGen 1: normal supply, 2: backup supply.
    explicit TSource(uint8_t typeGen) : TypeGen(typeGen) {}
    static std::unique_ptr<TSource> CreateNormale() { return std::make_unique<TSource>(1); }
    static std::unique_ptr<TSource> CreateSecours() { return std::make_unique<TSource>(2); }

    bool IsNormale() const { return TypeGen == 1; }

    uint8_t TypeGen;
    TRecSource FData{};
    TRecSelectiviteHT FRecSelectiviteHT{};
};

} // namespace fer

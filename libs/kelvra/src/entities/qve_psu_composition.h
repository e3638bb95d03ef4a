// Members of a power station unit: generator and transformer records, each
// once, in the order they were added.
#pragma once

#include <algorithm>
#include <vector>

#include "kelvra/qve_data.h"

namespace qv::elec::detail {

struct QVPSUComposition {
    std::vector<QVData*> generators;
    std::vector<QVData*> transformers;

    static bool Insert(std::vector<QVData*>& set, QVData* record)
    {
        if (std::find(set.begin(), set.end(), record) == set.end())
            set.push_back(record);
        return true;
    }
    static bool Erase(std::vector<QVData*>& set, QVData* record)
    {
        auto it = std::find(set.begin(), set.end(), record);
        if (it == set.end())
            return false;
        set.erase(it);
        return true;
    }
};

} // namespace qv::elec::detail

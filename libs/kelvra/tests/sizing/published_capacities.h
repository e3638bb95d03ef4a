// The published IEC 60364-5-52 current-carrying capacities of the test data
// (data/iec60364-5-52-capacities.tsv), read by table, insulation, number of
// loaded conductors, metal and reference method.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "kelvra/qve_conductor_size.h"

namespace qv::elec::testing_support {

inline std::vector<std::string> TabFields(const std::string& line)
{
    std::vector<std::string> f;
    std::stringstream ss(line);
    std::string item;
    while (std::getline(ss, item, '\t'))
        f.push_back(item);
    return f;
}

// Key of a published column: table, insulation, loaded conductors, metal, method.
using CapacityKey = std::tuple<std::string, std::string, std::string, std::string, std::string>;
using CapacityColumn = std::map<eConductorSize, double>;

inline std::map<CapacityKey, CapacityColumn> ReadCapacities()
{
    std::map<CapacityKey, CapacityColumn> out;
    std::ifstream in(std::string(FERLAN_TEST_DATA_DIR) + "/iec60364-5-52-capacities.tsv");
    EXPECT_TRUE(in.good());
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("table\t", 0) == 0)
            continue;
        const auto f = TabFields(line);
        if (f.size() < 7)
            continue;
        out[CapacityKey{f[0], f[1], f[2], f[3], f[4]}][MetricSize(std::stod(f[5]))] = std::stod(f[6]);
    }
    return out;
}

// The published key of a combination "method insulation loaded" (insulation
// PVC, XLPE or PR) for a metal.
inline CapacityKey KeyOf(const std::string& combination, const std::string& metal)
{
    std::stringstream ss(combination);
    std::string method, insulation, loaded;
    ss >> method >> insulation >> loaded;
    if (insulation == "PR")
        insulation = "XLPE";
    const bool pvc = insulation == "PVC";
    if (method == "E" || method == "F" || method == "G") {
        // Three loaded conductors in single-core cables touching: the trefoil column (the flat one is not used).
        if (method == "F" && loaded == "3")
            method = "F trefoil";
        return CapacityKey{pvc ? "B.52.10/11" : "B.52.12/13", insulation, loaded, metal, method};
    }
    const char* table = pvc ? (loaded == "2" ? "B.52.2" : "B.52.4") : (loaded == "2" ? "B.52.3" : "B.52.5");
    return CapacityKey{table, insulation, loaded, metal, method};
}

// The combinations that each column of the IEC 60364-5-52 simplified table serves.
inline const std::map<uint16_t, std::vector<std::string>>& IecSimplifiedColumns()
{
    static const std::map<uint16_t, std::vector<std::string>> columns = {
        {2, {"A2 PVC 3"}},
        {3, {"A1 PVC 3", "A2 PVC 2"}},
        {4, {"A1 PVC 2", "B2 PVC 3"}},
        {5, {"A2 XLPE 3", "B1 PVC 3", "B2 PVC 2"}},
        {6, {"A1 XLPE 3", "A2 XLPE 2", "B1 PVC 2", "C PVC 3"}},
        {7, {"A1 XLPE 2", "B2 XLPE 3", "E PVC 3"}},
        {8, {"B1 XLPE 3", "B2 XLPE 2", "C PVC 2", "F PVC 3"}},
        {9, {"C XLPE 3", "E PVC 2"}},
        {10, {"B1 XLPE 2", "E XLPE 3", "F PVC 2"}},
        {11, {"C XLPE 2", "F XLPE 3"}},
        {12, {"E XLPE 2"}},
        {13, {"F XLPE 2"}},
    };
    return columns;
}

} // namespace qv::elec::testing_support

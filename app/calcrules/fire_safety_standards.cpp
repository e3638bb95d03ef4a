/*
 * Answers by membership in a fixed list of codes, so a standard absent from it shows no
 * fire-safety data.
 */
#include "calcrules/fire_safety_standards.h"

#include <algorithm>
#include <initializer_list>

namespace fer {

bool IsFireSafetyVisible(int codeNorme)
{
    const std::initializer_list<int> codes{7, 10, 17, 19, 29, 30, 40, 42, 44, 88, 101, 105, 106, 113, 114, 124, 126, 128};
    return codeNorme <= 135 && std::find(codes.begin(), codes.end(), codeNorme) != codes.end();
}

} // namespace fer

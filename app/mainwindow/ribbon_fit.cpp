#include "mainwindow/ribbon_fit.h"

#include <algorithm>
#include <numeric>

namespace fer {

std::vector<bool> RibbonSmallGroups(const std::vector<TRibbonGroupWidths>& groups, int others, int available)
{
    std::vector<bool> small(groups.size(), false);
    long long wanted = others;
    for (const TRibbonGroupWidths& g : groups)
        wanted += g.large;
    std::vector<std::size_t> order(groups.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&groups](std::size_t a, std::size_t b) { return groups[a].large > groups[b].large; });
    for (const std::size_t i : order) {
        if (wanted <= available)
            break;
        small[i] = true;
        wanted += groups[i].small - groups[i].large;
    }
    return small;
}

} // namespace fer

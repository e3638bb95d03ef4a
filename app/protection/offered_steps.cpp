/*
 * Turns a trip unit's step table into a sorted list of distinct settings, passing the steps
 * through TCrans::GetValues.
 */
#include "protection/offered_steps.h"

#include "protection/trip_steps.h"

#include <algorithm>
#include <cmath>

namespace fer {

std::vector<double> ValeursDesCrans(TCrans& crans, int code, double reference)
{
    std::vector<double> values;
    const TTabCransPas* table = crans.TableOf(code);
    if (!crans.IsFileOk() || !table || table->TabCrans.empty() || table->ModeReglage == 2)
        return values;
    const bool multiples = table->InMultiples();
    if (multiples && !(reference > 0))
        return values;
    for (const double step : table->TabCrans) {
        double primary = 0, primaryValue = 0, fine = 0;
        // A multiple of 5 with a reference of 100 asks for 500; in other tables the step is
        // already the setting.
        const double wanted = multiples ? step * reference : step;
        const double v = crans.GetValues(code, primary, false, primaryValue, fine, wanted, reference);
        if (std::isfinite(v))
            values.push_back(v);
    }
    std::sort(values.begin(), values.end());
    // std::unique compares neighbours, hence the sort first. The tolerance is relative above 1:
    // 0.001 at 1000.
    values.erase(std::unique(values.begin(), values.end(),
                             [](double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b)); }),
                 values.end());
    return values;
}

} // namespace fer

#include "calcrules/joule_loss_cost.h"

#include <cmath>

namespace fer {

int NbAnneesPertes(const TDataCourbeEfficaciteEnergetique& curve)
{
    int n = 0;
    for (int j = 1; j <= 40; ++j)
        if (curve.at(j) > 0)
            ++n;
    return n;
}

void CalculPertesJoule(const TDataCourbeEfficaciteEnergetique& input, bool yearly,
                       TDataCourbeEfficaciteEnergetique& output, float a, float e)
{
    const int n = NbAnneesPertes(input);
    for (int j = 0; j <= 40; ++j)
        output.set(j, 0.0f);
    double cumul = 0;
    for (int j = 1; j <= n; ++j) {
        const double d = double(input.at(j)) - double(input.at(j - 1));
        const double c = std::nearbyint(std::pow(1.0 + double(a) / 100.0, j - 1) * double(e) / 1000.0 * d);
        cumul += c;
        output.set(j, float(yearly ? c : cumul));
    }
}

} // namespace fer

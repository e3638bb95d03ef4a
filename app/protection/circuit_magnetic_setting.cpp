/*
 * Fits a breaker's magnetic threshold through GetReglagesMagDisj and keeps the setting for five
 * breaker kinds.
 */
#include "protection/circuit_magnetic_setting.h"

#include "protection/breaker_steps.h"

namespace fer {

void GetReglageMagCir(TProtFiles& pf, TCrans* crans, int numPRCC, const QString& file, const QString& ref, int protBase,
                      double& magnetique, double& coef, double current)
{
    if (numPRCC == 0)
        return;
    // magnetique is both request and result: the request is copied before the zero that other
    // kinds end with.
    const double asked = magnetique;
    magnetique = 0;
    double irmgMin = 0, irmgMax = 0;
    const double setting =
        GetReglagesMagDisj(pf, crans, file, ref, numPRCC, protBase, current, asked, coef, irmgMin, irmgMax);
    if (protBase == 1 || protBase == 5 || protBase == 6 || protBase == 10 || protBase == 17)
        magnetique = setting;
}

} // namespace fer

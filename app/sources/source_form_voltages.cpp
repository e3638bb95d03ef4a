// The supply's voltages in the dialog's model: the service voltage, the
// battery's end-of-discharge voltage and the no-load voltages derived from
// them.
#include "sources/source_form_model.h"

#include "sources/source.h"

#include <cmath>

namespace fer {

void TGenFormModel::MajUTransfo()
{
    if (FRec.UTransfo < 1)
        FRec.UTransfo = 400;
    // The end-of-discharge voltage 95 % of the service voltage when it is
    // unset or out of its range.
    const int16_t u = FRec.UTransfo;
    const int16_t fin = FRec.UnFinDech;
    if (fin == 0 || fin > u || fin < 20 || fin > 1000)
        FRec.UnFinDech = int16_t(std::nearbyint(double(u) * 0.95));
    MajTensionsVides();
}

void TGenFormModel::MajTensionsVides()
{
    if (!FSource.Affaire())
        return;
    SurLaSource([&] { FSource.SetTensionsVides(); });
}

} // namespace fer

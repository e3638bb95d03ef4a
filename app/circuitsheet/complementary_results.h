#pragma once
// The page "Résultats complémentaires" of the circuit sheet without widgets:
// the calculated values of the circuit, read-only, by section (selectivity
// and association, maximum breaking times, short-circuit currents), each row
// shown or not and greyed or not as the circuit and the project make it.
#include "circuitsheet/complementary_grid.h"

namespace fer {

// The peak factor of a prospective short-circuit current of `kiloAmperes`
// (IEC 60947-2, table 2): 1.5 up to 5 kA, 1.7 up to 10 kA, 2.0 up to 20 kA,
// 2.1 up to 50 kA, 2.2 above; 0 for a current that is not positive.
double FacteurCrete(double kiloAmperes);

// " limité" or " non limité": whether the device limits the peak current.
// `marine` the standard's marine rule (the limited peak against the peak of
// the non-limited current downstream); otherwise the limited peak against
// the prospective peak of `iccMaxAv` (kA).
QString SuffixeCrete(bool marine, float iccCrLimite, float ipNonLimAval, float iccMaxAv);

// The impedance of the earth loop seen from the normal (`secours` false) or
// backup source: the source's zero-sequence phase-earth impedance, what the
// distribution feeding the circuit accumulated upstream and the circuit's
// earth network, "%0.4f Ω". Read from the current upstream data each time.
QString ZPhaseTerre(const TProjectDocument& doc, const TRecCir& rec, bool secours);

class TResultatsComplementaires {
public:
    // The page refresh (InitResultatsComplementaires) for circuit `rec`.
    void Init(TProjectDocument& doc, const TRecCir& rec);

    const QList<TCompCategory>& Categories() const { return FCategories; }
    const TCompCategory* Category(const QString& name) const;
    const TCompRow* Row(const QString& name) const;

private:
    QList<TCompCategory> FCategories;
};

} // namespace fer

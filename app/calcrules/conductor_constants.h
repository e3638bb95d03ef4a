#pragma once
// Small rules applied before a cable's section is sought: third-harmonic
// correction, harmonic-rate validity, reduced-conductor options, protection
// classes and the k factor of a conductor for the thermal-stress check.
#include <cstdint>

namespace fer {

class TProjectDocument;

// Whether a third-harmonic rate (%) is valid for the harmonic class (1 none,
// 2 15-33 %, 3 33-45 %, 4 and 5 above).
bool IsTauxHarmoniqueValide(const TProjectDocument& doc, int classe, int rate);
// For a link of contents `contenu` (TContenu code) and harmonic class
// `classe`: the reduction factor of a cable whose neutral carries harmonics
// (KNeutre, 0.86 when 0), whether the neutral counts as loaded, the rate (%)
// in use, and the neutral current multiplier KHarmo of the calculation record.
void CalculCoefHarmonique(TProjectDocument& doc, int contenu, int classe, float& factor, bool& applies, int& rate);
// Reduced neutral and PE options of the circuit's kind; the result is the PE one.
bool SetOptionsReduction(TProjectDocument& doc, int typRecepteur);
// 2 breakers, 1 fuses, 3 switches and the like, 0 otherwise.
int ClasseProtBase(int protBase);

// The k factor of a conductor (IEC 60364-5-54 Annex A).
class TKConduct {
public:
    // `rho20` in mΩ·mm²/m; temperatures in °C; metal 1 copper, 2 aluminium, 4 counts as copper.
    TKConduct(bool condActif, double rho20, bool touchePE, int tempFinale, int tempInitiale, int tempAmbiante, int ame);
    int FAme = 0;
    int FTempInitiale = 0, FTempFinale = 0;
    int FKCond = 0;
    double FRho20 = 0; // Ω·mm
    bool FIsCondActif = false, FIsEnterre = false;
};

} // namespace fer

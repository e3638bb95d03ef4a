/*
 * Builds curves of a circuit's Joule losses over the years and prices them.
 * CalculPertesJouleAnnees fills a curve from the load and the resistances, and CalculPertesJoule
 * turns a cumulated curve into costs by taking the difference between neighbouring years, so a
 * curve of yearly losses is no input for it. Index 0 stays 0 and the years stand at 1 to 40.
 */
#include "calcrules/joule_loss_cost.h"

#include <algorithm>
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
    // The clearing comes before the input is read below, so input and output must be two different
    // curves.
    for (int j = 0; j <= 40; ++j)
        output.set(j, 0.0f);
    double cumul = 0;
    for (int j = 1; j <= n; ++j) {
        const double d = double(input.at(j)) - double(input.at(j - 1));
        // Dividing by 1000 brings Wh to the kWh of the price. With a = 2, e = 0.2 and d = 100000,
        // year 3 costs 1.0404 x 20 = 20.808, hence 21. Rounding before the sum keeps the cumulated
        // curve equal to the sum of the yearly one.
        const double c = std::nearbyint(std::pow(1.0 + double(a) / 100.0, j - 1) * double(e) / 1000.0 * d);
        cumul += c;
        output.set(j, float(yearly ? c : cumul));
    }
}

float ResistanceConducteurPJ(float l, int n, uint8_t ame, float s)
{
    if (l <= 0 || n <= 0 || s <= 0)
        return 0;
    // Another metal code gives a resistance of 0.
    const float rho = (ame == 1 || ame == 3) ? 18.51f : (ame == 2 || ame == 4) ? 29.41f : 0.0f;
    const float r = l * rho;
    const float parSection = r / (s * float(n));
    const float ohms = parSection / 1000.0f;
    return ohms * 1.28f;
}

void CalculPertesJouleAnnees(TContenu contenu, int typeHarmoniq, bool neCharge, TDataCourbeEfficaciteEnergetique& out,
                             bool parAn, int annees, float taux, float rn, float rp, float f, float i)
{
    RazCourbePJ(out);
    // Neutral current as a share of the phase current, used by the three-phase contents with
    // neutral; an unloaded neutral adds no loss.
    const double k = !neCharge ? 0.0 : (typeHarmoniq == 1 || typeHarmoniq == 2) ? 0.99 : typeHarmoniq >= 3 ? 1.45 : 0.0;
    const double fr = double(f) / 100.0, i2 = double(i) * i, h = 8760;
    annees = std::clamp(annees, 0, 40);
    double cumul = 0;
    for (int j = 1; j <= annees; ++j) {
        // Losses follow the square of the current, hence 2 * j. Year 1 already carries one growth:
        // 2 % gives 1.0404.
        const double g = std::pow(1.0 + double(taux) / 100.0, 2.0 * j);
        double an = 0;
        switch (contenu) {
        case TContenu::tc3PT:
        case TContenu::tc3P: an = g * 3 * rp * fr * i2 * h; break;
        case TContenu::tc3PNT:
        case TContenu::tc3PN:
        case TContenu::tc3PPEN: an = g * 3 * rp * fr * i2 * h + g * fr * rn * (k * i) * (k * i) * h; break;
        case TContenu::tc2P:
        case TContenu::tc2PT: an = g * i2 * fr * 2 * rp * h; break;
        case TContenu::tcPNT:
        case TContenu::tcPN:
        case TContenu::tc1P:
        // The return conductor carries the full current here, so k plays no part.
        case TContenu::tc1PT: an = g * i2 * rp * fr * h + g * i2 * fr * rn * h; break;
        default: break;
        }
        an = std::nearbyint(an);
        cumul += an;
        out.set(j, float(parAn || annees < 2 ? an : cumul));
    }
}

void RazCourbePJ(TDataCourbeEfficaciteEnergetique& curve)
{
    for (int j = 0; j <= 40; ++j)
        curve.set(j, 0.0f);
}

void RazPertesJoule(TPertesJoule& rec)
{
    TDataCourbeEfficaciteEnergetique c = rec.CumulPJSectionBase;
    RazCourbePJ(c);
    rec.CumulPJSectionBase = c;
    rec.CumulPJSectionOptimisee = c;
    rec.CumulPJSectionBasePrix = c;
    rec.CumulPJSectionOptimiseePrix = c;
    rec.PuissanceJouleMoyenneAnneeMaxBase = 0;
    rec.PuissanceJouleMoyenneAnneeMaxOptimisee = 0;
    rec.DiminutionPertes = 0;
    rec.CodeCableOptimise.setText(QString());
}

} // namespace fer

#pragma once
// What the power balance's two commands do to the project: Ajuster sizes what
// feeds a distribution (or the supply) for a wanted availability, OK writes
// the balance into the supply, circuit and distribution records. Both work
// on the computation of the window, without the window.
#include <QString>
#include <cstdint>

namespace fer {

class TCalBilanP;
class TProjectDocument;
struct TRecSource;

// What "Ajuster les intensités" asks.
struct TAjustement {
    enum TCible : uint8_t { Source, ToutesDist, LaDist };
    TCible Cible = LaDist;
    float Dispo = 0;         // availability wanted, %
    bool WithSJB = false;    // sub-busbars included
    uint8_t ModeCalc = 0;    // 0 mean of the phases, 1 most loaded phase
};

// The authorised value a distribution needs to keep `dispo` % available:
// its K·sum (current, else power) / (1 − dispo / 100); 100000 when the
// distribution has no item in the network computed.
float ValeurPourDispo(const TCalBilanP& calc, const QString& repere, float dispo, bool enCourant);
// The power (kVA) a supply needs to deliver `i` at the current ratio
// `ratio` (%): at most 5000 kVA, then raised to a standard power of the
// supply unless it is given by its fault current or impedance; 0 when the
// supply has no voltage, count or ratio.
int PuissanceSourcePour(TProjectDocument& doc, const TRecSource& rec, float i, float ratio);
// The largest current ratio (%) of a supply of power `p` kVA: under the French
// standard a supply of nature 6 may not draw more than 250 kVA.
float RatioInMaxSource(const TProjectDocument& doc, const TRecSource* rec, int p);

// Ajuster on the network computed (`calc.FIsNormal`); `ligne` is the active
// line (0-based in `calc.Lignes`, -1 when none). The supply's edit values in
// `calc.PSource` / `calc.RatioIn` change for the supply target; the balance
// is recomputed and its lines refilled. `equilAFaire` is raised when the
// phase balancing must run again at OK.
void AjusteBilan(TCalBilanP& calc, const TAjustement& a, int ligne, bool& equilAFaire);

// OK: the supplies' edits, the feeding circuits' currents, the distributions'
// authorised values and options, and — when the phase balancing is to be
// redone — the edited designations, diversity factors, plan numbers and
// "= Ib" flags, written into the project. Locked records are left and, for
// the edited distributions, reported in the calculation log.
void EcritBilan(TCalBilanP& calc, bool equilAFaire);

} // namespace fer

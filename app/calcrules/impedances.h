#pragma once
// Resistances and reactances of a circuit's conductors and the short-circuit
// currents at its far end (three-phase, two-phase, phase to neutral), with
// their peak values and the minimum loop currents.
//
// Resistances and reactances in Ω, lengths in m, sections in mm²,
// resistivities in mΩ·mm²/m, voltages in V, currents in A; peaks in kA.
#include "records/shared_enums.h"

#include <QString>
#include <cmath>
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecCan;

// Protection state used for the temperature case: 1 fuse-like, 3 time-delayed, 2 otherwise.
int EtatProtectionCir(const TProjectDocument& doc, const TRecCir& rec);
// 1 for the standard codes 1 to 80 and 200 to 220, 2 otherwise.
int FamilleNorme(int codeNorme);
// True when the standard's short-circuit method names an edition of the calculation guide.
bool IsGuideCalcul(const TRecCan& can);
// Maximum installation temperature of the circuit's cable (70 or 90 °C).
int TempMaxCable(const TProjectDocument& doc, const TRecCir& rec);

// Resistivity of a metal (1..4) for the temperature case number f (0, 1, 2 or 4); 0 outside the tables.
double GetRhoConducteur(const TProjectDocument& doc, int metal, int f, bool pe, double section, int tempMax);
// Resistivity at the calculation guide's conductor temperature.
double GetRhoTempGuide(const TProjectDocument& doc, const TRecCir& rec, int f, double section, bool pe);
// Resistance of a run (kind 1, 3, 4, 5, 7, 8, 9 or 15); 0 without installation method, length, section or number.
double CalculRConducteur(const TProjectDocument& doc, const TRecCir& rec, int kind, bool pe, const QString& pose,
                         double length, double section, int nb);
// The same over the circuit's own installation method.
double CalculRConducteurCir(const TProjectDocument& doc, const TRecCir& rec, int kind, bool pe, double length, double section,
                            int nb);
// The circuit's and the project's part of the resistances and reactances of
// the circuit's conductors, taken once for the runs one calculation of the
// circuit asks for (neither the circuit nor the calculation record changing in
// between): the same values as the functions above, each run's own arithmetic.
class TConducteursCir {
public:
    TConducteursCir(const TProjectDocument& doc, const TRecCir& rec);
    // CalculRConducteurCir.
    double R(int kind, bool pe, double length, double section, int nb) const;
    // The resistance of a run whose installation method is known to be given.
    double RPose(int kind, bool pe, double length, double section, int nb) const;
    // CalculXConducteur.
    double X(double length, bool pe, int nb) const
    {
        if (!(length * nb > 0))
            return 0;
        if (!FCoefKnown)
            PrendReactances();
        const double x = length * FParMetre[pe ? 1 : 0] / nb;
        return std::isfinite(x) ? x : 0.0;
    }
    // CalculRPhase.
    double RPhase(int kind, bool earth, double length) const;
    // The same, with the run of the phase conductors it is worked from.
    double RPhase(int kind, bool earth, double length, double& run) const;
    // The runs of a phase-to-PE fault loop in one call: `phase` of nbPh × sPh
    // at 20 °C over `lCold` (kind 1) and hot over `lHot` (kind 9); with `pe`
    // the same of nbPe × sPe (kinds 1 and 3), else those two are 0.
    struct TRunsDefaut {
        double phaseCold = 0, peCold = 0, phaseHot = 0, peHot = 0;
    };
    TRunsDefaut RDefaut(double lCold, double lHot, double sPh, int nbPh, double sPe, int nbPe, bool pe) const;

private:
    friend double CalculRConducteur(const TProjectDocument&, const TRecCir&, int, bool, const QString&, double, double,
                                    int);
    friend double CalculRConducteurCir(const TProjectDocument&, const TRecCir&, int, bool, double, double, int);

    int Etat() const;
    // The frequency's coefficient × Ω/m of the phase and protective conductors.
    void PrendReactances() const;
    // RPose and R, inlined into the calls within this class.
    double RDeLaPose(int kind, bool pe, double length, double section, int nb) const;
    double RDuRun(int kind, bool pe, double length, double section, int nb) const;

    const TProjectDocument& FDoc;
    const TRecCir& FRec;
    bool PeSmaller() const; // fewer protective than phase conductors (section × number)
    int V() const;          // 2 for a feeder (receiver kinds 6, 7 and 9), else 1
    bool Separe() const;    // single-core or separated cables
    bool Uni() const;
    bool Fire() const;      // the circuit must work during a fire

    int FCode = 0, FFamily = 0, FMetal = 0, FTempMax = 0;
    bool FCenelec = false, FPen = false, FGuide = false;
    mutable int FEtat = -1;
    mutable int FSansPose = -1; // the circuit's installation method is missing: 1, given: 0, not looked at yet: -1
    mutable bool FCoefKnown = false;
    mutable double FParMetre[2] = {0, 0}; // the frequency's coefficient × Ω/m: phase, protective conductor
};

// Frequency coefficient of the reactances: 1.2 at 60 Hz, 0 in direct current, else 1.
double CoefFrequence(const TProjectDocument& doc);
// Reactance of a run by the cable arrangement and the supply frequency.
double CalculXConducteur(const TProjectDocument& doc, const TRecCir& rec, double length, bool pe, int nb);
// Loop resistance of the phase conductors (out and back, or through the earth network).
double CalculRPhase(const TProjectDocument& doc, const TRecCir& rec, int kind, bool earth, double length);
// A ring circuit's run of value `v` and length `l` fed from both ends, the
// fault at `d` from one: the two shares in parallel (0 for no share).
double Anneau(double v, double d, double l);
// Fills the conductor and earth-network impedances of the calculation record.
void CalculXCir(TProjectDocument& doc, const TRecCir& rec);

// Loop current with the three-phase factor and c max; the loop reactance is given twice and averaged.
double CalculIkTri(TProjectDocument& doc, const TRecCir& rec, TContenu contenu, double xSource, double rSource, double xa,
                   double xb, double rLoop);
// Phase-to-neutral loop current (c min with `minimum`); 0 without neutral.
double CalculIkPhNe(TProjectDocument& doc, const TRecCir& rec, bool avecAsi, bool minimum, int supply, double xAmont,
                    double rAmont, double xLoop, double rLoop);
// Minimum loop current with c min.
double CalculZBoucle(TProjectDocument& doc, const TRecCir& rec, double x, double r, double xc, double rc);

// The currents at a circuit's end for the normal and the backup supply.
struct TIkCircuit {
    float IkN = 0, IkS = 0; // A
    float IpN = 0, IpS = 0; // kA
    float KappaN = 0, KappaS = 0;
    float IpMax = 0; // the larger peak of the circuit's supplies, kA
    float IkLim = 0; // the current kept for the circuit, A
};
void CalculIk3Cir(TProjectDocument& doc, const TRecCir& rec, double length, bool withBusbar, TIkCircuit& out);
void CalculIk2Cir(TProjectDocument& doc, const TRecCir& rec, double length, bool withBusbar, TIkCircuit& out);
void CalculIk1Cir(TProjectDocument& doc, const TRecCir& rec, double length, bool withBusbar, TIkCircuit& out);

// Peak factor: 1 for a direct-current standard, √2·κ for a marine standard, the n factor otherwise.
double CalculKappa(const TProjectDocument& doc, double ik, double x, double r);
double FacteurNCrete(double i);
double CalculIpCrete(double i);
// Short-circuit power factor for a current in kA.
double CosPhiCC(const TProjectDocument& doc, double ikKA);
double CosPhiDepuisIpIk(const TProjectDocument& doc, double ip, double ik);
// R and X (Ω) of a supply from its short-circuit current (kA), peak (kA) and voltage; 0 and 0 on failure.
void CalculRXDepuisIpIk(double ik, double ip, double u, double& r, double& x);
// 1 for CENELEC standards, else R2_PR / R1_PR.
double RapportRhoR2R1(const TRecCan& can);
// The current kept through UPS units of `supply` (3 backup): the larger of
// itself and limit × units with `maximum`, else the smaller of itself and
// limit × the minimum units when both exceed 0.001.
double LimiteIccASI(bool maximum, double current, double limit, int unitsMax, int unitsMin);

} // namespace fer

// Equations of the IEEE 1584-2018 arc-flash model.
// Units: voltage in kV, currents in kA, gap, distances and enclosure sizes in
// mm, times in ms, energies in J/cm2, boundaries in mm.
#pragma once

#include "ieee1584_2018_coefficients.h"
#include "kelvra/qve_result_codes.h"

namespace qv::elec::detail {

// Intermediate arcing current at one of the voltage rows (600, 2700, 14 300 V);
// 0x80020052 when it does not come out positive.
QVResult ArcingCurrentAtRow2018(const ArcCurrentCoeffs2018& c, double ibf, double gap, double& iarc);

// Values of the three voltage rows, and the value interpolated for the
// system voltage: the value up to 600 V (given) when V <= 0.6, X3 up to
// 2.7 kV, X2 above.
struct RowValues2018 {
    double at600 = 0.0;
    double at2700 = 0.0;
    double at14300 = 0.0;
};
double InterpolateByVoltage2018(const RowValues2018& rows, double vkV, double valueUpTo600V);

// Final arcing current of systems up to 600 V.
QVResult FinalArcingCurrentLv2018(double vkV, double ibf, double iarc600, double& iarc);

// Arcing-current variation correction factor (the reduced current is
// Iarc x (1 - 0.5 VarCf)).
double VariationFactor2018(const double k[7], double vkV);

// Enclosure-size correction factor CF (1 for the open-air configurations).
QVResult EnclosureCorrection2018(const EnclosureCoeffs2018& c, uint16_t config, double vkV, double height, double width,
                                 double depth, double& cf, bool* shallow = nullptr);

// Incident energy at one row for a clearing time T. For the voltage rows ia and
// ib are that row's arcing current; for the equation up to 600 V ia is the
// 600 V intermediate current and ib the final current.
QVResult EnergyAtRow2018(const EnergyCoeffs2018& c, double gap, double ibf, double distance, double ia, double ib,
                         double cf, double tMs, double& energy);

// Arc-flash boundary (distance at which the energy is 5 J/cm2) at one row.
QVResult BoundaryAtRow2018(const EnergyCoeffs2018& c, double gap, double ibf, double ia, double ib, double cf,
                           double tMs, double& boundary);

} // namespace qv::elec::detail

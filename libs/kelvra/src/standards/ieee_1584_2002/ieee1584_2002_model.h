// Equations of the IEEE 1584-2002 arc-flash model.
// Units: voltage in kV, currents in kA, gap and distances in mm, times in ms
// (seconds for the high-voltage method), energies in J/cm2.
#pragma once

#include <cstdint>

#include "kelvra/qve_result_codes.h"

namespace qv::elec::detail {

// Equipment classes of the sizing data.
enum eEquipmentClass : uint16_t {
    EQ_OPEN_AIR = 1,
    EQ_SWITCHGEAR = 2,
    EQ_MCC = 3,
    EQ_PANELBOARD = 4,
    EQ_CABLE = 5,
};

// Empirical arcing current (kA) of systems up to 15 kV.
QVResult ArcingCurrent2002(double vkV, double ibf, double gap, uint16_t equipmentClass, double& ia);

// Normalized incident energy (J/cm2, 0.2 s at 610 mm).
QVResult NormalizedEnergy2002(uint16_t equipmentClass, uint16_t grounding, double ia, double gap, double& en);

// Calculation factor Cf and distance exponent x.
double CalculationFactor2002(double vkV);
double DistanceExponent2002(double vkV, uint16_t equipmentClass);

// General method: incident energy at distance D and the arc-flash boundary for
// the energy eb.
QVResult GeneralEnergy2002(double distance, double x, double en, double cf, double tMs, double& energy);
QVResult GeneralBoundary2002(double x, double en, double cf, double tMs, double eb, double& boundary);

// Circuit-breaker equations. The trip current used for the applicability test
// and whether the equations apply to the device and the fault.
double BreakerTripCurrent2002(double rating, double trip1, double trip2);
bool BreakerEquationsApply2002(double vV, double ibfA, double tripCurrentA, uint16_t breakerType, uint16_t tripUnit,
                               double rating);
// Incident energy at 457 mm in cal/cm2; 0x800A0006 outside the table.
QVResult BreakerEnergy457_2002(double vV, double ibf, uint16_t breakerType, uint16_t tripUnit, double rating,
                               double& cal);

// Current-limiting fuse equations (class L 1012, class RK1 1181).
bool FuseEquationsApply2002(double vV, double ibfA, uint16_t fuseClass, double rating);
QVResult FuseEnergy457_2002(double vV, double ibf, uint16_t fuseClass, double rating, double& cal);

// Energy at D and boundary from a device equation's energy at 457 mm (J/cm2).
QVResult DeviceEnergyAndBoundary2002(double distance, double x, double en457, double eb, double& energy,
                                     double& boundary);

// Theoretical method above 15 kV (t in s).
QVResult HighVoltageEnergy2002(double vkV, double ibf, double tS, double distance, double& energy);
QVResult HighVoltageBoundary2002(double vkV, double ibf, double tS, double eb, double& boundary);

} // namespace qv::elec::detail

/*
 * Each free function passes its one argument to the QVPhysicsCalcs method of the same name and
 * returns the result unchanged, so the factors, and any handling of NaN or negative values, belong
 * to that class.
 */
#include "kelvrawrap/unit_conversion_functions.h"

#include "kelvra/qv_physics_calcs.h"

using qv::mp::QVPhysicsCalcs;

double ConvertFoot2Meter(double feet) { return QVPhysicsCalcs::ConvertFoot2Meter(feet); }
double ConvertMeter2Foot(double metres) { return QVPhysicsCalcs::ConvertMeter2Foot(metres); }
double ConvertInch2Millimeter(double inches) { return QVPhysicsCalcs::ConvertInch2Millimeter(inches); }
double ConvertMillimeter2Inch(double millimetres) { return QVPhysicsCalcs::ConvertMillimeter2Inch(millimetres); }
double ConvertEnergyJoule2Cal(double joules) { return QVPhysicsCalcs::ConvertEnergyJoule2Cal(joules); }
double ConvertEnergyCal2Joule(double calories) { return QVPhysicsCalcs::ConvertEnergyCal2Joule(calories); }

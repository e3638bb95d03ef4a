#pragma once
// Maximum disconnection times of the protection against indirect contact (s),
// by standard, earthing system, phase-to-earth voltage U0, touch-voltage
// limit and kind of circuit; and the fire-curve temperature.
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

float TempsCoupureMax(TProjectDocument& doc, const TRecCir& rec, double voltage);
double TempsCoupureMaxNorme(TProjectDocument& doc, const TRecCir& rec);
// Earthing system: 1 IT without neutral, 2 TT, 3 TN, 4 IT with neutral; UL kind 1 for 50 V, 2 for 25 V.
double TempsCoupureGuide(const TProjectDocument& doc, int schema, int ul, double u0);
double TempsCoupureCode(int code, int schema, int ul, double u0);
double TempsCoupure25V(const TProjectDocument& doc, int schema, int ul, double u0);
double TempsCoupureCourant(const TProjectDocument& doc, int schema, int ul, bool reseauTerre, int typRecepteur, double calibre,
                           double u0);
int LimiteCourantCircuitFinal(const TProjectDocument& doc, int typRecepteur);
// The circuit feeds a distribution (board, transformer, busbar, or a trunking that distributes).
bool IsCircuitDistribution(const TProjectDocument& doc, const TRecCir& rec);
// U0 of the circuit from its upstream distribution.
double TensionU0Cir(const TProjectDocument& doc);
// Time on the touch-voltage curve; 0 while no curve is loaded.
double TempsCoupureCourbeUC(const TProjectDocument& doc, int ul, double voltage);
// Warns when the touch-voltage curve that the curve method needs is missing.
void VerifCourbeUC(TProjectDocument& doc, const TRecCir& rec);
// The standard fire-curve temperature after `minutes` (°C).
int TemperatureIncendie(int minutes);

} // namespace fer

#pragma once
// Small services of the views: circuit numbers and sheet rows of the current
// distribution, circuit states, the summed currents of the current
// distribution, and the power of a transformer from its feeder's load text.
#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

// The sheet row of circuit `globIdx` in the current distribution; -1 for an
// associated circuit, an empty list or a circuit not in it.
int GlobalToLocal(const TProjectDocument& doc, int globIdx);
// The same, the row after the last instead of -1.
int GlobalToLocalPrim(const TProjectDocument& doc, int globIdx);
// The calculation state of circuit number `no` (above 32767 an associated one).
uint8_t GetEtatCir(TProjectDocument& doc, int no);
// The state of the circuit of that reference; 0 when none bears it.
uint8_t GetEtatCir(TProjectDocument& doc, const QString& name);
// The circuit of the current distribution whose downstream busbar is `jdb`; 0 when none.
int Jdb2Cir(TProjectDocument& doc, const QString& jdb);
// Recomputes the summed currents of the current distribution and writes it.
void CurDistSigmaI(TProjectDocument& doc);

// The load text of a transformer feeder without its trailing unit, its
// decimal separator made the locale's ("1.5MVA" → "1,5" under a comma locale).
QString ConsoForTransfo(const QString& consommation);
// The one reader of a transformer's power (kVA) from its feeder's load text:
// the unit dropped, a point or a comma as decimal separator, MVA × 1000;
// 0 when no positive number is there.
double TransfoPowerKva(const QString& consommation);

// After a circuit's load changed: an LV/LV transformer takes the power of its
// feeder's load text; the distribution fed takes its allowed current.
void MajDisponible(TProjectDocument& doc, const TRecCir& rec, bool avalCharge);

} // namespace fer

#pragma once
// The rows of the circuit's associated control device, its overload relay
// and its direct-current data on the sheet's complementary page: a new kind
// of device with its symbol, its rating, poles and name, the relay's name and
// technology, the series poles and DC breaking capacity. No widget.
#include <QString>

#include <cstdint>

namespace fer {

class TCirFormModel;
class TSymboles;
struct TRecCir;

// The kind of associated device chosen: its name and article are gone, its
// symbol is replaced in the symbol line at the same place; its rating and
// pole count (at least 1) stay.
void SetTypeAppareil2(TCirFormModel& model, uint8_t type);
void SetNbPolesAppareil2(TCirFormModel& model, uint8_t poles);
// A rating typed (A); a negative one is 0.
void SetCalibreAppareil2(TCirFormModel& model, float calibre);
// The device's and the relay's names, at most 25 characters.
void SetContacteur(TCirFormModel& model, const QString& name);
void SetRelaisTh(TCirFormModel& model, const QString& name);
void SetRlsTechnologie(TCirFormModel& model, uint8_t technologie);
// The series poles of a DC circuit (`plus` the positive pole) and its DC
// breaking capacity (kA; a negative one is 0).
void SetNbPolesSerieDC(TCirFormModel& model, bool plus, uint8_t poles);
void SetIcuDC(TCirFormModel& model, float icu);

// The place (1 to 10) of the overload relay's symbol in the circuit's
// symbol line, 0 without one.
int PositionRelaisTh(const TRecCir& rec, const TSymboles& bib);
// The relay's mark is fixed by its symbol's kind (2 to 4).
bool RepereRelaisThFixe(const TRecCir& rec, const TSymboles& bib);
// A circuit without a relay symbol keeps no relay mark and, unless its
// protection carries its own relay (6, 8, 9), no relay name. True when the
// relay exists.
bool UpdateSectionRelaisTh(TCirFormModel& model, const TSymboles& bib);

} // namespace fer

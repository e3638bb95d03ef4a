#pragma once
// The grid of the page "Critique/Sécurité": its sections and rows as the
// page's rules leave them, and the edits of its rows. No widget.
#include "circuitsheet/complementary_grid.h"
#include "circuitsheet/vital_page.h"

#include <QString>

#include <cstdint>

namespace fer {

class TCirFormModel;
class TProjectDocument;

// The page shows under the standards with critical and safety circuits,
// never for a busbar.
bool PageVitalVisible(uint8_t codeNorme, uint8_t typRecepteur);

// The upstream earthing system of the circuit (1 and 4 the IT systems); 0 unknown.
uint8_t SchemaAmontVital(const TProjectDocument& doc);

// The page refreshed: the rules applied to the sheet's circuit (an unlocked
// one only: a locked circuit is shown as it is) and the grid's sections.
QList<TCompCategory> InitPageVitalGrid(TCirFormModel& model);

// The sections and rows for `rec` in the state `page` gives them.
QList<TCompCategory> CategoriesVital(const TRecCir& rec, const TPageVital& page);

// The code of an entry of a coded list (`field` of the circuits' lists, from
// code 0) shown as `text`; -1 when no entry reads so.
int CodeVital(const QString& field, const QString& text);

// The consumer chosen: a consumer given to a circuit starts its fire data and
// a holding time of 60 min, none clears them and the safety supply; the
// circuit kind it imposes is taken, the circuit is vital when its kind is.
void SetConsommateurVital(TCirFormModel& model, uint8_t consommateur);
// The safety supply of the consumer (0 none, 1 local, 2 redundant, 3 both).
void SetAlimSecuriteVital(TCirFormModel& model, uint8_t alim);
// The holding time typed (minutes, a negative one 0, at most 255).
void SetDureeFonctionVital(TCirFormModel& model, int minutes);
// The motor's measure against a first earth fault.
void SetIsolationVital(TCirFormModel& model, uint8_t isolation);
// The cable's characteristic (0 fire-resistant, 1 redundant).
void SetCableVital(TCirFormModel& model, uint8_t cable);
// The standard fire's temperature typed (°C, a negative one 0).
void SetTempIncendie(TCirFormModel& model, int degres);

} // namespace fer

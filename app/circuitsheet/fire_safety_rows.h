#pragma once
// The fire-safety rows of the circuit sheet: a vital circuit holds the
// standard fire's duration (60 min at first) and temperature, its vital
// length within the circuit. No widget.
#include <QString>

#include <cstdint>

namespace fer {

class TCirFormModel;

// The circuit kind of the safety page (0 none, 1 critical, 2 safety): a kind
// given to a circuit without one starts its fire data (60 min and the
// standard fire's temperature at 60 min), none clears them, another kind
// keeps them. Whether the fire's drop counts in the total drop
// ("VitalDUForce") is a choice of its own (SetVitalDUForce).
void SetVitalCir(TCirFormModel& model, uint8_t kind);
// A fire duration typed: the temperature follows it.
void SetDureeIncendie(TCirFormModel& model, uint8_t minutes);
// The vital length typed: never longer than the circuit; `message` tells a
// vital circuit shorter than its vital length.
void SetLongVital(TCirFormModel& model, int16_t metres, QString& message);

} // namespace fer

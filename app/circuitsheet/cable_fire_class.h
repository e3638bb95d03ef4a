#pragma once
// The fire-reaction class of the circuit's cable (CPR class) on the circuit
// sheet and its forcing ("Forcer l'utilisation de l'Euroclasse"): a class
// the cable database lists for the maker and family is the cable's own, any
// other is forced; releasing the forcing takes the family's first class.
// No widget.
#include <cstdint>

namespace fer {

class TCirFormModel;

// The class editor is read-only unless the class is forced.
bool ClasseCPREditable(const TCirFormModel& model);
// The forcing box checked or cleared; false when nothing changed.
bool SetClasseCPRForce(TCirFormModel& model, bool force);
// A class chosen (0: none); the forcing follows whether the database lists
// it for the cable's maker and family. False when nothing changed.
bool SetClasseCPR(TCirFormModel& model, uint8_t classe);

} // namespace fer

#pragma once
// The warning of the checks a calculation will not make for a circuit, or
// for the circuits fed from a distribution.
#include <QString>

namespace fer {

// Kind 32: a circuit; 29: the main board's incoming link; any other: the
// circuits downstream. With no overload, short-circuit, voltage-drop and
// indirect-contact check, no sizing nor any check is made; otherwise the
// checks left out are listed. Empty when every check is made.
QString HorsAvisTechnique(int kind, bool si, bool verifIcu, bool cc, bool ci, bool du);

} // namespace fer

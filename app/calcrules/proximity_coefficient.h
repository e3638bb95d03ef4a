#pragma once
// The grouping (proximity) coefficient Kn of a circuit for its installation
// method, from the grouping data held with the circuit and the standard's
// coefficient file, computed without showing the grouping dialog.
#include "records/cir_parts.h"
#include "records/shared_enums.h"

#include <QString>

namespace fer {

class TProjectDocument;

// True when `kn` and `cirParal` were produced. `nbPh`: the circuit's cables
// per phase, each one a circuit of the group. In automatic mode the stored
// grouping is not used (only the circuit's own cables are grouped). A missing
// file gives false, with its warning when `show` is set; a file whose load
// failed half way and a method the file does not hold give false with a
// warning line, `kn` and `cirParal` untouched.
bool CalculCoefProximite(bool isAuto, const QString& fileName, const QString& codePose, int nbPh, float& kn,
                         TCirParal& cirParal, bool skip, bool show, bool& fileFound, TProjectDocument& doc,
                         TModePol cabMode);

// The highest number of circuits in contact the grouping tables accept for a
// cable mode, method and grouping (-1: no limit).
int LimiteNbCirParal(TModePol cabMode, const QString& codePose, const TCirParal& cirParal);

} // namespace fer

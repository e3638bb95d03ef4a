#pragma once
// The proximity dialog an EV-charging link's coefficient is entered in,
// installed by the program at start: the project, the standard's
// coefficient file (empty for the methods whose coefficients are typed), the
// laying code, the coefficient and the grouping it fills. True when
// confirmed. Not installed, the coefficient button does nothing.
#include "records/cir_parts.h"

#include <QString>
#include <functional>

namespace fer {

class TProjectDocument;

using TSaisieCoefProximiteKana =
    std::function<bool(TProjectDocument& doc, const QString& fichier, const QString& pose, float& kn, TCirParal& prox)>;

inline TSaisieCoefProximiteKana& SaisieCoefProximiteKana()
{
    static TSaisieCoefProximiteKana hook;
    return hook;
}

} // namespace fer

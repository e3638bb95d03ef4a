/*
 * Defines lcDiagrams once; Qt's logging rules address it as ferlan.diagrams.
 */
#include "symbols/diagram_log.h"

namespace fer {
Q_LOGGING_CATEGORY(lcDiagrams, "ferlan.diagrams")
}

#include "protection/contactor_relay.h"

namespace fer {

int ChoixContacteurRelais(const TProjectDocument& doc, int codeCoordination, double current)
{
    (void)doc;
    (void)codeCoordination;
    (void)current;
    return 0;
}

} // namespace fer

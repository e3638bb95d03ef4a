#include "calculation/upstream_impedances.h"

namespace fer {

void CalculZSourceTab(TMDIChild& document, TRecTab& rec) { (void)document, (void)rec; }

void AjouteZAmontBTBT(TMDIChild& document, TRecKan& rec) { (void)document, (void)rec; }

} // namespace fer

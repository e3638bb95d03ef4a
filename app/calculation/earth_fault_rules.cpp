#include "calculation/earth_fault_rules.h"

#include "calculation/c_amont.h"
#include "document/mdi_child.h"

namespace fer {

bool IsIDefautCalcule(const TMDIChild& doc, const TRecCir&)
{
    constexpr uint8_t kTT = 2;
    return (doc.FAmont && doc.FAmont->FSchemaA == kTT) || (doc.FAmontS && doc.FAmontS->FSchemaA == kTT);
}

} // namespace fer

#include "calculation/earth_fault_rules.h"

#include "calculation/c_amont.h"
#include "document/project_document.h"

namespace fer {

bool IsIDefautCalcule(const TProjectDocument& doc, const TRecCir&)
{
    constexpr uint8_t kTT = 2;
    return (doc.Amont() && doc.Amont()->FSchemaA == kTT) || (doc.AmontS() && doc.AmontS()->FSchemaA == kTT);
}

} // namespace fer

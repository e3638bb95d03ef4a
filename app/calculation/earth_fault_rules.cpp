#include "calculation/earth_fault_rules.h"

#include "calculation/c_amont.h"
#include "document/project_document.h"

namespace fer {

bool IsIDefautCalcule(const TProjectDocument& doc, const TRecCir&)
{
    constexpr uint8_t kTT = 2;
    return (doc.Amont() && doc.Amont()->FSchemaA == kTT) || (doc.AmontS() && doc.AmontS()->FSchemaA == kTT);
}

namespace {

TTypeProtDefautRule g_typeProtDefaut = nullptr;

} // namespace

void SetTypeProtDefaut(TTypeProtDefautRule rule) { g_typeProtDefaut = rule; }

int TypeProtDefaut(TProjectDocument& doc, const TRecCir& rec)
{
    if (g_typeProtDefaut)
        return g_typeProtDefaut(doc, rec);
    doc.Warning(QString(), QStringLiteral("Règle de protection contre les défauts non disponible (TypeProtDefaut)"), 0,
                mtError);
    return 4;
}

} // namespace fer

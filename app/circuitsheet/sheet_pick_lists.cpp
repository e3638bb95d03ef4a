/*
 * Passes the table and field names unchanged to OrvoPickList.
 */
#include "circuitsheet/sheet_pick_lists.h"

#include "catalogues/print_module.h"

namespace fer {

QStringList SheetPickList(const QString& table, const QString& field) { return OrvoPickList(table, field); }

} // namespace fer

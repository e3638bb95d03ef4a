/*
 * Keeps one shared print function, empty until assigned through the returned reference.
 */
#include "studies/common/grid_printer.h"

namespace fer {

std::function<void(TCustomFSpread8& grid, const QString& title)>& GridPrinter()
{
    static std::function<void(TCustomFSpread8&, const QString&)> printer;
    return printer;
}

} // namespace fer

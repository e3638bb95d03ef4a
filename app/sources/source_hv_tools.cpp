/*
 * Calls the main window's function anew at each request, keeping nothing.
 */
#include "sources/source_hv_tools.h"

namespace fer {

std::function<TSourceHVTools()> SourceHVToolsOf;

TSourceHVTools SourceHVTools() { return SourceHVToolsOf ? SourceHVToolsOf() : TSourceHVTools{}; }

} // namespace fer

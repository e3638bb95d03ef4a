#include "helpers/dxf_export_flag.h"

namespace fer {

bool DxfExportFlag = false;

} // namespace fer

#pragma once
// Raised while pages are drawn again for a DXF export: the drawing code then
// leaves its DXF instructions in the pages as comments.
namespace fer {

extern bool DxfExportFlag;

} // namespace fer

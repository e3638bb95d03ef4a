#pragma once
// The library tool window of a project window set up: its palette showing the
// project's symbols, its launch pads filled from the project's styles and the
// block file, its thumbnails from the standard-diagram folders, and what its
// clicks, drags, drops and popup commands do in the project window.
namespace fer {

class TFrmSymbTools;
class TMDIChild;

void ConnectSymbolTools(TFrmSymbTools& tools, TMDIChild& doc);

} // namespace fer

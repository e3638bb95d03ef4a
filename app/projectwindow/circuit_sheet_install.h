#pragma once
// The circuit sheet installed in a project window: the document's circuit
// entry opens it, and the entry logic reaches it through its opener.
namespace fer {

class TMDIChild;

void InstallCircuitSheet(TMDIChild& window);

} // namespace fer

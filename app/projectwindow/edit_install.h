#pragma once
// The editing logic installed in a project window: the services the lower
// folders call and the rules the editing folder reaches through hooks.
namespace fer {

class TMDIChild;

void InstallEditing(TMDIChild& window);

} // namespace fer

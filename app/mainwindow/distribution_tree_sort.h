#pragma once
// The main window's sort of the distribution tree: "Trier les distributions"
// preset from the tree's sort menu and the project's order; a changed choice
// is run through that menu, which sorts and redraws the tree.
namespace fer {

class TMainFerlan5;
class TMDIChild;

void ActDistTriExecute(TMainFerlan5& main, TMDIChild& child);

} // namespace fer

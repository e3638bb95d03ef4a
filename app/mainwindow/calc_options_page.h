#pragma once
// The page the calculation options dialog opens on: the one it showed last,
// or the one a command asks for.
namespace fer {

int& CalcActivePage();

} // namespace fer

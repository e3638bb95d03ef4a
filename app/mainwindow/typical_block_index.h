#pragma once
// The main window's typical-block index, as the style choosers read it.
namespace fer {

// Lets the style choosers list the blocks of the running main window's block file.
void InstallTypicalBlockIndex();

} // namespace fer

#pragma once
// The project window's menu item "Afficher les bulles d'aide" (AfficherBullesAide1).
namespace fer {

class TMDIChild;

// The item was checked or unchecked: the main window's help-bubbles option follows it.
void AfficherBullesAide1Click(TMDIChild& doc, bool checked);

} // namespace fer

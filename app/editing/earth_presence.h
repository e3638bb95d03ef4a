#pragma once
// Whether a supply's network carries an earth network that the calculations take into account.
namespace fer {

class TMDIChild;

// True when the calculation options enable the earth network and give it a kind.
bool PresenceReseauTerre(const TMDIChild& doc, bool normal);

} // namespace fer

#pragma once
// Whether a supply's network carries an earth network that the calculations take into account.
namespace fer {

class TProjectDocument;

// True when the calculation options enable the earth network and give it a kind.
bool PresenceReseauTerre(const TProjectDocument& doc, bool normal);

} // namespace fer

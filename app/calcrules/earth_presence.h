#pragma once
// Where an earth network exists in a project and which circuits may carry it.
namespace fer {

class TProjectDocument;
struct TRecCir;

// The calculation options take earth networks into account and the normal
// (`normal` true) or backup supply declares one. A missing supply has none.
bool PresenceReseauTerre(const TProjectDocument& doc, bool normal);
// An earth network on the normal supply, or on the backup supply when the
// project has one.
bool ReseauTerreAfr(const TProjectDocument& doc);
// The circuit may carry an earth network: on its normal side when the upstream
// earthing system is not TT, it is neither a busbar nor an internal circuit and
// it is fed in mode 1 or 2; or on its backup side when it is fed in mode 2 or 3.
bool ReseauTerrePossible(const TProjectDocument& doc, const TRecCir& rec);

} // namespace fer

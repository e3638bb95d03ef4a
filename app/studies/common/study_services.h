#pragma once
// What the phase balancing and the power balance ask of the folders above
// them (the circuit rules, the editing logic, the supplies, the project
// window): the project window installs these when it is made. Uninstalled,
// each call writes an error to the project's log and answers the value that
// changes nothing.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecKan;
struct TRecSource;
struct TRecTab;

struct TStudyServices {
    // The voltage of distribution `name` (of the circuit's upstream one when empty).
    std::function<int(TProjectDocument& doc, const TRecCir& rec, const QString& name)> GetUnDistrib;
    // The per-phase powers and the balance figures of a board or busbar trunking.
    std::function<void(TProjectDocument& doc, TRecTab& rec)> TensionReseauTab;
    std::function<void(TProjectDocument& doc, TRecKan& rec)> TensionReseauKan;
    // The summed currents of the current distribution recomputed.
    std::function<void(TProjectDocument& doc)> CurDistSigmaI;
    // The load of the LV/LV transformer fed by `cir`, recomputed into `aval`
    // (the transformer's record, read when none is given); the load.
    std::function<float(TProjectDocument& doc, const TRecCir& cir, TRecTab* aval)> MajConsoTrBT;
    // The board or busbar trunking is locked.
    std::function<bool(TProjectDocument& doc, const QString& repere)> IsDistribVerrouille;
    // The smallest standard power (kVA) offered for the supply of that record
    // that is not below its PSource; the record's own when the list has none.
    std::function<int(TProjectDocument& doc, const TRecSource& rec)> PuissanceStandard;
    // Marks distribution `repere` and those it feeds in supply mode `modeCir`
    // for recalculation.
    std::function<void(TProjectDocument& doc, const QString& repere, uint8_t modeCir)> DistribARecalc;
    // One above the deepest level of the distribution tree.
    std::function<int(TProjectDocument& doc)> DerNiveau;
    // The number of actions of the undo journal, and the undo of the last one.
    std::function<int(TProjectDocument& doc)> UndoCount;
    std::function<void(TProjectDocument& doc)> UndoLast;
    // The main window's supply selector shows the normal supply.
    std::function<bool(TProjectDocument& doc)> SrcNormaleActive;
    // The synoptic, when shown, is rebuilt (`rebuilding` marks it while the
    // current distribution is set back: true then false).
    std::function<void(TProjectDocument& doc)> RefreshSynoptic;
    std::function<void(TProjectDocument& doc, bool rebuilding)> MarkSynoptic;
};

TStudyServices& StudyServices();

// The calls through the services, each reporting an unset one to the log.
namespace svc {
int GetUnDistrib(TProjectDocument& doc, const TRecCir& rec, const QString& name);
void TensionReseauTab(TProjectDocument& doc, TRecTab& rec);
void TensionReseauKan(TProjectDocument& doc, TRecKan& rec);
void CurDistSigmaI(TProjectDocument& doc);
float MajConsoTrBT(TProjectDocument& doc, const TRecCir& cir, TRecTab* aval);
bool IsDistribVerrouille(TProjectDocument& doc, const QString& repere);
int PuissanceStandard(TProjectDocument& doc, const TRecSource& rec);
void DistribARecalc(TProjectDocument& doc, const QString& repere, uint8_t modeCir);
int DerNiveau(TProjectDocument& doc);
int UndoCount(TProjectDocument& doc);
void UndoLast(TProjectDocument& doc);
bool SrcNormaleActive(TProjectDocument& doc);
void RefreshSynoptic(TProjectDocument& doc);
void MarkSynoptic(TProjectDocument& doc, bool rebuilding);
} // namespace svc

} // namespace fer

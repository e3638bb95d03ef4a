#pragma once
// Which supply the project window shows the installation from (normal or
// backup), the study list of the project's supplies, and the zoom the main
// window's zoom bar takes from the synoptic.
#include <QStringList>
#include <vector>

namespace fer {

class TMDIChild;

// One row of the study list: the supply's reference, its image (source kind
// - 1) and its cells ("Tableau aval", "Type", "Puissance", "Tension BT",
// "Régime de neutre", "Nb Sources").
struct TStudyRow {
    QString repere;
    int image = -1;
    QStringList cells;
};
// The normal supply, then the backup supply when the project has one (not
// when its reference is the normal supply's). `natures` and `schemas` are the
// pick lists of the source kinds and earthing systems (code k at line k - 1).
std::vector<TStudyRow> StudyRows(TMDIChild& child, const QStringList& natures, const QStringList& schemas);

// The main window's zoom for a synoptic zoom position: up to 100 the same,
// above it a third of what exceeds 100, rounded.
int MainZoomFromSynoptic(int position);

// The source selector's choice (0 normal, 1 backup) becomes the project's
// supply view: the preference stored, the tree rebuilt on its new node, the
// general diagram refreshed. A switch asked while one refreshes the views
// stores the choice and rebuilds the tree only.
void ChangeCurrentSource(TMDIChild& child, int selectorIndex);

} // namespace fer

#pragma once
// The edit actions of the supply dialog's text editors, in their context
// menu: "Annuler", "Couper", "Copier", "Coller", "Tout sélectionner", each
// enabled by the editor's state.
#include <QString>
#include <functional>

class QLineEdit;
class QMenu;
class QWidget;

namespace fer::genform {

struct TActionsEdition {
    bool annuler = false;
    bool couper = false;
    bool copier = false;
    bool coller = false;
    bool toutSelectionner = false;
};

// Cut and copy need a selection; paste an editor that may be written; undo
// and select all any text editor. A locked supply (or a read-only project)
// lets nothing change its editors: only copy and select all stay.
TActionsEdition ActionsEdition(bool selection, bool lectureSeule, bool verrouille);

// The context menu of one editor (owned by `parent`), its actions enabled
// for the editor's state now; `verrouille` tells whether the supply is locked.
QMenu* MenuEdition(QLineEdit& editeur, bool verrouille, QWidget* parent);

// Gives every text editor under `racine` (line edits, and those of the
// combo and spin boxes) that menu; `verrouille` is asked at each opening.
void InstalleMenusEdition(QWidget& racine, const std::function<bool()>& verrouille);

} // namespace fer::genform

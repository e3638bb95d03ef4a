#pragma once
// The project window's side of editing one circuit in the circuit sheet: the
// records prepared, the sheet opened modally inside one undo step named after
// the circuit, what the user confirmed committed, the views brought up to date.
#include "records/preferences_afr.h"

#include <QString>

#include <functional>

namespace fer {

class TProjectDocument;
struct TRecCir;

// The circuit sheet as the entry opens it, installed by the project window.
struct TCircuitSheetOpener {
    // Shows the sheet on `rec` (circuit number `no`) at the page named
    // `activePage` (empty: the sheet's own choice). True when it closed with
    // OK: `rec` then holds the validated record and `modified` whether the
    // sheet changed anything.
    std::function<bool(TProjectDocument& doc, TRecCir& rec, int no, const QString& activePage, bool& modified)> Show;
    // Shows the associated-circuit dialog on `rec`; `voisins` holds the
    // references of the circuits beside it (tab-separated: previous, next).
    // True when it closed with OK: `rec` then holds the validated record.
    std::function<bool(TProjectDocument& doc, TRecCir& rec, const QString& voisins)> ShowAsso;
    // Set by Show when the sheet's consumption class gave other circuits of
    // the class new simultaneity factors (cleared before each sheet).
    bool CoeffSimultaneiteChanged = false;
    // Set by Show when the sheet asks for the distribution the circuit fed
    // before the sheet to be deleted once the circuit is committed (cleared
    // before each sheet and by the deletion).
    bool TabAEffacer = false;
    // Set by the sheet when it moves its circuit under another distribution:
    // the distribution tree is built again when the circuit is committed
    // (cleared before each sheet).
    bool RegenGraphDistrib = false;
};
TCircuitSheetOpener& CircuitSheetOpener();

// The name of a work view as the timing log writes it ("tvTableur" ...).
QString NomVueTravail(TShowVision vue);

// Opens the sheet on circuit `no` of the circuit list (from 32767 on, the
// associated-circuit dialog on circuit `no` - 32767 of the associated list);
// true when the edit was confirmed and committed. `nomCir` receives the mark
// of the circuit current at the end. A number outside its list, 0, an open
// sheet or no installed sheet: false, nothing changed and no undo step.
// `atteindre`: going to the circuit; it is made current with its
// distribution's tab, and the sheet opens only when the user's preference
// (AtteindreOpenDlg) says so.
bool SaisCir(TProjectDocument& doc, int no, QString& nomCir, const QString& activePage = QString(),
             bool atteindre = false);

// Commits the record the sheet confirmed for circuit `no`; true when written.
// `coeffSimultaneite`: the sheet gave the circuits of its consumption class
// new simultaneity factors, written with it.
bool AfterSaisCir(TProjectDocument& doc, int no, const TRecCir& rec, bool modified, bool coeffSimultaneite = false);

} // namespace fer

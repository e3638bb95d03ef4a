#pragma once
// The circuit a circuit is linked to: a miscellaneous circuit of attribute 9
// with a board or transformer feeder of attribute 1, and back. No widget.
#include <QList>
#include <QString>

namespace fer {

class TCirFormModel;
class TProjectDocument;
struct TRecCir;

struct TCircuitLie {
    QString Guid;        // empty: none
    QString Description; // upstream board "/" mark
};

// The circuit may be linked to another.
bool CircuitLiePossible(const TRecCir& rec);

// The circuits `rec` may be linked to, in the project's order, after the
// entry of no circuit ("<inconnu>"); empty when it may be linked to none.
QList<TCircuitLie> ListeCircuitsLies(TProjectDocument& doc, const TRecCir& rec);

// The list for the sheet's circuit; a linked circuit no longer among it
// (deleted, or its attribute changed) is cleared from the circuit.
QList<TCircuitLie> MajListeCircuitsLies(TCirFormModel& model);

// The linked circuit chosen by its description in `liste`.
void SetCircuitLie(TCirFormModel& model, const QList<TCircuitLie>& liste, const QString& description);

} // namespace fer

#pragma once
// The receiver mark typed on the circuit sheet ("Repère du récepteur"): the
// mark of the board, transformer or trunking fed, or a receiver mark whose
// number the circuit list registers. No widget.
#include <QString>

namespace fer {

class TCirFormModel;
struct TRecCir;

// What the mark field shows: a busbar's mark for a busbar circuit, the
// receiver mark otherwise.
QString RepereAffiche(const TRecCir& rec);

struct TValidationRepereRecepteur {
    QString Affiche;       // what the editor shows afterwards
    QString Avertissement; // the warning to show (empty: none)
    int AideContexte = 0;  // the warning's help topic
    bool Pris = false;     // the mark typed was taken
    // The downstream page must load its distribution again.
    bool DistAvalAReinitialiser = false;
};

// The mark `saisi` typed while the field showed `ancien` (OldJdbAVal).
TValidationRepereRecepteur dxRepRecepteurValidate(TCirFormModel& model, const QString& saisi, const QString& ancien);

} // namespace fer

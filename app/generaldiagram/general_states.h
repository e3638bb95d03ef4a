#pragma once
// The calculation state and the calculation kind of the general diagram's
// nodes, by mark: each setter changes the node and every cell drawn for it;
// a node's state re-read from the project after an edit.
#include "generaldiagram/general_model.h"

#include <QString>
#include <cstdint>

namespace fer {

class TGeneralDiagram;
class TProjectDocument;

uint8_t GetErrone(const TGeneralDiagram& diagram, const QString& repere);
bool SetErrone(TGeneralDiagram& diagram, const QString& repere, uint8_t value);
TTypeCalcul GetTypeCalculCir(const TGeneralDiagram& diagram, const QString& repere);
bool SetTypeCalculCir(TGeneralDiagram& diagram, const QString& repere, TTypeCalcul value);

// The state of the node of `repere` read again: its index entry's, or when
// that is 0 its upstream distribution's for its supply mode (both supplies
// asking as the normal one), a non-conformity there counting as 0. Its cells
// and, for a node feeding a distribution or a sub-busbar, that busbar's cells
// take it. False when no node bears the mark.
bool RefreshCirState(TProjectDocument& doc, TGeneralDiagram& diagram, const QString& repere);

} // namespace fer

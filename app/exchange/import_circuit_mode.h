#pragma once
// The supply mode an import gives a circuit (1 normal, 2 normal and backup,
// 3 backup) is one its distribution and its upstream busbar allow, as the
// circuit sheet offers them: a mode outside them would not stand, the
// calculation giving the circuit its distribution's mode again.
#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;

// Why circuit `mark` (of receiver kind `receiver`) on distribution `board`
// of the project cannot take supply mode `mode`; empty when it can, or when
// the distribution is none of the project's (said elsewhere).
QString ImportCircuitModeRefusal(TProjectDocument& doc, const QString& board, const QString& mark, uint8_t receiver,
                                 int mode);

} // namespace fer

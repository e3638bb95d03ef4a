#pragma once
// The terminal types a distribution's or a circuit's terminals take, by
// name: item N names the type stored as N.
#include <QStringList>

namespace platform {
class TcxDBEditorRow;
}

namespace fer {

// The names of the terminal types, from the pick list of the field labels.
QStringList TerminalTypeNames();

// The row bound to a terminal type offers the types by name.
void OfferTerminalTypes(platform::TcxDBEditorRow& row);

} // namespace fer

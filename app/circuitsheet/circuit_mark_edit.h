#pragma once
// The circuit's mark typed on the circuit sheet: refused when another circuit
// or a supply has it, given to the distribution the circuit feeds, and
// carried to the cable and receiver marks that followed the old one.
#include <QString>

namespace fer {

class TCirFormModel;

// The mark typed in the field (tabs count as blanks). `message` receives the
// refusal to show ("Le circuit '%s' existe déjà. (C98)"); the record's mark is
// then the one it had. Returns the mark the field shows.
QString SetRepCir(TCirFormModel& model, const QString& typed, QString& message);

} // namespace fer

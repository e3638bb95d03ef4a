#pragma once
// The cable manufacturer of a circuit chosen on the sheet's complementary
// page: the consequences of the choice (recalculation, forcings, the maker's
// rule, a warning about the default cable type) and its commit into the
// record with the project's cable catalogue read for that maker (the cable
// family and CPR class it offers). No widget.
#include <QString>
#include <QStringList>

namespace fer {

class TCirFormModel;
class TProjectDocument;

// The cable manufacturers of the project's catalogues (their codes, which
// are also the names they are shown under).
QStringList FabricantsCable(TProjectDocument& doc);

// The code of a manufacturer name (an entry of `codes`, letter case
// ignored), the name itself when none.
QString CodeFabricantCable(const QStringList& codes, const QString& name);

// The manufacturer `name` chosen for the circuit: nothing when it is the
// circuit's. Otherwise the record takes its code (at most 5 characters) and
// the maker's rule, the circuit is to recalculate, a forced phase section of
// a cable without two conductors per pole is released, and the project's cable
// catalogue is that maker's: a cable family it lacks becomes its family of
// the circuit's metal, with that family's first CPR class unless the class is
// forced. `warning` tells when the maker is not the project's default one.
// True when the maker changed.
bool ChangeFabricantCable(TCirFormModel& model, const QStringList& codes, const QString& name, QString& warning);

} // namespace fer

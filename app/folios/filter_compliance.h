#pragma once
// The field filter of the compliance part of a circuit (CONF), with the
// circuit row as companion row.
#include <QString>

namespace platform {
class TField;
}

namespace fer {

class TJvKprFerDataset;
class TProjectDocument;

bool FiltreChpConformiteCircuit(TProjectDocument* doc, TJvKprFerDataset& table, platform::TField& field,
                                TJvKprFerDataset* table2, QString& value, bool exportation);

} // namespace fer

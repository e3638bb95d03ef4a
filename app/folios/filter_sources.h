#pragma once
// The field filters of a supply: its record (GEN, GENN, GENS) and the HV
// network upstream of its transformer (SHT, SHTN, SHTS).
#include <QString>

namespace platform {
class TField;
}

namespace fer {

class TJvKprFerDataset;
class TProjectDocument;

bool FiltreChpSource(TProjectDocument* doc, TJvKprFerDataset& table, platform::TField& field,
                     TJvKprFerDataset* table2, QString& value, bool exportation);
bool FiltreChpReseauHT(TProjectDocument* doc, TJvKprFerDataset& table, platform::TField& field,
                       TJvKprFerDataset* table2, QString& value, bool exportation);

} // namespace fer

#pragma once
// The field filters of the study results printed on folios of their own:
// selectivity (SEL), arc flash (AFS) and Joule losses (PJ).
#include <QString>

namespace platform {
class TField;
}

namespace fer {

class TJvKprFerDataset;
class TProjectDocument;

bool FiltreChpSelectivite(TProjectDocument* doc, TJvKprFerDataset& table, platform::TField& field,
                          TJvKprFerDataset* table2, QString& value, bool exportation);
bool FiltreChpArcFlash(TProjectDocument* doc, TJvKprFerDataset& table, platform::TField& field,
                       TJvKprFerDataset* table2, QString& value, bool exportation);
bool FiltreChpPertesJoule(TProjectDocument* doc, TJvKprFerDataset& table, platform::TField& field,
                          TJvKprFerDataset* table2, QString& value, bool exportation);

} // namespace fer

#pragma once
// The field filters of the distribution records: boards and LV/LV
// transformers (TAB, TABA) and busbar trunking (KAN, KANA).
#include <QString>

namespace platform {
class TField;
}

namespace fer {

class TJvKprFerDataset;
class TProjectDocument;

bool FiltreChpTableau(TProjectDocument* doc, TJvKprFerDataset& table, platform::TField& field,
                      TJvKprFerDataset* table2, QString& value, bool exportation);
bool FiltreChpCanalisation(TProjectDocument* doc, TJvKprFerDataset& table, platform::TField& field,
                           TJvKprFerDataset* table2, QString& value, bool exportation);

} // namespace fer

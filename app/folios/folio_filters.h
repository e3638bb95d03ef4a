#pragma once
// The field filters of the folios: the text a field of a record dataset
// prints on a folio or in an export when its stored text would not do (a
// blank for a value that makes no sense for the record, a name for a code),
// dispatched by the dataset's record-kind signature. Callers position the
// dataset (and its companion) on the row, call Filtrage and print Value when
// it answers true, the field's own text otherwise.
#include <QString>
#include <vector>

namespace platform {
class TField;
}

namespace fer {

class TJvKprFerDataset;
class TProjectDocument;
struct TChampsDef;

// The print context read by the filters: the PGO mode of the print under way
// and the kind of the document model printed (0 outside printing).
extern bool ModePGOEnCours;
extern int TypeModeleEnCours;

// The filters of one record kind, installed by the code that knows the
// kind's rules; while one is not installed its fields print their own text.
using TFieldFilter = bool (*)(TProjectDocument* doc, TJvKprFerDataset& table, platform::TField& field,
                              TJvKprFerDataset* table2, QString& value, bool exportation);
struct TFieldFilters {
    TFieldFilter Tableau = nullptr;      // TAB, TABA
    TFieldFilter Canalisation = nullptr; // KAN, KANA
    TFieldFilter ReseauHT = nullptr;     // SHT
    TFieldFilter Source = nullptr;       // GEN
    TFieldFilter Circuit = nullptr;      // CI
    TFieldFilter Conformite = nullptr;   // CONF
    TFieldFilter Selectivite = nullptr;  // SEL
    TFieldFilter ArcFlash = nullptr;     // AFS
    TFieldFilter PertesJoule = nullptr;  // PJ
};
TFieldFilters& FieldFilters();

// The entry point: true when Value is the field's text (empty: blank).
bool Filtrage(TProjectDocument* doc, TJvKprFerDataset& table, platform::TField* field, TJvKprFerDataset* table2,
              QString& value, bool exportation);
// Fills the Value of every field of a list on row numRec of its dataset;
// the number of fields whose text no filter formed. A failing field prints " ".
int Filtrages(TProjectDocument* doc, std::vector<TChampsDef>& fields, int numRec);

// The rules of this unit, callable alone.
bool FiltreChpEtude(TJvKprFerDataset& table, platform::TField& field, QString& value);
bool FiltreChpParam(TProjectDocument* doc, TJvKprFerDataset& table, platform::TField& field, QString& value);
// The distribution blanking rule: true when the field prints blank.
bool DistributionBlank(TJvKprFerDataset& table, platform::TField& field, bool exportation);

} // namespace fer

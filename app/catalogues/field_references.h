#pragma once
// The field references of template texts ("@CI 12", "@@TAB 4", "@GENN 3"):
// each reference of a text expanded into its dataset, companion dataset and
// field number; the data module's datasets found by their signature; the
// EN 61082 prefixes of marks; and the project's revision indices loaded into
// their dataset.
#include "catalogues/field_numbers.h"
#include "records/rec_indice.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace platform {
class TField;
}

namespace fer {

class TJvKprFerDataset;
class TProjectDocument;

enum TEntitie { teValue, teName };

// One field of a template text.
struct TChampsDef {
    QString Texte;           // the reference as written
    QString Signature;       // the signature as written
    TEntitie Entitie = teValue;
    TJvKprFerDataset* Table = nullptr;
    TJvKprFerDataset* Table2 = nullptr;
    int ChpNum = 0;
    platform::TField* Field = nullptr;
    bool ZeroBased = false;
    QString Value;
    QString PickList;
    QString SPickList;
};

// The first dataset of the data module whose signature is `signature` (letter case ignored); none.
TJvKprFerDataset* GetTableFromSignature(const QString& signature);
// The signature under which field lists are kept: "TABA" as "TAB", "KANA" as "KAN".
QString FormatSignatureTable(const TJvKprFerDataset& table);
// One reference: false when it is none or names no dataset or field number.
bool ExpandChamp(const QString& reference, TChampsDef& out);
// Every reference of a text, in order; false when none was accepted.
bool ExpandChamps(const QString& text, std::vector<TChampsDef>& list);
// The companion dataset of a signature as written: the compliance part for
// "CI", the circuits for "CONF"; none otherwise.
TJvKprFerDataset* CompanionTable(const QString& signature);
// A mark with its EN 61082 aspect prefix ("=" function, "-" product) when the
// project asks for them.
QString GereEN61082(const TProjectDocument* doc, const QString& value, const QString& fieldName,
                    const QString& tableName);
// The project's revision indices in the index dataset (FerIndices), in order.
void ChargeTableIndices(const std::vector<TRecIndice>& indices);

} // namespace fer

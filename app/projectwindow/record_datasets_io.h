#pragma once
// The record datasets of the import/export models and document tables: the
// dataset of a record kind, a dataset filled with the project's records of one
// kind, and the default field list of a new import/export model.
#include "controls/record_dataset.h"
#include "records/tt_rec.h"
#include "platform/rtl/rtl_errors.h"
#include "platform/sql/sql_connection.h"

#include <QString>
#include <QStringList>

namespace fer {

class TMDIChild;

// A failure while a dataset is filled; the message is that of the failing step.
class EImpExpException : public platform::ERtlError {
public:
    using platform::ERtlError::ERtlError;
};

// The first dataset of the central data module whose signature is Signature
// (letter case ignored); IsListKind tells whether its kind is held in the
// project's record lists. None (IsListKind unchanged) when no dataset has it.
TJvKprFerDataset* FindRecordDataset(bool& isListKind, const QString& signature);
bool IsRecordListKind(const TJvKprFerDataset& dataset);
// The index of the field named Name (letter case ignored), -1 when none.
int IndexOfDatasetField(const TJvKprFerDataset& dataset, const QString& name);
QString DatasetFieldName(const TJvKprFerDataset& dataset, int index);

// Writes the default field list of model ModelID for record kind Kind into
// ElemImportExport (ID, GlobalFieldName, Position, TableName) with ExecSQLList;
// the values are bound. False when the kind has no identification fields.
bool InsertDefaultModelElements(platform::SqlConnection* connection, TJvKprFerDataset& dataset, int modelId,
                                const QString& kind, bool showErrors);

// Empties Dataset (and Second) and fills them with the project's records of
// Kind: 0 information, 1 supplies, 2 boards, 3 busbar trunkings, 4 circuits
// (their compliance part into Second), 5 cable routes, 6 calculation options,
// 7 UPS, 8 Joule-loss studies of the circuits, 9 receiver lines. With marks,
// only the distributions named and the circuits fed by them in the normal
// supply. Any failure raises EImpExpException.
void FillRecordDataset(TMDIChild& document, TJvKprFerDataset& dataset, TJvKprFerDataset* second,
                       const QStringList* marks, int kind, bool withAssociated, bool noRecalc);

// Refreshes the upstream data of a board, transformer or busbar trunking
// before it is shown; other records are left unchanged.
void CalcTabKanRec(TMDIChild& document, TTRec& rec);

} // namespace fer

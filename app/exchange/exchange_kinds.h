#pragma once
// The record kinds an import/export model exchanges, by their fixed index:
// 0 ETD general information, 1 GEN supplies, 2 TAB boards and LV/LV
// transformers, 3 KAN busbar trunking, 4 CI circuits (with their compliance
// record CONF), 5 CHE cable routes, 6 PAR calculation options, 7 ASI UPS
// units, and the export-only 8 PJ Joule losses and 9 NR receivers. The code
// is the signature of the kind's record dataset and the TableName of a
// model's field rows.
#include <QString>
#include <QStringList>

namespace fer {

class TJvKprFerDataset;

constexpr int kExchangeKindCount = 10;
// "ETD" ... "NR"; empty outside 0..9.
QString ExchangeKindCode(int kind);
// Whether an import writes the records of a kind (PJ and NR are exported only).
bool ExchangeKindImported(int kind);
// The index of a code (letter case ignored), -1 when none.
int ExchangeKindOf(const QString& code);
// The model's columns that tick a kind and name its file: "Info"/"NameInfo" ... "Recepteur"/"NameRecepteur".
QString ExchangeKindFlagColumn(int kind);
QString ExchangeKindNameColumn(int kind);
// The default fields a model gets when a kind is ticked, in order (none for ETD, PAR, PJ and NR).
QStringList ExchangeKindDefaultFields(const QString& code);

// The central data module's record dataset of a kind, none when it has none.
TJvKprFerDataset* ExchangeKindDataset(const QString& code);
// The field of the kind's dataset (for CI, or else of the CONF dataset) named
// `name` whatever its case, spelled as the dataset spells it; empty when none.
QString ExchangeKindFieldName(const QString& code, const QString& name);

} // namespace fer

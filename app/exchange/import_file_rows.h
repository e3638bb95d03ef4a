#pragma once
// The rows of a kind's file as the import by model reads them, before any is
// matched: the rows to read (up to an empty row found by halving), the
// associated circuits moved after the others or left out, a row's cell by
// the model's field; and a fresh dataset of a kind's records.
#include "exchange/exchange_files.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace fer {

class TJvKprFerDataset;

// The number of rows to read: found by halving between the first and the
// last row, an empty probed row closing the range; 0 for no filled row.
int TrimEmptyGridRows(const TExchangeRows& rows);
// The circuit rows of associated circuits (an empty "Style" or a
// "TypRecepteur" of 11) moved after the others, each group in its order;
// nothing without both columns among `fields` (the model's, by position).
// `lines`, when given, holds each row's line in the file and moves with it.
void MoveAssociatedCircuitRows(TExchangeRows& rows, const QStringList& fields, std::vector<int>* lines = nullptr);
// Removes the associated-circuit rows a model without associated circuits
// must not import: an empty "Style" with a "TypRecepteur" of 11, or of 0 when
// circuits are matched by identifier and `associatedGuid` knows the row's
// "GUID". The number of rows removed (`lines`, when given, loses theirs).
int DropAssociatedCircuitRows(TExchangeRows& rows, const QStringList& fields, bool byGuid,
                              const std::function<bool(const QString&)>& associatedGuid,
                              std::vector<int>* lines = nullptr);
// The cell of the model's field `name` (letter case ignored) in a file row,
// without the spaces around it; empty when the model has no such field.
QString ImportRowCell(const QStringList& row, const QStringList& fields, const QString& name);
// A fresh dataset of a kind's records (with the display formats of the program's).
std::unique_ptr<TJvKprFerDataset> NewKindDataset(const QString& code);
// "informations", "sources", "tableaux", ... by kind index; empty otherwise.
QString KindDisplayName(int kind);

} // namespace fer

#pragma once
// The consistency check of an import by model, run over the merged records
// of every imported kind before anything is written: each row's upstream
// and downstream references are looked for among the imported rows and in
// the project, and the row's marking entry gets its result code (0 accepted,
// 1 no upstream given, 2 upstream or downstream not found, 4 receiver type
// not defined) with its detail, and is written back only when accepted.
#include "exchange/import_marks.h"

#include <QString>
#include <array>
#include <functional>

namespace fer {

class TJvKprFerDataset;

struct TImportCheckData {
    // By kind index 0..7: the merged dataset (none when the kind was not
    // imported), its companion compliance dataset (circuits), and whether the
    // kind was matched by identifier.
    std::array<TJvKprFerDataset*, 8> Datasets{};
    TJvKprFerDataset* CircuitsConf = nullptr;
    std::array<bool, 8> ByGuid{};
    // The project's supplies.
    QString NormalSupply;
    QString BackupSupply;
    bool BackupExists = false;
    // The project's circuits, boards, busbar trunking by reference.
    std::function<bool(const QString&)> ProjectCircuit;
    std::function<bool(const QString&)> ProjectBoard;
    std::function<bool(const QString&)> ProjectBusbar;
    // The distribution fed by a circuit or supply reference (empty when none).
    std::function<QString(const QString&)> FedBy;
};

// The key of the merged row `row1` (1-based) of `kind` by which its marking
// entry is found: its identifier when matched by one and not empty, else its
// reference key ("TabAmont;RepCir" for circuits, "Tenant;Aboutissant" for
// routes; empty for the information and the options).
QString CheckRowKey(const TImportCheckData& data, int kind, int row1);

// Checks every row of every kind present and records the results in `marks`;
// the number of accepted rows.
int CheckImportedData(const TImportCheckData& data, TMarkList& marks);

} // namespace fer

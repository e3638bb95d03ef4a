#pragma once
// What an edited row of the search results changes in the project: a circuit
// row its revision index, designation and harmonic kind; a distribution row
// its designation and plan number. Each save is one undo step.
#include <QString>
#include <functional>

namespace fer {

class TMDIChild;

// The editable cells of a row of the circuit results.
struct TFoundCircuitRow {
    QString Repere;
    QString Indice;      // a revision index of the project, or empty
    QString Designation;
    int Harmonique = 0;  // harmonic kind code (three-phase circuits with neutral)
};

enum class TFoundRowSave {
    Removed,   // the circuit is gone: the row is to be removed
    Locked,    // a locked circuit keeps its values
    Unchanged, // nothing differed
    Saved,
};

// Asked for an index the project does not have: true when it was created.
using TCreateIndex = std::function<bool(const QString& index)>;

// Saves a circuit row. An index the project does not have is created only
// when `createIndex` says so; otherwise `row.Indice` gets the circuit's own
// index back (the cell shows it again).
TFoundRowSave SaveFoundCircuitRow(TMDIChild& doc, TFoundCircuitRow& row, const TCreateIndex& createIndex);

// Saves a distribution row (a board, else a busbar trunking): the designation
// when it differs other than by letter case (50 characters), the plan number
// when it differs at all (20). True when the distribution was found, locked or not.
bool SaveFoundDistributionRow(TMDIChild& doc, const QString& repere, const QString& designation,
                              const QString& plan);

} // namespace fer

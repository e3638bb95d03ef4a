#pragma once
// What the results window's rows need of the project around a circuit.
#include "projectwindow/result_rows.h"

namespace fer {

class TMDIChild;

TResultContext ResultContextOf(TMDIChild& doc, const TRecCir& rec);

// The rows of the distribution a feeder feeds (board, transformer, busbar
// trunking), from the distribution record the project holds upstream.
std::vector<TResultRow> DistributionResultRows(TMDIChild& doc, const TRecCir& feeder, TResultats kind,
                                               const TResultContext& ctx);

// The pick list of a calculation field in the program's language (none without the program's database).
QStringList CalculationPickList(const QString& table, const QString& field);

} // namespace fer

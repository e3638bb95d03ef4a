#pragma once
// What the results window's rows need of the project around a circuit.
#include "projectwindow/result_rows.h"

namespace fer {

class TMDIChild;

TResultContext ResultContextOf(TMDIChild& doc, const TRecCir& rec);

} // namespace fer

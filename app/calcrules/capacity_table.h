#pragma once
// The admissible currents of the standards that publish them as a table
// (NormesTable of the program's database of real sections and admissible
// currents): the current of a section, the two rows around a current and the
// section interpolated between them. Every value goes into the queries as a
// bound value.
#include "records/shared_enums.h"

#include <QString>
#include <functional>

namespace platform {
class SqlConnection;
}

namespace fer {

// The connection holding NormesTable: the installed one (tests), else the
// central data module's database of real sections and admissible currents.
// None: no row is ever found.
std::function<platform::SqlConnection*()>& CapacityTableConnection();

// The standards whose admissible currents come from NormesTable.
bool IsNormeTableIz(int codeNorme);

// The admissible current of section `s` (mm²), 0 without a row.
double LitCourantAdmissibleTable(int codeNorme, int numeroPse, int metal, double s);

struct TEncadrementIz {
    int status = 1; // 0 below the first row, 1 inside, 2 above the last row
    double izInf = 0, sInf = 0, izSup = 0, sSup = 0;
};
// The rows of NormesTable around the current `iz` (A).
TEncadrementIz EncadreCourantTable(int codeNorme, int numeroPse, int metal, double iz);

struct TInterpolationIz {
    float section = 0; // 0 when it cannot be computed
    int status = 1;
    double izInf = 0, sInf = 0, izSup = 0;
};
// The section interpolated (or extrapolated beyond the rows) for the current
// `iz`, with the single-core adjustment of methods 31, 32, 34, 35.
TInterpolationIz InterpoleSectionTable(const QString& pose, int tempMax, TContenu contenu, TModePol cabMode, double iz,
                                       int metal, int numeroPse, int codeNorme);

} // namespace fer

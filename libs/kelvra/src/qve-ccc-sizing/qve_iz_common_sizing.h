// The sizing procedures that every admissible-current variant runs once it
// has chosen its table or its formula list.
#pragma once

#include "kelvra/qve_iz_sizing.h"

namespace qv::elec::detail {

// Table sizing over T (already multiplied by any method factor).
QVResult CommonTableSizing(const QVStandardForInstallDesign* standard, const QVCableIzData* table,
                           const QVIzSizingData& input, QVIzSizingResults& results);

// Formula sizing over a formula list (already multiplied by any method factor).
QVResult CommonFormulaSizing(const QVStandardForInstallDesign* standard, const QVIzFormulaData* list,
                             const QVIzSizingData& input, QVIzSizingResults& results);

// The Iz of a formula record at a section.
double FormulaIz(const QVIzFormulaData& record, double section);
// The first record of a list whose range holds the section, or null.
const QVIzFormulaData* FormulaRecordFor(const QVIzFormulaData* list, double section);

} // namespace qv::elec::detail

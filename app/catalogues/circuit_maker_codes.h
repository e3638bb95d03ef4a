#pragma once
// The costing tool's maker codes of a circuit's protection and control
// device, looked up again from its catalogue files.
#include <QString>

#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

// The codes of circuit `rec` for protection kind `kind` and its catalogue
// file `ficConst` (and companion `companion`); the auxiliaries are checked
// again when they changed. Nothing without the project's catalogues.
void MajCodesConstTKRCir(TProjectDocument& doc, TRecCir& rec, uint8_t kind, const QString& ficConst,
                         const QString* companion);

} // namespace fer

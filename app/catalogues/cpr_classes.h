#pragma once
// The reaction-to-fire classes of power cables (EN 13501-6, declared under
// EN 50575) by their code in the cable catalogues: 0 none, 1 Aca, 2 B1ca,
// 3 B2ca, 4 Cca, 5 Dca, 6 Eca, 7 Fca (best to worst).
#include <QString>
#include <QStringList>
#include <cstdint>

namespace fer {

// The labels in code order, the first (code 0) empty.
const QStringList& CprClassLabels();
// The label of a code; empty for 0 and for a code beyond the list.
QString CprClassLabel(uint8_t code);

} // namespace fer

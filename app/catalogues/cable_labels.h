#pragma once
// Cable family labels: a family name followed by its maximum conductor
// temperature in brackets ("PR (90°C)"), and the texts read out of them; the
// insulation temperature class of a circuit's cable.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace fer {

struct TRecCir;

// "name (t°C)".
QString FamilyLabel(const QString& name, int tempMax);
// The temperature written in a label, 0 when none ("PR (90°C)" 90, "PVC" 0).
uint8_t ExtractTempMax(const QString& label);
// The family name part of a label ("PR (90°C)" "PR"); the text itself without "°".
QString ExtractFamille(const QString& label);
// Position (1-based) used by GetIsolant: the last `caract` (trimmed) of `chaine`,
// one less when a blank precedes it; 0 for a text shorter than 4 or without "°".
int PosR(const QString& caract, const QString& chaine);
// The insulation name of a label ("PR (90°C)" and "PR(90°C)" give "PR").
QString GetIsolant(const QString& label);
// The label without its bracketed temperature ("PR (90°C)" "PR", "PVC" "PVC").
QString FamilleCableSansTemperature(const QString& label);
// The family of `families` that `famille` names, with or without its
// temperature ("XLPE-1KV" names "XLPE-1KV (90°C)"); empty when none.
QString FamilleDuCatalogue(const QStringList& families, const QString& famille);

// The insulation temperature class (70 or 90 °C) of a circuit's cable: from
// the circuit's k²S² when it has one (k read against the IEC 60364-4-43 k of
// its metal), else from the temperature of its family label, else
// `caFamille` when that is not 0. `codeNorme` is the standard code of the
// project's calculation (9 selects the copper threshold of 134).
int GetTempMaxIsol(const TRecCir& rec, uint8_t caFamille, int codeNorme);

} // namespace fer

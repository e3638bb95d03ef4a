#pragma once
// Field rules of the LV/LV transformer form that need no window: the types
// the upstream network allows, the couplings a primary allows, the
// characteristic rows by characterisation mode, the secondary voltage of a
// type-2 transformer and the power typed with its unit.
#include "records/shared_enums.h"

#include <QChar>
#include <QSet>
#include <QStringList>
#include <QString>
#include <cstdint>

namespace fer {

// The standards of group A (codes 1 to 80 and 200 to 220).
bool IsNormeGroupeA(int codeNorme);
bool IsNormeGroupeB(int codeNorme);

// Type 2 needs a TT or TN upstream board; it falls back to 1 otherwise.
uint8_t TypeTransfoPermis(uint8_t typeTransfo, uint8_t upstreamTabNeutre);

// The couplings a primary hides: a primary with neutral or PEN (contents 2,
// 4, 7) leaves only Yyn (2); any other hides Yyn.
QSet<int> CouplagesMasques(TContenu primary);
// The coupling row shows for a three-phase secondary (1 to 4, 7) of type 0.
bool CouplageVisible(TContenu contenuTab, uint8_t typeTransfo);
// The coupling kept: 1 when the row is hidden, unset (0, above 3), or Yyn
// without a neutral on the primary; 2 for a primary with neutral or PEN.
uint8_t CouplageRetenu(uint8_t couplage, TContenu primary, bool visible);

// The characteristic rows shown by characterisation mode.
struct TCaracRows {
    bool Ukr = true;
    bool Pkrt = false;
    bool RtXt = false;
};
TCaracRows CaracRowsVisibles(uint8_t caractSource, uint8_t typeTransfo, bool groupeA);

// The service voltage of a type-2 transformer: the upstream board's for a
// secondary of two, three or four conductors (phase kinds 1 to 3), else that
// voltage divided by √3 and truncated.
int16_t UsTabType2(int16_t upstreamUsTab, TPhase tabPhase);
// The highest no-load voltage accepted: UsTab × 1.15 to the nearest volt.
int16_t UVideTransfoMax(int16_t usTab);

// A power typed with its unit ("250 kVA"): cut after its last digit, point
// or comma (a text without any stays whole), points and commas read as the
// decimal separator.
QString ExtraitNombre(const QString& text, QChar decimalSeparator);

// The vital-supply standards (104, 107, 110, 119 to 121, 228 to 233).
bool IsNormeVitale(int codeNorme);
// The vital label of a distribution: the line of index `vitalTab` of
// `kinds` under a vital-supply standard when `vitalTab` is not 0; empty
// otherwise (and for an index past the list).
QString TexteVital(int codeNorme, int vitalTab, const QStringList& kinds);
// The vital label of a transformer: "Transformateur critique" (1) or "de
// sécurité" (2) under a vital-supply standard; empty otherwise.
QString TexteTransfoVital(int codeNorme, int vitalTab);

} // namespace fer

#pragma once
// The position of the overload protection chosen on the circuit sheet and
// the thermal relay's symbol it keeps in the circuit's symbol line: the
// circuit's own relay (position 1) has one relay symbol, any other position
// none. No widget.
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace fer {

class TCirFormModel;
class TSymboles;
struct TRecCir;

// The relay symbol of protection bases 6, 8, 9 and 15 follows the thermal
// position: added once in the first free place (a vertical line) for
// position 1, taken away for another. True when the symbol line changed.
bool MajSymboleRelaisTh(TRecCir& rec, const TSymboles& bib);

// The thermal position chosen; `bib` the project's symbol library. The
// drive's overload setting is dropped where the drive now protects, and the
// checks and the oversizing factor's minimum follow.
void SetPosThermique(TCirFormModel& model, uint8_t position, const TSymboles& bib);

// One position the thermal field offers: its code (1 to 5) and its text.
struct TPositionThermique {
    uint8_t Code = 0;
    QString Texte;
};

// The positions the circuit may use, in code order, each with its line of
// `libelles` (the field's pick list, coded from 1; the code itself without
// one). A position of 0, or one the circuit may not use, is replaced in the
// working copy by an allowed one first (the sheet is not marked modified).
QList<TPositionThermique> PositionsThermiquesOffertes(TCirFormModel& model, const QStringList& libelles);

// The field is read-only on a locked circuit or a project that may not be changed.
bool PosThermiqueLectureSeule(const TCirFormModel& model);

} // namespace fer

#pragma once
// The texts of a circuit's calculation error numbers, their report to the
// calculation log, and the checks of the settings of a sized circuit's
// protection against its current and its minimum short-circuit current.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

// The text of error number `n` as the results show it; empty for a number
// without text. Number 123 names the protection files of `rec` (no name
// without a circuit).
QString TexteErreurCircuit(const TProjectDocument& doc, int n, const TRecCir* rec = nullptr);
// What went wrong with a circuit, as the log holds it (its errors noted while
// it was sized); a failure whose only message was a warning (a criterion the
// sizing could not meet: C16, C46 ...) is told by the text of its error number.
QStringList RaisonsErreurCircuit(const TProjectDocument& doc, const TRecCir& rec);
// Reports error `n` of the circuit to the calculation log as an error with its
// help topic; nothing for a number without message.
void MessageErreurCalcul(TProjectDocument& doc, int n, const TRecCir& rec);
// The rating that corresponds to a conventional tripping current I2 (A).
float CalibreEquivalentI2(const TProjectDocument& doc, int protBase, double i2);
// Reports a minimum short-circuit current that the protection does not detect
// (state 8 for the circuit's own protection, 4 for an upstream one).
void VerifIccMinDetecte(TProjectDocument& doc, TRecCir& rec);
// The longest length for which the circuit, with its cable and protection
// forced, stays protected (voltage drop, persons, short circuit): the text
// "<length> m (<criterion code>)" in CtrlX2.LMaxProtegee, empty when the
// circuit stays protected up to the longest length accepted. The rest of the
// circuit and the project's state come back as they were, on every exit.
void CalculLMaxProtegee(TProjectDocument& doc, TRecCir& rec);
// The overload settings and the neutral of a sized circuit: state 4 when the
// neutral is too thin for its protection's conventional current, 8 when the
// overload setting exceeds what the conductors carry or the neutral breaking
// block is too small for the neutral's current.
void VerifReglageSurcharge(TProjectDocument& doc, TRecCir& rec);
// The state of a circuit with a forced protection: unchanged, or 8 when its
// settings do not cover the design current.
// The distance from the busbar trunking's origin (m) at which the busbar the
// circuit hangs on is tapped: that of the busbar item of the upstream board
// nearest the trunking; `defaut` when the circuit hangs on no busbar item.
int16_t DistOrigineDernierCirJdb(TProjectDocument& doc, const TRecCir& rec, int16_t defaut);
uint8_t VerifReglageProtForcee(const TProjectDocument& doc, int protBase, uint8_t etat, int posThermique, double kSurC,
                               double ib, double insur, double incc, double calibre, double calibreDeclasse,
                               int modeChoix);

} // namespace fer

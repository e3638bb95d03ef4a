#pragma once
// Whether a circuit may take another receiver kind, and the replacement of a
// circuit by one of another style as one undoable step.
#include "helpers/fer_exceptions.h"

#include <QString>
#include <bitset>
#include <cstdint>

namespace fer {

class TCirArray;
class TProjectDocument;
struct TRecCir;

// A refused change of receiver kind.
class ERepriseStyle : public EFerError {
public:
    using EFerError::EFerError;
};

// The message of a refusal code, empty for a code that raises nothing.
QString ErreurChgText(uint8_t code);
// Raises ERepriseStyle with the message of `code` (nothing for another code).
void TraiteErreurChg(uint8_t code);

// Whether circuit `oldRec` may take receiver kind `newRecept`; a refusal code in `erreur`.
bool ChgtReceptPossible(TProjectDocument& doc, uint8_t newRecept, uint8_t modeCircuit, const TRecCir& oldRec,
                        uint8_t& erreur);
bool CanChgtStyleBase(TProjectDocument& doc, const TRecCir& rec);
bool CanChgtStyleAss(TProjectDocument& doc, const TRecCir& rec);

// Replaces the circuit at `kPos` of `records` by one of style `style` (its
// values of `setB` taken from the style), at its place and on its busbar, in
// the step "Saisie circuit <mark>" (closed here when bStyle, else by the
// caller). True when replaced or when it already had that style; a refusal is
// shown and the circuit stays as it was.
bool ChangeStyleCir(TProjectDocument& doc, TCirArray& records, int& kPos, const std::bitset<256>& setB,
                    const QString& style, bool bNew, bool bStyle);

} // namespace fer

#pragma once
// The numbers of a circuit checked before and after its sizing. Before: the
// entered values the sizing reads as numbers, against their ranges (a
// negative length, a cos φ outside (0, 1], a factor or a power negative or not
// a number); such a circuit is not sized. After: no result field of the record
// may hold a value that is not a finite number.
#include <QString>
#include <QStringList>
#include <optional>

namespace fer {

struct TRecCir;

struct TInputFault {
    QString field;    // the record's name of the field ("Longueur", "CosPhi" ...)
    double value = 0; // the value found
    QString expected; // the range it must lie in ("≥ 0", "dans ]0 ; 1]")
};

// The first entered value outside its range, in the record's order; none when
// every one lies in its range. `directCurrent`: a direct-current supply (no cos φ).
std::optional<TInputFault> CircuitInputFault(const TRecCir& rec, bool directCurrent);
// "Valeur impossible : Longueur = -32768 (attendu : ≥ 0), circuit non calculé"
QString InputFaultText(const TInputFault& fault);

// The result fields (every number of the record past its entered data) that
// are not finite numbers: set to 0, their names returned in the record's order.
QStringList ClearNonFiniteResults(TRecCir& rec);

} // namespace fer

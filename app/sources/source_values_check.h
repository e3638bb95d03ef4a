#pragma once
// The numbers of a supply checked before its calculation, as a circuit's are:
// its nature and earthing system within their lists, its voltage that of a
// low-voltage network, its percentages (drop at the origin, short-circuit
// voltage) within 0 to 100, the powers, voltages, sections and factors not
// negative, the short-circuit powers of the upstream network and every other
// entered number finite. A supply with an impossible value is not calculated,
// and nothing under it is.
#include <QString>
#include <optional>

namespace fer {

struct TRecSource;

struct TSourceInputFault {
    QString field;    // the record's name of the field ("PccHTMin", "NatSource" ...)
    double value = 0; // the value found
    QString expected; // the range it must lie in
};

// The first entered value outside its range, in the record's order; none when
// every one lies in its range.
std::optional<TSourceInputFault> SourceInputFault(const TRecSource& rec);
// "Valeur impossible de la source TRANSFO : PccHTMin = NaN (attendu : ≥ 0),
// la source et ce qu'elle alimente ne sont pas calculés"
QString SourceInputFaultText(const QString& supply, const TSourceInputFault& fault);

} // namespace fer

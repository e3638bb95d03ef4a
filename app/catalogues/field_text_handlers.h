#pragma once
// The text handlers of record dataset fields whose stored value does not
// print as it is: energies by magnitude, residual currents and breaking
// capacities shown only where they apply, article lists, folio dates.
#include <QByteArray>
#include <QString>

namespace fer {

// "###.### A²s" up to three integer digits, then a mantissa of one to three
// digits with an exponent; nothing for a value that is not positive or has
// more than fifteen integer digits.
QString EnergyFormat(double value);
QString EnergyText(double value);
// Ten 32-bit article numbers as decimals separated by ";".
QString ArticleListText(const QByteArray& bytes);

// Binds the handlers to the data module's datasets (once; nothing without them).
void InstallFieldTextHandlers();

} // namespace fer

#pragma once
// The text handlers of record dataset fields whose stored value does not
// print as it is: energies by magnitude, short-circuit and residual currents
// and breaking capacities shown only where they apply, coded values of the
// project's kind of supply, selectivities and prices in the printing
// language and currency, article lists, folio dates.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fer {

// "###.### A²s" up to three integer digits, then a mantissa of one to three
// digits with an exponent; nothing for a value that is not positive or has
// more than fifteen integer digits.
QString EnergyFormat(double value);
QString EnergyText(double value);
// Ten 32-bit article numbers as decimals separated by ";".
QString ArticleListText(const QByteArray& bytes);

// The short-circuit currents a circuit shows by its contents (CabContenu):
// none that its conductors cannot carry, none not positive; a DC supply
// (nature 8) shows its minimum and earth-fault currents whatever they are.
enum class TShortCircuitField { Icc3, Icc2Min, Icc1, Id, Icc1Max };
QString ShortCircuitText(TShortCircuitField which, double value, int contents, int nature, bool earthNetwork,
                         const QString& formattedValue);

// A stored selectivity in the printing language: a leading digit d becomes
// entry d of the list; otherwise, in another language than the program's,
// the first of the program's words found is replaced by its entry.
QString DecodeSelectiviteWith(const QString& stored, const QStringList& list, bool otherLanguage);
void DecodeSelectivite(const QString& text, QString& result);

// Binds the handlers to the data module's datasets (once; nothing without them).
void InstallFieldTextHandlers();

} // namespace fer

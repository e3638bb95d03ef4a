#pragma once
// The display text of a stored selectivity text: a leading digit d becomes
// entry d of the words (0 none, 1 total, 2 functional, 3 by curves) followed
// by the rest of the text. The results window and the choice lists show it.
#include <QString>
#include <QStringList>

namespace fer {

QString DecodeSelectivite(const QString& text, const QStringList& words);

// A selectivity limit current (`LimSelect`, in amperes) as every window and
// page shows it: whole amperes with the unit ("315 A"); empty when there is
// no limit (0 or below).
QString TexteLimiteSelectivite(double amperes);

// The selectivity of a circuit against its upstream device, read from its
// stored results: the one verdict and the one limit that the sheet's results,
// its curves, the curves window and the curves folio state.
struct TVerdictSelectivite {
    enum TNature { NonEvaluee, Totale, Partielle, Nulle };
    TNature Nature = NonEvaluee;
    // The current (A) up to which the circuit's device alone trips; 0 none.
    double Limite = 0;
    // In words: "Sélectivité totale", "Sélectivité partielle (limite de
    // sélectivité: 315 A)" (the limit as TexteLimiteSelectivite gives it),
    // "Aucune sélectivité (les deux protections amont et aval déclenchent)";
    // empty when not evaluated.
    QString Texte() const;
};

// From the stored selectivity text and limit (A): "1" total; "I<…kA" partial
// up to the limit; "2" partial up to a limit it keeps (selective on the line
// beyond a length), else total; "0" none, unless it keeps a limit: the curves
// part beyond it (a thermal limit kept beside a failed short-circuit test),
// so that the circuit is selective up to that current only; "3" or empty: not
// evaluated. A limit text without its stored current takes the kA it writes.
TVerdictSelectivite VerdictSelectivite(const QString& selectivite, double limSelect);

// VerdictSelectivite(…).Texte().
QString TexteVerdictSelectivite(const QString& selectivite, double limSelect);

} // namespace fer

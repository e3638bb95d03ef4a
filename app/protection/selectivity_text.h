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

// The short-circuit selectivity of a circuit in words, as its charts state
// it, from its stored selectivity text and limit (A): "Sélectivité totale",
// "Sélectivité partielle (limite de sélectivité: 315 A)" (the limit as
// TexteLimiteSelectivite gives it), "Aucune sélectivité (les deux
// protections amont et aval déclenchent)"; empty when not evaluated.
QString TexteVerdictSelectivite(const QString& selectivite, double limSelect);

} // namespace fer

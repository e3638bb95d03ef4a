/*
 * Turns stored selectivity results into the French wording shown to the user. VerdictSelectivite
 * reads the stored text and limit into a verdict, Texte words that verdict with
 * TexteLimiteSelectivite for the current, and TexteVerdictSelectivite chains the two.
 * DecodeSelectivite stands apart and only swaps a leading digit for a word. None of them keeps
 * state.
 */
#include "protection/selectivity_text.h"

#include "platform/rtl/float_text.h"

namespace fer {

QString DecodeSelectivite(const QString& text, const QStringList& words)
{
    if (text.isEmpty() || !text[0].isDigit())
        return text;
    const int d = text[0].digitValue();
    if (d >= words.size())
        return text;
    // With four words, "2 (30 m)" gives words[2] followed by " (30 m)"; "I<2kA" has no leading
    // digit and was returned unchanged above.
    return words[d] + text.mid(1);
}

QString TexteLimiteSelectivite(double amperes)
{
    // Written as a negation so that a NaN also gives the empty text.
    if (!(amperes > 0))
        return QString();
    return platform::FormatFloat(QStringLiteral("0 A"), amperes);
}

QString TVerdictSelectivite::Texte() const
{
    switch (Nature) {
    case Totale:
        return QStringLiteral("Sélectivité totale");
    case Partielle:
        return QStringLiteral("Sélectivité partielle (limite de sélectivité: %1)").arg(TexteLimiteSelectivite(Limite));
    case Nulle:
        return QStringLiteral("Aucune sélectivité (les deux protections amont et aval déclenchent)");
    case NonEvaluee:
        break;
    }
    return QString();
}

TVerdictSelectivite VerdictSelectivite(const QString& selectivite, double limSelect)
{
    TVerdictSelectivite v;
    const QString t = selectivite.trimmed();
    double limite = limSelect > 0 ? limSelect : 0;
    if (!(limite > 0) && t.startsWith(QLatin1String("I<"))) {
        // A limit text without its stored current: the kA it writes.
        const qsizetype ka = t.indexOf(QLatin1String("kA"));
        bool ok = false;
        // For "I<1.5kA", ka is 5, so three characters from position 2 give 1.5 and the limit 1500
        // A. Without "kA" the length -1 takes the rest of the text.
        const double kiloAmperes = t.mid(2, ka < 0 ? -1 : ka - 2).toDouble(&ok);
        limite = ok && kiloAmperes > 0 ? kiloAmperes * 1000 : 0;
    }
    // Set before the early return, so an unevaluated verdict still carries its limit.
    v.Limite = limite;
    if (t.isEmpty() || t.startsWith(QLatin1Char('3')))
        return v;
    if (t.startsWith(QLatin1Char('0')))
        v.Nature = limite > 0 ? TVerdictSelectivite::Partielle : TVerdictSelectivite::Nulle;
    else if (t.startsWith(QLatin1String("I<")))
        v.Nature = limite > 0 ? TVerdictSelectivite::Partielle : TVerdictSelectivite::NonEvaluee;
    else if (t.startsWith(QLatin1Char('2')))
        v.Nature = limite > 0 ? TVerdictSelectivite::Partielle : TVerdictSelectivite::Totale;
    else if (t.startsWith(QLatin1Char('1')))
        v.Nature = TVerdictSelectivite::Totale;
    return v;
}

QString TexteVerdictSelectivite(const QString& selectivite, double limSelect)
{
    return VerdictSelectivite(selectivite, limSelect).Texte();
}

} // namespace fer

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
    return words[d] + text.mid(1);
}

QString TexteLimiteSelectivite(double amperes)
{
    if (!(amperes > 0))
        return QString();
    return platform::FormatFloat(QStringLiteral("0 A"), amperes);
}

QString TexteVerdictSelectivite(const QString& selectivite, double limSelect)
{
    const QString t = selectivite.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char('3')))
        return QString();
    if (t.startsWith(QLatin1Char('0')))
        return QStringLiteral("Aucune sélectivité (les deux protections amont et aval déclenchent)");
    double limite = limSelect;
    if (!(limite > 0) && t.startsWith(QLatin1String("I<"))) {
        // A limit text without its stored current: the kA it writes.
        const qsizetype ka = t.indexOf(QLatin1String("kA"));
        bool ok = false;
        const double v = t.mid(2, ka < 0 ? -1 : ka - 2).toDouble(&ok);
        limite = ok ? v * 1000 : 0;
    }
    const bool partielle = t.startsWith(QLatin1String("I<")) || (t.startsWith(QLatin1Char('2')) && limite > 0);
    if (partielle && limite > 0)
        return QStringLiteral("Sélectivité partielle (limite de sélectivité: %1)").arg(TexteLimiteSelectivite(limite));
    if (t.startsWith(QLatin1Char('1')) || t.startsWith(QLatin1Char('2')))
        return QStringLiteral("Sélectivité totale");
    return QString();
}

} // namespace fer

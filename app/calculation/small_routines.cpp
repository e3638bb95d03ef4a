#include "calculation/small_routines.h"

namespace fer {

float MinPositif3(float a, float b, float c)
{
    float r;
    if (a == 0 && b > 0)
        r = b;
    else if (b == 0 && a > 0)
        r = a;
    else
        r = a < b ? a : b;
    return (r > 0 && c > 0 && c <= r) ? c : r;
}

QString CodeCritere(int n, const QStringList& names)
{
    if (n <= 0 || n > names.size())
        return QString();
    return QStringLiteral("#%1").arg(n);
}

QString CritereTexteToCode(const QString& text, const QStringList& names)
{
    QString result = text;
    for (int n = 1; n <= 6 && n <= names.size(); ++n) {
        const QString& name = names[n - 1];
        if (name.isEmpty())
            continue;
        const qsizetype p = result.indexOf(name);
        if (p < 0 || (p > 0 && result[p - 1] != QLatin1Char('(') && result[p - 1] != QLatin1Char('-')))
            continue;
        const qsizetype first = result.indexOf(name, 0, Qt::CaseInsensitive);
        result.replace(first, name.size(), CodeCritere(n, names));
    }
    return result;
}

std::function<QStringList()>& SizingCriteriaNames()
{
    static std::function<QStringList()> names;
    return names;
}

} // namespace fer

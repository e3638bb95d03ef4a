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

} // namespace fer

#include "protection/selectivity_text.h"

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

} // namespace fer

/*
 * Converts between field numbers and dataset fields, and splits a textual field code into
 * signature, number and flags. Both conversions shift by the three header fields when IsTRecInclu
 * finds them, so they stay inverse to each other.
 */
#include "catalogues/field_numbers.h"

#include "platform/dataset/dataset.h"
#include "platform/dataset/field.h"

namespace fer {

namespace {
constexpr int kHeaderFields = 3;
}

bool IsTRecInclu(const platform::TDataSet& dataset)
{
    return dataset.FieldCount() >= kHeaderFields &&
           dataset.Field(0).FieldName.compare(QLatin1String("Signature"), Qt::CaseInsensitive) == 0;
}

platform::TField* ChpNumToField(int number, const platform::TDataSet& dataset)
{
    const int index = number - 1 + (IsTRecInclu(dataset) ? kHeaderFields : 0);
    // The number is tested as well as the index: with a header, number 0 would give index 2, a
    // header field. Number 1 gives index 3 there, and index 0 without a header.
    if (number < 1 || index >= dataset.FieldCount())
        return nullptr;
    return &dataset.Field(index);
}

int FieldNameToChpNum(const QString& fieldName, const platform::TDataSet& dataset)
{
    const int shift = IsTRecInclu(dataset) ? kHeaderFields : 0;
    for (int i = shift; i < dataset.FieldCount(); ++i)
        if (dataset.Field(i).FieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i - shift + 1;
    return 0;
}

} // namespace fer

namespace fer {

TFieldCode ExpandChamp(const QString& token)
{
    TFieldCode out;
    QString t = token;
    // Each cut works on what the previous one left, so the earliest separator wins whatever the
    // order here. One at position 0 does not cut.
    for (const QChar c : {u'|', u'*', u'/', u'+', u'-', u':'}) {
        const qsizetype at = t.indexOf(c);
        if (at > 0)
            t = t.left(at);
    }
    out.linked = t.contains(u'!');
    int i = 0;
    if (t.startsWith(QLatin1String("@@"))) {
        out.label = true;
        i = 2;
    } else if (t.startsWith(u'@')) {
        i = 1;
    }
    // For "@CI 12", i is 1 and last ends on the "I" at 2: the signature is "CI" and the rest " 12"
    // reads as 12.
    int last = -1;
    for (int k = i; k < t.size(); ++k)
        if (t.at(k).unicode() > u'@')
            last = k;
    out.signature = last >= i ? t.mid(i, last - i + 1).toUpper() : QString();
    QString rest = t.mid(last >= i ? last + 1 : i);
    rest.remove(u'!');
    bool ok = false;
    out.number = rest.trimmed().toInt(&ok);
    if (!ok)
        out.number = 0;
    if (out.signature == QLatin1String("GENN") || out.signature == QLatin1String("GENS"))
        out.signature = QStringLiteral("GEN");
    else if (out.signature == QLatin1String("SHTN") || out.signature == QLatin1String("SHTS"))
        out.signature = QStringLiteral("SHT");
    else if (out.signature == QLatin1String("CO"))
        out.signature = QStringLiteral("CONF");
    if (out.signature == QLatin1String("DIC"))
        out.label = true;
    return out;
}

} // namespace fer

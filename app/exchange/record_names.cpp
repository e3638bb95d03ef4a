#include "exchange/record_names.h"

namespace fer {

QString RecordNameKey(const QString& name) { return name.trimmed().toCaseFolded(); }

bool SameRecordName(const QString& a, const QString& b) { return RecordNameKey(a) == RecordNameKey(b); }

QString RecordNameLookup(const QString& typed) { return typed.trimmed(); }

QString RecordNamed(const QStringList& names, const QString& typed)
{
    const QString key = RecordNameKey(typed);
    if (key.isEmpty())
        return QString();
    for (const QString& n : names)
        if (RecordNameKey(n) == key)
            return n;
    return QString();
}

} // namespace fer

#include "exchange/record_names.h"

#include <QChar>

#include <bitset>
#include <memory>

namespace fer {

namespace {

// The code units whose full upper case is not their one-unit simple upper
// case ("ß" gives "SS"), and the surrogates: such a name is upper-cased whole.
bool upperCasedWhole(char16_t u)
{
    static const std::unique_ptr<const std::bitset<0x10000>> whole = [] {
        auto set = std::make_unique<std::bitset<0x10000>>();
        for (char32_t c = 0x80; c < 0x10000; ++c) {
            const QChar ch(char16_t(c), 0);
            if (ch.isSurrogate()) {
                set->set(c);
                continue;
            }
            const QString upper = QString(ch).toUpper();
            if (upper.size() != 1 || upper[0].unicode() != QChar::toUpper(char16_t(c)))
                set->set(c);
        }
        return set;
    }();
    return u >= 0x80 && whole->test(u);
}

char16_t asciiUpper(char16_t u) { return u >= u'a' && u <= u'z' ? char16_t(u - (u'a' - u'A')) : u; }

} // namespace

QString RecordNameKey(QStringView name) { return name.trimmed().toString().toUpper(); }

bool SameRecordName(QStringView a, QStringView b)
{
    a = a.trimmed();
    b = b.trimmed();
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y)
            continue;
        if (x < 0x80 && y < 0x80) {
            if (asciiUpper(x) != asciiUpper(y))
                return false;
            continue;
        }
        if (upperCasedWhole(x) || upperCasedWhole(y))
            return a.toString().toUpper() == b.toString().toUpper();
        if (QChar::toUpper(x) != QChar::toUpper(y))
            return false;
    }
    // Letters matched one for one upper-case to texts of equal length: a
    // longer rest on one side is a different name.
    return a.size() == b.size();
}

QString RecordNameLookup(const QString& typed) { return typed.trimmed(); }

QString RecordNamed(const QStringList& names, QStringView typed)
{
    const QString key = RecordNameKey(typed);
    if (key.isEmpty())
        return QString();
    for (const QString& n : names)
        if (SameRecordName(n, key))
            return n;
    return QString();
}

int RemoveRecordNamed(QStringList& names, QStringView name)
{
    const QString key = RecordNameKey(name);
    if (key.isEmpty())
        return 0;
    return int(names.removeIf([&key](const QString& n) { return SameRecordName(n, key); }));
}

TRecordNames::TRecordNames(const QStringList& names)
{
    for (const QString& n : names) {
        QString key = RecordNameKey(n);
        if (key.isEmpty() || FKeys.contains(key))
            continue;
        FNames << n;
        FKeys << std::move(key);
    }
}

QString TRecordNames::named(QStringView name) const
{
    for (qsizetype i = 0; i < FKeys.size(); ++i)
        if (SameRecordName(name, FKeys[i]))
            return FNames[i];
    return QString();
}

} // namespace fer

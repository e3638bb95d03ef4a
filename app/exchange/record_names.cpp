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

QString RecordNameKey(QStringView name) { return HeldReference(name.trimmed()); }

QString RecordKeyOf(const QStringList& names)
{
    QStringList keys;
    keys.reserve(names.size());
    for (const QString& n : names)
        keys << RecordNameKey(n);
    return keys.join(QLatin1Char('\n'));
}

QString RecordKeyOfText(QStringView joined)
{
    return RecordKeyOf(joined.toString().split(QLatin1Char(';')));
}

QString RecordIdKey(QStringView id) { return id.trimmed().toString().toUpper(); }

bool SameRecordId(QStringView a, QStringView b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

bool SameRecordName(QStringView a, QStringView b)
{
    a = a.trimmed();
    b = b.trimmed();
    // Each name as far as its field holds it, when its upper case keeps its
    // length unit for unit.
    constexpr qsizetype held = qsizetype(kHeldReferenceLength);
    const qsizetype na = std::min(a.size(), held), nb = std::min(b.size(), held);
    const auto whole = [](QStringView s, qsizetype n) {
        for (qsizetype i = 0; i < n; ++i)
            if (s[i].unicode() == 0 || upperCasedWhole(s[i].unicode()))
                return true;
        return false;
    };
    // A letter whose upper case is longer (or a zero, which ends a field's
    // text) may bring what follows into the field or push it out: such a
    // name is upper-cased and cut whole.
    if (whole(a, na) || whole(b, nb))
        return HeldReference(a) == HeldReference(b);
    if (na != nb)
        return false;
    for (qsizetype i = 0; i < na; ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y)
            continue;
        if (x < 0x80 && y < 0x80) {
            if (asciiUpper(x) != asciiUpper(y))
                return false;
            continue;
        }
        if (QChar::toUpper(x) != QChar::toUpper(y))
            return false;
    }
    return true;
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

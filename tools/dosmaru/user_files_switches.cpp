#include "user_files_switches.h"

#include "helpers/field_helpers.h"

#include <cstdlib>

namespace dosmaru {

bool TSwitches::ReadSwitches(const QStringList& arguments)
{
    m_values.clear();
    for (const QString& argument : arguments) {
        const int eq = int(argument.indexOf(QLatin1Char('=')));
        const QString name = (eq < 0 ? argument : argument.left(eq)).trimmed().toUpper();
        m_values.insert(name, eq < 0 ? QString() : argument.mid(eq + 1));
    }
    return !arguments.isEmpty();
}

QString TSwitches::Value(const QString& name) const
{
    return m_values.value(name.toUpper());
}

QStringList ListItems(const QString& list)
{
    // Each item as GetField gives it ("?" for an empty list, a carriage
    // return at its end left out), the list split once.
    if (list.isEmpty())
        return {fer::GetField(1, QLatin1Char(','), list)};
    QStringList items = list.split(QLatin1Char(','));
    for (QString& item : items)
        if (item.endsWith(QLatin1Char('\r')))
            item.chop(1);
    return items;
}

namespace {

// Part `index` of a dotted version as a whole number (0 when missing or not
// a number); `read` tells whether it was a number.
qint64 versionPart(const QStringList& parts, int index, bool* read = nullptr)
{
    bool ok = false;
    const qint64 value = index < parts.size() ? parts.at(index).trimmed().toLongLong(&ok) : 0;
    if (read)
        *read = ok;
    return ok ? value : 0;
}

int digits(qint64 value)
{
    value = std::llabs(value);
    int n = 1;
    while (value >= 10) {
        value /= 10;
        ++n;
    }
    return n;
}

} // namespace

bool IsRestoreAllowed(const QString& lastVersion, const QString& installing)
{
    if (lastVersion.count(QLatin1Char('.')) < 2)
        return false;
    const QStringList wanted = installing.split(QLatin1Char('.'));
    const QStringList last = lastVersion.split(QLatin1Char('.'));
    const qint64 a = versionPart(wanted, 0), b = versionPart(wanted, 1);
    qint64 c = versionPart(wanted, 2);
    bool zRead = false;
    const qint64 x = versionPart(last, 0), y = versionPart(last, 1), z = versionPart(last, 2, &zRead);
    // The recorded third part holds fewer digits than the installer's build
    // number ("21" against "210"): the build number is cut to as many digits.
    if (zRead) {
        const int cut = digits(c) - digits(z);
        for (int i = 0; i < cut; ++i)
            c /= 10;
    }
    // Compared as versions, most significant part first: a newer major
    // version with a lower minor one is still newer.
    if (x != a)
        return x > a;
    if (y != b)
        return y > b;
    return z >= c;
}

} // namespace dosmaru

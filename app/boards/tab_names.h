#pragma once
// Whether a list of distribution names (the project's tabs) holds a name,
// letter case aside, as QStringList::contains tells: names that differ only
// by the letters A to Z are told apart without Qt's full case folding, which
// a board's write asks for against hundreds of tabs.
#include <QString>
#include <QStringList>

namespace fer {

inline bool TabNamesHold(const QStringList& names, const QString& name)
{
    const qsizetype n = name.size();
    const auto* b = reinterpret_cast<const char16_t*>(name.constData());
    auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    for (const QString& candidate : names) {
        if (candidate.size() != n)
            continue;
        const auto* a = reinterpret_cast<const char16_t*>(candidate.constData());
        qsizetype i = 0;
        for (; i < n; ++i) {
            const char16_t x = a[i], y = b[i];
            if (x == y)
                continue;
            if (x >= 0x80 || y >= 0x80)
                break;
            if (fold(x) != fold(y))
                break;
        }
        if (i == n)
            return true;
        // A unit beyond ASCII where they differ: the full folding decides.
        if ((a[i] >= 0x80 || b[i] >= 0x80) && candidate.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace fer

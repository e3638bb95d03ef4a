#pragma once
// The values the import fuzz test writes in a cell, drawn by the field's
// domain: one the field takes (a text within its length, a number its
// storage holds, a code of its list ...) or one it must refuse (a text over
// its length, a number out of its storage or none, a code out of its list),
// and names at their field's full length made of letters whose upper case
// is longer or shorter than they are ("ß", "ﬁ", "ŉ", "ı").
#include "import_fuzz_universe.h"

#include <QString>

#include <cmath>
#include <optional>
#include <random>

namespace fer::test::fuzz {

// A value drawn for a cell: its text, and whether the field takes it.
struct TDrawn {
    QString text;
    bool takes = true;
    QString what;
};

inline int Below(std::mt19937& rng, int n) { return n <= 0 ? 0 : int(rng() % std::uint32_t(n)); }

// Letters a name is made of: plain ones, accented ones, and those whose
// upper case is longer ("ß" SS, "ﬁ" FI, "ŉ" ʼN) or other than one unit
// ("ı" I, "ſ" S).
inline QString NameLetters()
{
    return QString::fromUtf8("ABCDEFGHKLMNPRSTUVWXYZabcdefghkmnprstuvwxyz0123456789éÉèàçÇßﬁŉıſ-_");
}

// A name of `length` characters (full length when `length` is the field's).
inline QString DrawName(std::mt19937& rng, int length, bool oddLetters = true)
{
    const QString letters = NameLetters();
    const int plain = letters.indexOf(QChar(0xE9)); // the plain ones come first
    QString s;
    for (int i = 0; i < length; ++i)
        s += letters[Below(rng, oddLetters ? int(letters.size()) : plain)];
    // A name never starts or ends with a space, and never with a sign a number reads.
    if (!s.isEmpty() && !s[0].isLetter())
        s[0] = QLatin1Char('N');
    return s;
}

// A text of a text field: names' letters, spaces inside, quotes, a semicolon.
inline QString DrawText(std::mt19937& rng, int length)
{
    static const QString extra = QString::fromUtf8(" '\";,.:/()+=%€°µ²");
    const QString letters = NameLetters() + extra;
    QString s;
    for (int i = 0; i < length; ++i)
        s += letters[Below(rng, int(letters.size()))];
    if (!s.isEmpty()) {
        s[0] = QLatin1Char('T');
        s[s.size() - 1] = QLatin1Char('x');
    }
    return s;
}

// A length for a text of at most `max` units: often the most.
inline int DrawLength(std::mt19937& rng, int max)
{
    if (max <= 1)
        return 1;
    switch (Below(rng, 3)) {
    case 0: return max;
    case 1: return 1 + Below(rng, max);
    default: return std::max(1, max - Below(rng, 3));
    }
}

// A value the field takes (`takes`) or must refuse, maybe its own.
inline TDrawn DrawOneValue(std::mt19937& rng, const TFuzzField& f, const QString& own, bool takes)
{
    TDrawn d;
    d.takes = takes;
    switch (f.domain) {
    case TDomain::Text: {
        const int max = f.maxLength > 0 ? f.maxLength : 20;
        if (takes) {
            d.text = Below(rng, 6) == 0 ? QString() : DrawText(rng, DrawLength(rng, max));
            d.what = QStringLiteral("a text of %1 of its %2 characters").arg(d.text.size()).arg(max);
        } else {
            d.text = DrawText(rng, max + 1 + Below(rng, 4));
            d.what = QStringLiteral("a text of %1 characters, longer than its %2").arg(d.text.size()).arg(max);
        }
        break;
    }
    case TDomain::Integer: {
        if (takes) {
            const double span = std::min(f.max - f.min, 100000.0);
            double v = std::floor(f.min + double(rng() % std::uint32_t(span + 1)));
            if (Below(rng, 5) == 0)
                v = Below(rng, 2) ? f.min : f.max;
            d.text = QString::number(qint64(v));
            if (Below(rng, 4) == 0 && v < f.max && v >= 0)
                d.text += QStringLiteral(".5");
            d.what = QStringLiteral("a number its storage holds");
        } else {
            static const char* const none[] = {"abc", "1e400", "inf", "NaN", "1,234,5", "1.2.3"};
            switch (Below(rng, 3)) {
            case 0: d.text = QString::number(qint64(f.max) + 1 + Below(rng, 10)); break;
            case 1: d.text = f.min < 0 ? QString::number(qint64(f.min) - 1) : QStringLiteral("-1"); break;
            default: d.text = QLatin1String(none[Below(rng, int(std::size(none)))]);
            }
            d.what = QStringLiteral("no number its storage holds");
        }
        break;
    }
    case TDomain::Float: {
        if (takes) {
            static const char* const values[] = {"0",   "1",    "0.5",   "0.25", "12.75", "230",
                                                 "400", "1500", "0.125", "-3.5", "63"};
            d.text = QLatin1String(values[Below(rng, int(std::size(values)))]);
            d.what = QStringLiteral("a number");
        } else {
            static const char* const none[] = {"abc", "1e400", "-1e400", "inf", "NaN", "1,234,5", "1.234,5", "2,5,1"};
            d.text = QLatin1String(none[Below(rng, int(std::size(none)))]);
            d.what = QStringLiteral("no number");
        }
        break;
    }
    case TDomain::Code: {
        const int last = f.firstCode + f.codes - 1;
        if (takes) {
            d.text = QString::number(f.firstCode + Below(rng, f.codes));
            d.what = QStringLiteral("a code of its list (%1 to %2)").arg(f.firstCode).arg(last);
        } else {
            d.text = Below(rng, 3) == 0 ? QStringLiteral("Z") : QString::number(last + 1 + Below(rng, 3));
            if (last + 1 > f.max)
                d.text = QStringLiteral("Z");
            d.what = QStringLiteral("no code of its list (%1 to %2)").arg(f.firstCode).arg(last);
        }
        break;
    }
    case TDomain::Boolean: {
        static const char* const yes[] = {"0", "1", "True", "False"};
        static const char* const no[] = {"2", "oui", "-1", "vrai", "x"};
        d.text = takes ? QLatin1String(yes[Below(rng, 4)]) : QLatin1String(no[Below(rng, 5)]);
        d.what = takes ? QStringLiteral("a Boolean") : QStringLiteral("no Boolean");
        break;
    }
    case TDomain::Power: {
        static const char* const units[] = {"kW", "W", "A", "VA", "kVA", "kVAR", " kW"};
        static const char* const none[] = {"abc", "0", "-1kW", "2.2MW", "3 x 2kW", "0kW", "kW"};
        if (takes) {
            static const char* const figures[] = {"1", "2.5", "12", "0.75", "150", "36"};
            d.text = QLatin1String(figures[Below(rng, int(std::size(figures)))]) +
                     QLatin1String(units[Below(rng, int(std::size(units)))]);
            d.what = QStringLiteral("a consumption");
        } else {
            d.text = QLatin1String(none[Below(rng, int(std::size(none)))]);
            d.what = QStringLiteral("no consumption");
        }
        break;
    }
    default: d.text = own; break;
    }
    return d;
}

// The same, other than `own`.
inline TDrawn DrawValue(std::mt19937& rng, const TFuzzField& f, const QString& own, bool takes)
{
    TDrawn d = DrawOneValue(rng, f, own, takes);
    for (int i = 0; i < 8 && d.text == own && f.domain != TDomain::Fixed; ++i)
        d = DrawOneValue(rng, f, own, takes);
    return d;
}

} // namespace fer::test::fuzz

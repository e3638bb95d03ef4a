/*
 * Finds the fire class of a cable that has none of its own, first from a name in brackets in the
 * family text, then by a fallback to class 0. A class code is the position of its name in the
 * query's list. The catalogue decides only the forced flag, or the first class when that is asked
 * for.
 */
#include "converters/v571/cpr_classes571.h"

#include "catalogues/cable_labels.h"

namespace fer {

namespace {

// Without a query the answer is no, which the callers turn into a forced class.
bool Exists(const TCprQueries& q, const QString& maker, const QString& family, int code)
{
    return q.classExists && q.classExists(maker, FamilleCableSansTemperature(family), code);
}

int IndexOfClass(const QStringList& classes, const QString& name)
{
    if (name.isEmpty())
        return -1;
    for (int i = 0; i < classes.size(); ++i)
        if (classes[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

// Only a whole code matches, in either case. No new code is itself an old one, so a second pass
// changes nothing.
QString ChangeCodeConstructeur(const QString& code)
{
    static const struct {
        const char* from;
        const char* to;
    } map[] = {{"BELG", "BELGI"}, {"ES", "ESP"}, {"IT", "ITA"}, {"NEN10", "NEN"}};
    if (code.isEmpty() || code.at(0) == QChar(0))
        return code;
    for (const auto& m : map)
        if (code.compare(QLatin1String(m.from), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(m.to);
    return code;
}

// With "Cca" at position 3 of the list, "R2V (Cca)" gives code 3 and the family "R2V". A name at
// position 0 also gives code 0, so only the return value tells it from no class.
bool TraitementFamilleCPR(const QString& maker, QString& family, bool& forced, std::uint8_t& code, int maxLength,
                          const TCprQueries& q)
{
    code = 0;
    int pos = int(family.indexOf(QLatin1Char('(')));
    if (pos < 0)
        return false;
    for (;;) {
        // The characters after the bracket up to the first ")", blanks and brackets left out.
        QString collected;
        int i = pos + 1;
        for (; i < family.size(); ++i) {
            const QChar c = family.at(i);
            if (c == QLatin1Char(')'))
                break;
            if (c != QLatin1Char(' ') && c != QLatin1Char('('))
                collected.append(c);
        }
        pos = i; // the scan goes on after this position
        const int k = IndexOfClass(q.classes, collected);
        if (k >= 0) {
            code = std::uint8_t(k);
            family.remove(QStringLiteral(" (") + collected + QLatin1Char(')'), Qt::CaseSensitive);
            family = family.left(maxLength);
            forced = !Exists(q, maker, family, k);
            return true;
        }
        // Each round moves `pos` forward, and an unclosed bracket puts it at the end of the text,
        // so the loop ends.
        if (family.indexOf(QLatin1Char('('), pos) < 0)
            return false;
    }
}

void InitialiseCableCPR(std::uint8_t methode, const QString& maker, const QString& family, std::uint8_t& code,
                        bool& forced, const TCprQueries& q)
{
    if (methode != 0) {
        code = 0;
        forced = !Exists(q, maker, family, 0);
    } else {
        code = q.firstClass ? q.firstClass(maker, FamilleCableSansTemperature(family)) : 0;
        forced = false;
    }
}

void SettleCableCPR(const QString& maker, QString& family, std::uint8_t& code, bool& forced, const TCprQueries& q)
{
    // Method 1 gives class 0, not the catalogue's first class, to a family that names none.
    if (!TraitementFamilleCPR(maker, family, forced, code, 30, q))
        InitialiseCableCPR(1, maker, family, code, forced, q);
}

} // namespace fer

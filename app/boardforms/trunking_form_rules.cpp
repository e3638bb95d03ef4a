/*
 * Works out the trunking form's field values, list contents and row states from plain arguments,
 * so the caller has to pass in current values and write the results back itself. The functions
 * keep no changing state between calls and can be called in any order. Two build on others: the
 * first-device distance goes through its own visibility test, and the short-circuit row test goes
 * through the table of contents per fault. Distribution types and contents are bare integer codes,
 * so a new code has to be considered in each list that tests them.
 */
#include "boardforms/trunking_form_rules.h"

#include <algorithm>
#include <cmath>

namespace fer {

QString KanFieldsNoRecalc()
{
    return QStringLiteral("RepKan;DesiKan;NumeroPlan;BornesSectionMax;IsCalcSI;IsCalcDU;IsCalcCI;IsCalcCC;");
}

TRepKanValidation ValideRepKan(const QString& typed, const QString& repKanDeb,
                               const std::function<bool(const QString&)>& used)
{
    TRepKanValidation r;
    QString mark = typed;
    mark.replace(QLatin1Char('\t'), QLatin1Char(' '));
    mark = mark.trimmed();
    if (mark.isEmpty())
        mark = repKanDeb;
    r.display = mark;
    // Tested before `used`, so the trunking's own mark passes even if `used` would report it: with
    // "K1" at opening, "k1" returns here with `modified` still false.
    if (mark.compare(repKanDeb, Qt::CaseInsensitive) == 0)
        return r;
    if (used && used(mark)) {
        r.errorText = QStringLiteral("Le repère %1 est déjà utilisé pour une autre distribution (T3)").arg(mark);
        r.display = repKanDeb;
        return r;
    }
    r.modified = true;
    return r;
}

QSet<int> HiddenKanContents(int feeder, int codeNorme, bool earthNetwork)
{
    QSet<int> hidden;
    const auto hide = [&hidden](std::initializer_list<int> codes) {
        for (int c : codes)
            hidden.insert(c);
    };
    // The rules add up and none gives a code back: feeder 8 hides 1, 2, 3, 4 and 7 here, then 5
    // and 6 further down as a feeder without neutral.
    if (feeder == 5 || feeder == 6)
        hide({1, 2, 3, 4, 7, 8, 9});
    if (feeder == 8 || feeder == 9)
        hide({1, 2, 3, 4, 7});
    if (feeder != 7)
        hide({7});
    const bool withNeutral = feeder == 2 || feeder == 4 || feeder == 5 || feeder == 6;
    if (feeder != 7 && !withNeutral)
        hide({2, 4, 5, 6});
    static const QSet<int> tnOnly{9, 15, 39, 87, 96, 104, 107, 110, 119, 120, 121};
    if (tnOnly.contains(codeNorme))
        hide({3, 4, 6, 8});
    if (earthNetwork)
        hide({1, 2, 5, 7, 9, 11});
    return hidden;
}

bool LPremAppVisible(int typDistr, int receivers)
{
    return typDistr == 4 && receivers > 1;
}

int16_t LPremAppOf(int typDistr, int receivers, int16_t lPremApp, int16_t longKan)
{
    if (!LPremAppVisible(typDistr, receivers))
        return 0;
    return std::min(lPremApp, longKan);
}

int16_t TapDistance(int typDistr, int16_t distOrigine, int16_t longKan)
{
    if (typDistr == 1 || typDistr == 3)
        return longKan;
    // A tap exactly at the end is kept. On a run of 20, distances 0 and 25 both become 20, while
    // 12 stays 12.
    if (distOrigine <= 0 || distOrigine > longKan)
        return longKan;
    return distOrigine;
}

bool KanContentsCarry(TKanFault fault, int contents)
{
    const auto in = [contents](std::initializer_list<int> codes) {
        for (int c : codes)
            if (c == contents)
                return true;
        return false;
    };
    switch (fault) {
    case TKanFault::Tri: return in({1, 2, 3, 4, 7});
    case TKanFault::Bi: return in({1, 2, 3, 4, 7, 8, 9});
    case TKanFault::Mono: return in({2, 4, 5, 6, 7});
    case TKanFault::Earth: return in({1, 2, 5, 7, 9, 11});
    }
    return false;
}

bool KanIkRowActive(TKanFault fault, int contents, double value)
{
    // A value that is not a number is shown as it is.
    return !(value <= 0) && KanContentsCarry(fault, contents);
}

TKanIkPanels KanIkPanels(int typDistr, int modeKan)
{
    TKanIkPanels p;
    p.Transport = typDistr == 1 || typDistr == 3;
    p.Comb = typDistr == 2 || typDistr == 4 || typDistr == 5;
    p.Normal = modeKan == 1 || modeKan == 2;
    p.Backup = modeKan == 2 || modeKan == 3;
    return p;
}

bool KanIsIrveLink(int typDistr)
{
    return typDistr == 5;
}

QStringList KasLayingCodes(const QString& tabbed)
{
    QString text = tabbed;
    if (text.startsWith(QLatin1Char('\t')))
        text.remove(0, 1);
    QStringList codes;
    for (const QString& code : text.split(QLatin1Char('\t')))
        if (!code.trimmed().isEmpty())
            codes << code.trimmed();
    return codes;
}

QStringList KasLayingDescriptions(const QStringList& codes, const QStringList& designations)
{
    QStringList texts;
    // value(i) gives an empty text past the end of `designations`, so a shorter list leaves the
    // padded code alone instead of failing.
    for (int i = 0; i < codes.size(); ++i)
        texts << codes.at(i).leftJustified(4, QLatin1Char(' ')) + designations.value(i);
    return texts;
}

bool SameKanCoefficient(double a, double b)
{
    // Rounding absorbs the noise of float values widened to double: 0.87 and 0.87003 both give
    // 8700, while 0.8701 gives 8701.
    return std::llround(a * 10000.0) == std::llround(b * 10000.0);
}

} // namespace fer

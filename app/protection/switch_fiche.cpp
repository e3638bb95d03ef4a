/*
 * Turns one switch record into three independent texts for display, keeping no state between
 * calls. The making-capacity and derating texts always hold one line per column in column order,
 * so column n is line n - 1 and the bold line follows directly from the column. The withstand text
 * drops unusable points, so its lines match no column and it never has a bold line.
 */
#include "protection/switch_fiche.h"

#include "platform/rtl/format.h"

#include <QStringList>

namespace fer {

using platform::Format;

TFicheText SwitchIcmText(const TTypInter& s, int column, double limAsso, int typeAsso)
{
    static const char* volts[8] = {"  60V", "  133V", "  240V", "  415V", "  440V", "  500V", "  690V", "1000V"};
    QStringList lines;
    for (int i = 1; i <= 8; ++i) {
        QString line = Format(QStringLiteral("%s = %gkA"), {QString::fromLatin1(volts[i - 1]), s.Icm.at(i)});
        // A value not given (255) or 0 leaves only the voltage.
        line.replace(QStringLiteral("255kA"), QString(), Qt::CaseInsensitive);
        // The leading space limits the match to a lone zero: "= 0kA" is cut, while "= 10kA" stays
        // whole.
        line.replace(QStringLiteral(" 0kA"), QString(), Qt::CaseInsensitive);
        lines << line;
    }
    TFicheText t;
    // The range test also protects the index into the lines, and the value test keeps the limit
    // off a line whose figure was blanked. With column 4, Icm 10, limit 25 and type 2, the line
    // ends "10kA [25kA]" and BoldLine is 3.
    if (column >= 1 && column <= 8 && s.Icm.at(column) > 0 && s.Icm.at(column) < 254 && limAsso > 0) {
        if (typeAsso == 2)
            lines[column - 1] = Format(QStringLiteral("%s [%.3gkA]"), {lines.at(column - 1), limAsso});
        else if (typeAsso == 1)
            lines[column - 1] = Format(QStringLiteral("%s (%.3gkA)"), {lines.at(column - 1), limAsso});
        t.BoldLine = column - 1;
    }
    t.Text = lines.join(QLatin1Char('\r'));
    return t;
}

TFicheText SwitchIcwText(const TTypInter& s)
{
    QStringList lines;
    for (int i = 1; i <= 5; ++i) {
        const TIcwPoint p = s.TIcw.at(i);
        const double t = p.Tcw, ic = p.Icw;
        if (t > 0.0001 && t < 254 && ic > 0.0001 && ic < 254) {
            // Numbered by lines kept, not by table position: if point 1 is unusable, point 2 is
            // shown as t1 and I1.
            const int n = int(lines.size()) + 1;
            lines << Format(QStringLiteral("t%d = %.3g"), {n, t}) + QLatin1Char('"') + QStringLiteral("     ") +
                         Format(QStringLiteral("I%d = %.3fkA"), {n, ic});
        }
    }
    // Without points: a short-time current of 12 times the rating for 1 s.
    if (lines.isEmpty())
        lines << QStringLiteral("t = 1") + QLatin1Char('"') + QStringLiteral("     ") +
                     Format(QStringLiteral("I = %.3fkA"), {s.Calibre * 12 / 1000});
    return TFicheText{lines.join(QLatin1Char('\r')), -1};
}

TFicheText SwitchDeratedText(const TTypInter& s, int idxTemp)
{
    QStringList lines;
    // Columns run in steps of 5 degrees, from 20 °C for column 1 to 70 °C for column 11.
    for (int i = 1; i <= 11; ++i)
        lines << Format(QStringLiteral("%d°C = %gA"), {15 + 5 * i, s.CalibreDecl.at(i)});
    TFicheText t{lines.join(QLatin1Char('\r')), idxTemp >= 1 && idxTemp <= 11 ? idxTemp - 1 : -1};
    return t;
}

} // namespace fer

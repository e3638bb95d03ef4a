#pragma once
// The value formats and conductor tests the result rows share.
#include "records/shared_enums.h"

#include <QString>

namespace fer::result_format {

inline bool Calculated(uint8_t etat) { return etat != 2 && etat != 16; }
// States whose distribution values are shown: conforming, cable or protection not conforming.
inline bool Shown(uint8_t etat) { return etat == 0 || etat == 4 || etat == 8; }
inline bool ThreePhase(TContenu c)
{
    const int v = int(c);
    return (v >= 1 && v <= 4) || v == 7;
}
inline bool TwoPhase(TContenu c)
{
    const int v = int(c);
    return (v >= 1 && v <= 4) || (v >= 7 && v <= 9);
}
inline bool WithNeutral(TContenu c)
{
    const int v = int(c);
    return v == 2 || v == 4 || v == 5 || v == 6 || v == 7;
}
inline bool WithPE(TContenu c)
{
    const int v = int(c);
    return v == 1 || v == 2 || v == 5 || v == 7 || v == 9 || v == 11;
}
// A conductor designation as it is stored ("3G2.5", "4X1.5+1G1.5"): every
// decimal written with the window's separator, as the dossier writes it.
inline QString Designation(const QString& text, QChar decimal)
{
    QString s = text;
    for (QChar from : {QLatin1Char('.'), QLatin1Char(',')})
        if (from != decimal)
            s.replace(from, decimal);
    return s;
}
inline QString Num(const char* format, double value, QChar decimal)
{
    QString s = QString::asprintf(format, value);
    if (decimal != QLatin1Char('.'))
        s.replace(QLatin1Char('.'), decimal);
    return s;
}

} // namespace fer::result_format

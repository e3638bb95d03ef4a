#include "protection/curve_check.h"

#include <QDir>

#include <cmath>
#include <cstring>
#include <limits>

namespace fer {

QString ControleCourbe(const TDataCourbe& c)
{
    if (c.Nom.len > c.Nom.maxLength)
        return QStringLiteral("référence de longueur %1").arg(c.Nom.len);
    double lastX = 0;
    for (int i = 1; i <= 12; ++i) {
        const TPointCourbe p = c.PtData.at(i);
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || p.x < 0 || p.y < 0)
            return QStringLiteral("point %1 (%2 ; %3)").arg(i).arg(p.x).arg(p.y);
        if (p.x == 0 || p.y == 0)
            continue; // an empty point
        if (p.x < lastX)
            return QStringLiteral("point %1 : courant %2 après %3").arg(i).arg(p.x).arg(lastX);
        lastX = p.x;
    }
    return {};
}

TDataCourbe CourbeEcartee()
{
    TDataCourbe c{};
    c.Num = std::numeric_limits<std::int32_t>::min();
    c.MinMax = -1;
    c.TypCrbe = -1;
    c.fnc = -1;
    return c;
}

QStringList EcarteCourbesEndommagees(QByteArray& bytes, const QString& fileName)
{
    QStringList warnings;
    const qsizetype size = qsizetype(sizeof(TDataCourbe));
    for (qsizetype at = 0; at + size <= bytes.size(); at += size) {
        TDataCourbe c;
        std::memcpy(static_cast<void*>(&c), bytes.constData() + at, sizeof c);
        const QString why = ControleCourbe(c);
        if (why.isEmpty())
            continue;
        const std::int32_t num = c.Num;
        warnings << QStringLiteral(
                        "Fichier de courbes %1 : la courbe %2 (n° %3) est endommagée (%4), elle est "
                        "ignorée.")
                        .arg(QDir::toNativeSeparators(fileName))
                        .arg(at / size + 1)
                        .arg(num)
                        .arg(why);
        const TDataCourbe blank = CourbeEcartee();
        std::memcpy(bytes.data() + at, &blank, sizeof blank);
    }
    return warnings;
}

} // namespace fer

#include "protection/curve_check.h"

#include <QDir>

#include <cmath>
#include <cstring>
#include <limits>

namespace fer {

namespace {

// What a point of a curve may hold: a current (A, or kA for the let-through
// curves) of 1 µA to 10 MA; a time of 1 ns to 10⁷ s (about four months), a
// let-through energy up to 10¹⁴ A²s, a peak current up to 10 MA, a factor.
constexpr double kMinX = 1e-6, kMaxX = 1e7;
constexpr double kMinY = 1e-9, kMaxY = 1e14;

} // namespace

QString ControleCourbe(const TDataCourbe& c)
{
    if (c.Nom.len > c.Nom.maxLength)
        return QStringLiteral("référence de longueur %1").arg(c.Nom.len);
    double lastX = 0, lastY = 0;
    for (int i = 1; i <= 12; ++i) {
        const TPointCourbe p = c.PtData.at(i);
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || p.x < 0 || p.y < 0)
            return QStringLiteral("point %1 (%2 ; %3)").arg(i).arg(p.x).arg(p.y);
        if (p.x == 0 || p.y == 0)
            continue; // an empty point
        if (p.x < kMinX || p.x > kMaxX || p.y < kMinY || p.y > kMaxY)
            return QStringLiteral("point %1 (%2 ; %3) hors des valeurs physiques").arg(i).arg(p.x).arg(p.y);
        if (p.x < lastX)
            return QStringLiteral("point %1 : courant %2 après %3").arg(i).arg(p.x).arg(lastX);
        // A tripping time never grows with the current (a vertical step keeps the current).
        if (c.fnc == 0 && lastY > 0 && p.y > lastY)
            return QStringLiteral("point %1 : temps %2 après %3 pour un courant plus fort").arg(i).arg(p.y).arg(lastY);
        lastX = p.x;
        lastY = p.y;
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

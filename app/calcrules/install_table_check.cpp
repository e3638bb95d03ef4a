/*
 * Tests one raw record of a method or coefficient table field by field and gives the text of the
 * first fault found, or an empty string. LitTableNormes runs these checks on each record before
 * copying it into the table, and puts the text in its own message.
 */
#include "calcrules/install_table_check.h"

#include "platform/dataset/real48.h"

#include <cmath>
#include <cstring>

namespace fer {

namespace {

// A short string's length within its field and no control character in it.
template <std::size_t N>
QString TexteInvalide(const char* name, const ShortString<N>& s, bool requis)
{
    const std::uint8_t len = s.len;
    // The raw length byte can hold up to 255, so it is tested before the loop below uses it as a
    // bound on N bytes.
    if (len > N || (requis && len == 0))
        return QStringLiteral("%1 : longueur %2").arg(QLatin1String(name)).arg(len);
    char bytes[N];
    std::memcpy(bytes, s.bytes, N);
    for (std::size_t i = 0; i < len; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x20 || c == 0x7F)
            return QStringLiteral("%1 : caractère de contrôle").arg(QLatin1String(name));
    }
    return {};
}

} // namespace

QString ControleModePose(const TTypPos& p)
{
    QString why = TexteInvalide("Pose", p.Pose, true);
    if (why.isEmpty()) {
        // The length is already known to be 1 to 3 here. Blanks are refused too, since the lookups
        // trim the wanted code and a stored "31 " would never equal "31".
        char code[3];
        std::memcpy(code, p.Pose.bytes, 3);
        for (std::size_t i = 0; i < p.Pose.length(); ++i)
            if (static_cast<unsigned char>(code[i]) <= 0x20)
                return QStringLiteral("Pose : code « %1 »").arg(p.Pose.text());
    }
    if (why.isEmpty())
        why = TexteInvalide("Desi", p.Desi, false);
    if (why.isEmpty())
        why = TexteInvalide("PoseCompat", p.PoseCompat, false);
    if (!why.isEmpty())
        return why;
    if (p.TypePose > 2)
        return QStringLiteral("TypePose = %1").arg(p.TypePose);
    const float k52g = p.K52G;
    // NaN passes both range comparisons, hence the separate test.
    if (!std::isfinite(k52g) || k52g < 0 || k52g > 10)
        return QStringLiteral("K52G = %1").arg(double(k52g));
    if (p.EVSE.raw > 1)
        return QStringLiteral("EVSE = %1").arg(p.EVSE.raw);
    return {};
}

QString ControleCoefPose(const TTypCoef& c)
{
    // Column 0 is ColonneTableIz's answer for no column, so no row may carry it.
    if (c.Col == 0)
        return QStringLiteral("Col = 0");
    const struct {
        const char* name;
        Real48 value;
        double max;
    } values[] = {{"A16Cu", c.A16Cu, 1e5}, {"A25Cu", c.A25Cu, 1e5},   {"n16Cu", c.n16Cu, 3},
                  {"n25Cu", c.n25Cu, 3},   {"A16Alu", c.A16Alu, 1e5}, {"A25Alu", c.A25Alu, 1e5},
                  {"n16Alu", c.n16Alu, 3}, {"n25Alu", c.n25Alu, 3}};
    for (const auto& v : values) {
        const double x = platform::real48ToDouble(v.value.bytes);
        if (!std::isfinite(x) || x < 0 || x > v.max)
            return QStringLiteral("%1 = %2").arg(QLatin1String(v.name)).arg(x);
    }
    return {};
}

} // namespace fer

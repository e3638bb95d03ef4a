#include "helpers/product_registry.h"

#include <QStringList>

namespace fer {

QString ProductRegistryRoot(const QString& productKey)
{
    const QString key = productKey.toLower();
    if (key == QLatin1String("venthor"))
        return QStringLiteral("Software\\KRDL\\");
    if (key == QLatin1String("tessavo") || key == QLatin1String("pravelo"))
        return QStringLiteral("Software\\Lumet\\");
    return QStringLiteral("Software\\Orvo\\");
}

QString ProductVersionKey(const QString& version)
{
    if (version.count(QLatin1Char('.')) <= 1)
        return version;
    const QStringList parts = version.split(QLatin1Char('.'));
    return parts.at(0) + QLatin1Char('.') + parts.at(1);
}

} // namespace fer

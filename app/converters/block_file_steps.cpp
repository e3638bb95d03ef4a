#include "converters/block_file_steps.h"

#include "platform/rtl/cp1252.h"

#include <QStringList>

namespace fer {

QByteArray BlockKindNames()
{
    const QStringList names = {QStringLiteral("Moteur"),       QStringLiteral("PC"),
                               QStringLiteral("Eclairage"),    QStringLiteral("Chauffage"),
                               QStringLiteral("Divers"),       QStringLiteral("Tableau"),
                               QStringLiteral("Cana.Préf."),   QStringLiteral("Condensateur"),
                               QStringLiteral("Transf.BT/BT"), QStringLiteral("Jeu Barres")};
    return platform::toCp1252(names.join(QLatin1Char('\t')));
}

TBlockStepConverter DefaultBlockConverters()
{
    return [](QIODevice&, QIODevice&, std::uint16_t, const QByteArray&) { return false; };
}

} // namespace fer

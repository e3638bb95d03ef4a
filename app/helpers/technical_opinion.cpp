#include "helpers/technical_opinion.h"

#include <QStringList>

namespace fer {

QString HorsAvisTechnique(int kind, bool si, bool verifIcu, bool cc, bool ci, bool du)
{
    if (!si && !cc && !du && !ci) {
        const QString sujet = kind == 32   ? QString()
                              : kind == 29 ? QStringLiteral("de la liaison TGBT ")
                                           : QStringLiteral("Circuits en aval ");
        return QStringLiteral("Hors Avis Technique\rAucun dimensionnement ni aucune vérification %1ne seront "
                              "effectués.")
            .arg(sujet);
    }
    QStringList manquants;
    const std::pair<bool, const char*> criteres[] = {{si, "Surcharges"},
                                                     {du, "Chute de tension"},
                                                     {ci, "Contacts indirects"},
                                                     {cc, "Courts-circuits"},
                                                     {verifIcu, "Icu et Icm"}};
    for (const auto& [fait, nom] : criteres)
        if (!fait)
            manquants << QStringLiteral(" - ") + QString::fromUtf8(nom);
    if (manquants.isEmpty())
        return QString();
    return QStringLiteral("Hors Avis Technique\r") + manquants.join(QLatin1Char('\r'));
}

} // namespace fer

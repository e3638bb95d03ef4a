/*
 * Words the loop and no-supply messages, and ends a tree walk's branch at a repeated distribution,
 * reporting only the first repeat.
 */
#include "editing/distrib_walk.h"

#include "document/project_document.h"

namespace fer {

QString BouclageText(const QString& distribution)
{
    return QStringLiteral("[") + distribution + QStringLiteral("] Bouclage de tableaux (C104)");
}

QString NonAlimenteeText(const QString& distribution)
{
    return QStringLiteral("[") + distribution + QStringLiteral("] Distribution non alimentée : aucune source ne l'alimente");
}

bool TDistribWalk::Enter(const QString& distribution)
{
    // Same upper-case key as in Seen, so "Td1" and "TD1" count as one distribution.
    const QString key = distribution.toUpper();
    if (!FSeen.contains(key)) {
        FSeen.insert(key);
        return true;
    }
    if (!FLooped) {
        FLooped = true;
        FDoc.Warning(QString(), BouclageText(distribution), 304, mtError);
    }
    return false;
}

} // namespace fer

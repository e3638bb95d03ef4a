#include "circuitsheet/sheet_terminal_blocks.h"

namespace fer {

TSheetTerminalBlocks& SheetTerminalBlocks()
{
    static TSheetTerminalBlocks hooks;
    return hooks;
}

QString NouveauBornierEntry() { return QStringLiteral("Nouveau bornier ..."); }

QStringList ChoixBorniers(TProjectDocument& doc, const QString& courant)
{
    const TSheetTerminalBlocks& hooks = SheetTerminalBlocks();
    if (!hooks.Liste)
        return {};
    QStringList noms;
    for (const QString& nom : hooks.Liste(doc))
        if (!nom.trimmed().isEmpty() && !noms.contains(nom, Qt::CaseInsensitive))
            noms << nom;
    if (!courant.trimmed().isEmpty() && !noms.contains(courant, Qt::CaseInsensitive))
        noms << courant;
    noms << NouveauBornierEntry();
    return noms;
}

QString BornierChoisi(TProjectDocument& doc, const QString& choix)
{
    if (choix != NouveauBornierEntry())
        return choix;
    const TSheetTerminalBlocks& hooks = SheetTerminalBlocks();
    return hooks.NomLibre ? hooks.NomLibre(doc) : QString();
}

} // namespace fer

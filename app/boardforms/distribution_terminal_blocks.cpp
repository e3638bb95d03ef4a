/*
 * Builds the choices of a terminal-block list and turns a picked or typed entry into a block name.
 * One shared set of hooks supplies the project's names, so this code needs no link to the project
 * window. Typed text goes through BornierSaisi, which has BornierChoisiForm swap the new-block
 * entry for a registered name.
 */
#include "boardforms/distribution_terminal_blocks.h"

#include <QCoreApplication>

namespace fer {

TDistributionTerminalBlocks& DistributionTerminalBlocks()
{
    static TDistributionTerminalBlocks hooks;
    return hooks;
}

QString NouveauBornierText() { return QCoreApplication::translate("Borniers", "Nouveau bornier ..."); }

bool EstNouveauBornier(const QString& text)
{
    // A block name holds 16 characters: the entry reaches a field cut.
    const QString entry = NouveauBornierText();
    // Untranslated, the entry has 19 characters; cut to 16 it is "Nouveau bornier ", which trims
    // to 15, hence the limit. A shorter start such as "Nouveau" stays an ordinary name.
    return text == entry || (text.trimmed().size() >= 15 && entry.startsWith(text));
}

QStringList ListeBorniersForm(TProjectDocument& doc)
{
    QStringList names;
    const TDistributionTerminalBlocks& hooks = DistributionTerminalBlocks();
    // Calling an unset std::function throws, so each hook is tested before use.
    if (hooks.Liste)
        for (const QString& name : hooks.Liste(doc))
            if (!name.trimmed().isEmpty() && !names.contains(name, Qt::CaseInsensitive))
                names << name;
    names << NouveauBornierText();
    return names;
}

QString BornierChoisiForm(TProjectDocument& doc, const QString& choix)
{
    if (!EstNouveauBornier(choix))
        return choix;
    const TDistributionTerminalBlocks& hooks = DistributionTerminalBlocks();
    if (!hooks.NomUnique)
        return QString();
    const QString name = hooks.NomUnique(doc);
    if (!name.isEmpty() && hooks.Reserve)
        hooks.Reserve(doc, name);
    return name;
}

bool BornierSaisi(TProjectDocument& doc, const QString& current, QVariant& value, QString& typed)
{
    typed = value.toString();
    if (EstNouveauBornier(typed)) {
        typed = BornierChoisiForm(doc, typed);
        value = typed.isEmpty() ? current : typed;
        if (typed.isEmpty())
            return false;
    }
    return typed != current;
}

} // namespace fer

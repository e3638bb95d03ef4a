/*
 * Supplies the built-in style names as tab-separated lists and converts between names and style
 * numbers. The receiver, associated and supply lists, joined in that order, give the numbers 1 to
 * 15, so the order of their items must not change. The reverse search works on any such list,
 * provided that the names in it hold no tab.
 */
#include "circuits/style_names.h"

#include <QStringList>

namespace fer {

QString ReceiverStyleNames(bool fullName)
{
    return fullName ? QStringLiteral(
                          "Moteur\tPrise de courant\tEclairage\tChauffage\tDivers\tTableau\tCanalisation "
                          "préfabriquée\tCondensateur\tTransformateur BT/BT\tSous jeu de barres")
                    : QStringLiteral(
                          "Moteur\tPC\tEclairage\tChauffage\tDivers\tTableau\tCana.Préf.\tCondensateur\tTransf.BT/"
                          "BT\tJeu Barres");
}

// The position here is not the kind: the busbar is seventh, but tenth in the full list, and its
// wording differs, so a name from one list is not found in the other.
QString ReducedReceiverStyleNames(bool fullName)
{
    return fullName
               ? QStringLiteral("Moteur\tPrise de courant\tEclairage\tChauffage\tDivers\tTableau\tSous Jeux de Barres")
               : QStringLiteral("Moteur\tPC\tEclairage\tChauffage\tDivers\tTableau\tS.Jeu Barres");
}

QString AssociatedStyleNames(bool fullName)
{
    return fullName ? QStringLiteral("Circuit Associé\tAssocié au jeu de barres")
                    : QStringLiteral("Associé\tAssocié Jdb");
}

QString SupplyStyleNames(bool fullName)
{
    return fullName ? QStringLiteral("Arrivée Transfo\tArrivée Groupe\tArrivée BT")
                    : QStringLiteral("Src Transfo\tSrc Groupe\tSrc BT");
}

QString BuiltInStyleName(int number, bool fullName)
{
    if (number < 1 || number > 15)
        return {};
    // The lists hold 10, 2 and 3 names: number 11 is the first associated style and 13 the first
    // supply.
    const QStringList names = (ReceiverStyleNames(fullName) + QLatin1Char('\t') + AssociatedStyleNames(fullName) +
                               QLatin1Char('\t') + SupplyStyleNames(fullName))
                                  .split(QLatin1Char('\t'));
    return names.value(number - 1).left(36);
}

namespace {
// Letters a-z compared without case; every other character as it is.
QChar FoldAscii(QChar c) { return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? QChar(c.unicode() - 32) : c; }
// The caller must have checked that `name` fits in the list from `at`, as the indexes are not
// tested here.
bool SameAt(const QString& list, qsizetype at, const QString& name)
{
    for (qsizetype i = 0; i < name.size(); ++i)
        if (FoldAscii(list[at + i]) != FoldAscii(name[i]))
            return false;
    return true;
}
} // namespace

int StName2NoAbs(const QString& name, const QString& list, bool asso)
{
    if (list.isEmpty() || name.isEmpty())
        return 0;
    // Whole items only: the item boundaries are tabs or the ends of the list.
    int index = 0;
    qsizetype start = 0;
    for (;;) {
        qsizetype end = list.indexOf(QLatin1Char('\t'), start);
        if (end < 0)
            end = list.size();
        if (end - start == name.size() && SameAt(list, start, name)) {
            int i = index;
            // Without `asso`, index 10 gives 11 and index 11 gives 17.
            if (!asso && i > 10)
                i += 5;
            return i + 1;
        }
        // This ends the search after the last item, including the empty one that follows a
        // trailing tab.
        if (end >= list.size())
            return 0;
        start = end + 1;
        ++index;
    }
}

// A name holding a tab must pass through here before it is searched for, as no list item can
// contain one.
QString StyleNameForList(const QString& name)
{
    QString s = name;
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return s;
}

} // namespace fer

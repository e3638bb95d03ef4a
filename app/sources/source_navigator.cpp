/*
 * Derives the navigator's three widths, then the dialog's width change as target less starting
 * width.
 */
#include "sources/source_navigator.h"

namespace fer::genform {

TLargeursNavigateur TLargeursNavigateur::Depuis(int largeur, int bande, int marges, int stockee)
{
    TLargeursNavigateur l;
    l.petite = bande + 2 * marges;
    l.normale = stockee != 0 ? stockee : largeur - bande;
    l.grande = l.normale + bande;
    return l;
}

int TLargeursNavigateur::Ecart(bool ouvre, bool depuisActuelle, int actuelle) const
{
    if (ouvre)
        return normale - (depuisActuelle ? actuelle : petite);
    // Collapsing from 200 to 30 gives -170: the dialog shrinks.
    return petite - actuelle;
}

} // namespace fer::genform

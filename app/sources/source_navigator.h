#pragma once
// The widths of the supply dialog's page navigator: collapsed to its strip,
// pinned open, or floating over the pages; what opening or collapsing it
// changes in the dialog's width; and the settings that keep the pinned width
// and the pin between dialogs.
#include <QString>

namespace fer::genform {

struct TLargeursNavigateur {
    int petite = 0;   // collapsed: the strip and the margins
    int normale = 0;  // pinned open
    int grande = 0;   // floating: the pinned width and the strip

    // The widths of a navigator `largeur` wide at design whose strip is
    // `bande` wide, with `marges` on each side; `stockee` the pinned width
    // kept from an earlier dialog (0: none kept, the design width less the
    // strip).
    static TLargeursNavigateur Depuis(int largeur, int bande, int marges, int stockee);
    // The navigator's new width and the change of the dialog's width when it
    // opens (`ouvre`) or collapses from `actuelle`. Opening `depuisActuelle`
    // counts from the current width, else from the collapsed one.
    int Largeur(bool ouvre) const { return ouvre ? normale : petite; }
    int Ecart(bool ouvre, bool depuisActuelle, int actuelle) const;
};

// The settings of the navigator ("Options" of the program's settings):
// the pinned width and whether it is pinned.
inline const QString kPnlTabsSupplyWidth = QStringLiteral("PnlTabsSupply_Width");
inline const QString kPnlTabsSupplyDown = QStringLiteral("PnlTabsSupply_Down");

} // namespace fer::genform

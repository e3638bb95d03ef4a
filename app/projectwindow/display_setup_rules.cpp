#include "projectwindow/display_setup_rules.h"

#include "controls/start_pictures.h"

namespace fer {

bool IsVueDisponible(TShowVision view)
{
    return view == TShowVision::tvTableur || view == TShowVision::tvUnifTab || view == TShowVision::tvUnifGen ||
           view == TShowVision::tvChemins;
}

bool DistribTabsShown(bool tabsSetting, TShowVision view)
{
    return tabsSetting &&
           (view == TShowVision::tvTableur || view == TShowVision::tvUnifTab || view == TShowVision::tvUnifGen);
}

QStringList SynopticCaptions()
{
    return {QStringLiteral("Graphe standard"), QStringLiteral("Etat des distributions"),
            QStringLiteral("Graphe des consommations"), QStringLiteral("Répartition des phases")};
}

int SynopticViewOfNode(int node)
{
    static const int views[] = {0, 1, 3, 2};
    return node >= 0 && node < 4 ? views[node] : -1;
}

TNavigationSizes ScaledNavigationSizes(const TNavigationSizes& base, int dpi)
{
    if (dpi == 96 || dpi <= 0)
        return base;
    return {MulDiv(base.treeIcon, dpi, 96), MulDiv(base.arrowWidth, dpi, 96)};
}

} // namespace fer

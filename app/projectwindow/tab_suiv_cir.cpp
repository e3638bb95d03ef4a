// Project window: the distribution that a circuit feeds.
#include "boards/list_distributions.h"
#include "projectwindow/mdi_child.h"

namespace fer {

QString TMDIChild::TabSuivCir(const QString& repCir) const
{
    if (repCir.isEmpty())
        return {};
    const QString board = FTableaux->TabSuivCir(repCir);
    return board.isEmpty() ? FKanaPrefs->TabSuivCir(repCir) : board;
}

} // namespace fer

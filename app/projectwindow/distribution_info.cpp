/*
 * Finds which list holds a distribution's name and opens the matching form on the project window's
 * own lists. InfoCurDistrib passes the current name to InfoDistrib, which tries the boards, then
 * the trunkings.
 */
#include "projectwindow/distribution_info.h"

#include "boardforms/board_edit.h"
#include "boardforms/trunking_edit.h"
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "projectwindow/mdi_child.h"

#include <utility>

namespace fer {

TBoardEditContext BoardEditContext(TMDIChild& child, std::function<bool(TDistributionFormBase&)> runForm)
{
    // The context refers to the window's lists and its write functions capture the window by
    // reference, so it must not outlive `child`.
    return TBoardEditContext{child,
                             child.Tableaux(),
                             child.AsiList(),
                             [&child](int index, const TRecTab& rec) { child.EcritTab(index, rec); },
                             [&child](int index, const TRecASI& rec) { child.EcritAsi(index, rec); },
                             std::move(runForm)};
}

bool InfoDistrib(TMDIChild& child, const QString& name, const QString& page)
{
    if (name.isEmpty())
        return false;
    // Positions start at 1, so zero or less means not found.
    if (child.Tableaux().NoItem(name) <= 0) {
        if (child.KanaPrefs().NoItem(name) <= 0)
            return false;
        TKanEditContext kan{child, child.KanaPrefs(), {}};
        return ShowKan(kan, name, page);
    }
    TBoardEditContext ctx = BoardEditContext(child);
    return ShowBoard(ctx, name, page);
}

bool InfoCurDistrib(TMDIChild& child, const QString& page) { return InfoDistrib(child, child.FCurDistrib.FName, page); }

} // namespace fer

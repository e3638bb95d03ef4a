#include "generaldiagram/general_refresh.h"

namespace fer {

void TGeneralRefreshQueue::append(int index)
{
    // A queue not in use starts again.
    if (!m_toDo)
        m_items.clear();
    // A full queue is given up for a whole rebuild when next shown.
    if (int(m_items.size()) >= kCapacity) {
        Clear();
        UptoDate = false;
        return;
    }
    m_items.push_back(uint16_t(index));
    m_toDo = true;
}

TGeneralRefreshDecision TGeneralRefreshQueue::CircuitsChanged(const TGeneralRefreshState& s, intptr_t wParam,
                                                             intptr_t lParam)
{
    TGeneralRefreshDecision d;
    // 1. Nothing while the diagram cannot follow.
    if (!s.project || !s.activeProject || s.closing || s.printing || s.updating || s.sorting)
        return d;
    // 2. Shown and free: now.
    if (!s.busy && s.shown) {
        d.followUp = true;
        if (s.synopticShown) {
            UptoDate = false;
            d.action = TGeneralRefreshAction::Noted;
        } else if (UptoDate && wParam != 0 && lParam >= 0) {
            int index = int(lParam);
            if (Queued() && index > 0) {
                append(index);
                index = 0;
            }
            d.action = TGeneralRefreshAction::Refresh;
            d.index = index;
            Clear();
        } else if (wParam != 0) {
            Clear();
            d.action = TGeneralRefreshAction::Rebuild;
        } else {
            UptoDate = false;
            d.action = TGeneralRefreshAction::Noted;
        }
        return d;
    }
    // 3. Busy or not shown: noted for later.
    d.action = TGeneralRefreshAction::Noted;
    if (!UptoDate || lParam < 0) {
        UptoDate = false;
        Clear();
    } else if (lParam <= 32766) {
        append(int(lParam));
    }
    return d;
}

} // namespace fer

#pragma once
// When circuits change, what the general diagram does: refresh now, rebuild,
// or only note that it is out of date and which circuits to refresh once the
// main window is free again or the diagram is shown.
#include <cstdint>
#include <vector>

namespace fer {

// What the diagram is doing and where it is shown when the change arrives.
struct TGeneralRefreshState {
    bool project = true;       // the window has its project
    bool activeProject = true; // the project is the active one
    bool closing = false, printing = false, updating = false, sorting = false;
    bool busy = false;           // the main window is busy
    bool shown = true;           // the general diagram is the project window's view
    bool synopticShown = false;  // the synoptic stands in its place
};

enum class TGeneralRefreshAction {
    Ignore,        // nothing at all
    Noted,         // out of date or queued; nothing drawn now
    Refresh,       // the diagram is refreshed now (for circuit Index, 0 for all)
    Rebuild        // the diagram is built again now
};

struct TGeneralRefreshDecision {
    TGeneralRefreshAction action = TGeneralRefreshAction::Ignore;
    int index = 0;
    // The board diagram is marked out of date and the tree's state marks checked.
    bool followUp = false;
};

// The circuits waiting for a refresh, at most kCapacity of them.
class TGeneralRefreshQueue {
public:
    static constexpr int kCapacity = 16383;

    bool UptoDate = false;

    // Message 1343 (WParam, LParam: a circuit index, 0 for all, -1 for none).
    TGeneralRefreshDecision CircuitsChanged(const TGeneralRefreshState& state, intptr_t wParam, intptr_t lParam);
    // After a busy spell: whether the diagram asks itself for a refresh.
    bool NeedsRefresh(bool synopticShown) const { return !synopticShown && (!UptoDate || Queued()); }

    bool Queued() const { return m_toDo && !m_items.empty(); }
    const std::vector<uint16_t>& Items() const { return m_items; }
    void Clear()
    {
        m_items.clear();
        m_toDo = false;
    }

private:
    void append(int index);
    std::vector<uint16_t> m_items;
    bool m_toDo = false;
};

} // namespace fer

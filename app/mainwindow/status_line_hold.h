#pragma once
// The status line held while a work shows its progress: the texts that follow
// one another in its first panel (one a step) are painted in place instead of
// laying the line, and the whole window with it, out again at every step.
// The line keeps the layout it took with the bar; it is laid out again as
// soon as the work ends, the bar goes or the line changes width.
class QStatusBar;

namespace fer {

class TStatusLineHold {
public:
    // Before the line's widgets change for a step: `steady` when the bar was
    // already shown and stays. A hold that no longer fits goes.
    void Before(QStatusBar& line, bool steady);
    // After they changed: a steady line is laid out as it is now, then held.
    void After(QStatusBar& line, bool steady);
    bool Held() const { return m_held; }

private:
    void release(QStatusBar& line);
    bool m_held = false;
    int m_width = -1;
};

} // namespace fer

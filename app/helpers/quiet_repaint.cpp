#include "helpers/quiet_repaint.h"

#include <QWidget>

namespace fer {

// A widget whose updates are off ignores repaint(); turning them on again
// asks for one update.
TQuietRepaint::TQuietRepaint(QWidget& widget) : m_widget(widget), m_updates(widget.updatesEnabled())
{
    if (m_updates)
        m_widget.setUpdatesEnabled(false);
}

TQuietRepaint::~TQuietRepaint()
{
    if (m_updates)
        m_widget.setUpdatesEnabled(true);
}

} // namespace fer

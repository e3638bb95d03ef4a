#include "mainwindow/status_line_hold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QStatusBar>

namespace fer {

void TStatusLineHold::Before(QStatusBar& line, bool steady)
{
    if (m_held && (!steady || !line.isVisible() || line.width() != m_width))
        release(line);
}

void TStatusLineHold::After(QStatusBar& line, bool steady)
{
    if (m_held || !steady || !line.isVisible())
        return;
    QLayout* layout = line.layout();
    if (!layout)
        return;
    // A disabled layout neither follows its widgets' new size hints nor asks
    // its window for a new layout.
    layout->activate();
    layout->setEnabled(false);
    m_held = true;
    m_width = line.width();
}

void TStatusLineHold::release(QStatusBar& line)
{
    m_held = false;
    // The line may have rebuilt its layout meanwhile (a widget added): that one is not held.
    QLayout* layout = line.layout();
    if (!layout || layout->isEnabled())
        return;
    layout->setEnabled(true);
    layout->invalidate();
    // Laid out with the next events, with whatever else changed.
    QCoreApplication::postEvent(&line, new QEvent(QEvent::LayoutRequest));
}

} // namespace fer

// The main window's source selector.
#include "mainwindow/main_window.h"

#include <QComboBox>

namespace fer {

int TMainFerlan5::SourceSelectorIndex() const
{
    return m_surfaces.curSrc ? std::max(0, m_surfaces.curSrc->currentIndex()) : 0;
}

void TMainFerlan5::SetSourceSelectorIndex(int index)
{
    if (!m_surfaces.curSrc || index < 0 || index >= m_surfaces.curSrc->count())
        return;
    // The selector's change runs "ActSrcCur", which shows the project from that supply.
    m_surfaces.curSrc->setCurrentIndex(index);
}

} // namespace fer

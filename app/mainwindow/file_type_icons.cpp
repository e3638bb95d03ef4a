/*
 * Caches file icons by extension and renders each at two sizes. IconIndex first brings the
 * existing pixmaps to the current screen scale, then finds or appends an entry. The icon and
 * pixmap lists grow together, so one index is valid in all three.
 */
#include "mainwindow/file_type_icons.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace fer {

TIconesFileList::TIconesFileList(QIcon general) : m_general(std::move(general))
{
    Dpi = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->logicalDotsPerInch() : 96.0;
    };
    SystemIcon = [](const QString& fileName) { return QFileIconProvider().icon(QFileInfo(fileName)); };
    // Needs Dpi to be set already. Dpi must stay callable, whereas SystemIcon may be empty.
    m_smallSize = scaled(16, Dpi());
}

// Rounds to the nearest pixel against a base of 96: 16 at 120 dots per inch gives 20.
int TIconesFileList::scaled(int size, double dpi) { return static_cast<int>(std::lround(size * dpi / 96.0)); }

void TIconesFileList::resize(int smallSize)
{
    m_smallSize = smallSize;
    const int large = 2 * smallSize;
    for (int i = 0; i < m_icons.size(); ++i) {
        // Pixmaps are replaced in place, so indexes already handed out stay valid.
        m_small[i] = m_icons[i].pixmap(smallSize, smallSize);
        m_large[i] = m_icons[i].pixmap(large, large);
    }
}

int16_t TIconesFileList::IconIndex(const QString& fileName)
{
    m_fileName = fileName;
    const QFileInfo info(fileName);
    // Files that do not exist share the empty key with files lacking a suffix, and so get the
    // general icon. Case is kept: .PDF and .pdf are separate entries.
    m_ext = info.exists() && !info.suffix().isEmpty() ? QLatin1Char('.') + info.suffix() : QString();
    const int smallSize = scaled(16, Dpi());
    if (smallSize != m_smallSize)
        resize(smallSize);
    const auto found = m_index.constFind(m_ext);
    if (found != m_index.cend())
        return static_cast<int16_t>(found.value());
    QIcon icon = m_ext.isEmpty() || !SystemIcon ? m_general : SystemIcon(fileName);
    if (icon.isNull())
        icon = m_general;
    m_icons << icon;
    m_small << icon.pixmap(m_smallSize, m_smallSize);
    m_large << icon.pixmap(2 * m_smallSize, 2 * m_smallSize);
    const int index = static_cast<int>(m_small.size()) - 1;
    m_index.insert(m_ext, index);
    return static_cast<int16_t>(index);
}

} // namespace fer

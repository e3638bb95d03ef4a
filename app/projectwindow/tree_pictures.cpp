/*
 * Hands out the tree pictures by slot and keeps each one after its first drawing. Slots below
 * kChartCount are filled together from the distribution chart's images, the later ones one at a
 * time from theme icons.
 */
#include "projectwindow/tree_pictures.h"

#include "controls/theme_icon.h"
#include "generaldiagram/synoptic_chart.h"

#include <QIcon>

#include <utility>

namespace fer {

const QPixmap& TTreePictures::Picture(int index)
{
    // Static, so that the reference returned for a bad index outlives the call.
    static const QPixmap none;
    if (index < 0 || index >= kCount)
        return none;
    const size_t at = size_t(index);
    if (index < kChartCount) {
        if (!m_chartDrawn) {
            // The copy stops at the shorter of the two sizes: missing images leave null pictures,
            // extra ones are dropped.
            std::vector<QPixmap> chart = SynopticImages(16);
            for (size_t i = 0; i < chart.size() && i < size_t(kChartCount); ++i)
                m_list[i] = std::move(chart[i]);
            m_chartDrawn = true;
        }
        return m_list[at];
    }
    if (!m_drawn[at]) {
        // A theme's picture is read from its file and drawn: only the ones a
        // run shows are.
        const std::pair<int, const char*> themes[] = {{13, "document-properties"},
                                                      {14, "ferlan-symbols"},
                                                      {15, "folder-documents"},
                                                      {16, "document-print"},
                                                      {17, "image-x-generic"},
                                                      {18, "view-history"},
                                                      {19, "edit-find"},
                                                      {24, "ferlan-cable-routes"},
                                                      {25, "view-list-details"},
                                                      {26, "ferlan-terminals"},
                                                      {27, "ferlan-enclosure"},
                                                      {28, "view-task"}};
        // A slot without an entry, such as 12 or 20, keeps its null picture and is still marked
        // drawn, so the table is not searched again.
        for (const auto& [slot, theme] : themes)
            if (slot == index)
                m_list[at] = ThemeIcon(QString::fromLatin1(theme)).pixmap(16, 16);
        m_drawn[at] = true;
    }
    return m_list[at];
}

} // namespace fer

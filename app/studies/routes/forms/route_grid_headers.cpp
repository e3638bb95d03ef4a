/*
 * Works out what a header cell of the routes grid holds and paints it in place of the base style's
 * drawing. drawControl asks the callback for the active cell, turns the section into a numbered
 * row or column, and lets RouteHeaderCell choose the text and the highlight before anything is
 * painted.
 */
#include "studies/routes/forms/route_grid_headers.h"

#include "studies/routes/route_rows.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>

namespace fer {

namespace {

// A colour reference keeps red in its low byte: 7323903 is 0x6FC0FF, which gives red 255, green
// 192 and blue 111.
QColor FromRef(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

} // namespace

TRouteHeaderCell RouteHeaderCell(int col, int row, int activeCol, int activeRow)
{
    TRouteHeaderCell cell;
    if (col == 0) {
        cell.Text = QString::number(row);
        cell.Highlighted = row == activeRow;
    } else if (row == 0) {
        const QStringList headings = RouteColumnTitles().split(QLatin1Char('\t'));
        cell.Text = col >= 1 && col <= headings.size() ? headings[col - 1] : QString();
        cell.Highlighted = col == activeCol;
    }
    cell.Text.truncate(kRouteHeaderMaxText);
    return cell;
}

TRouteHeaderStyle::TRouteHeaderStyle(std::function<std::pair<int, int>()> active) : m_active(std::move(active)) {}

void TRouteHeaderStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (element != CE_Header || !header || !painter) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Without a callback the active cell is (0, 0), which highlights nothing, since the sections
    // drawn are numbered from 1.
    const auto [activeCol, activeRow] = m_active ? m_active() : std::pair<int, int>(0, 0);
    // Qt counts sections from 0, the grid's rows and columns from 1: section 0 is row 1 or the
    // first heading.
    const int n = header->section + 1;
    const TRouteHeaderCell cell = header->orientation == Qt::Horizontal ? RouteHeaderCell(n, 0, activeCol, activeRow)
                                                                        : RouteHeaderCell(0, n, activeCol, activeRow);
    const QRect r = header->rect;
    painter->save();
    painter->setClipRect(r);
    painter->fillRect(r, FromRef(ShadowColor));
    painter->fillRect(r.adjusted(1, 1, 0, 0), cell.Highlighted ? FromRef(kRouteHeaderHighlight) : FromRef(ShadowColor));
    // The header bar gives the painter the heading's font.
    const QFont font = painter->font();
    painter->setPen(FromRef(ShadowText));
    const QString text = QFontMetrics(font).elidedText(cell.Text, Qt::ElideRight, r.width() - 2);
    painter->drawText(r, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
    painter->restore();
}

} // namespace fer

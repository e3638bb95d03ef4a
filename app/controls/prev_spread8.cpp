#include "controls/prev_spread8.h"

#include "platform/spread/spread_sheet.h"

#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <cmath>

namespace fer {

using platform::spread::SpreadPrinter;
using platform::spread::TSSPrintFormat;
using platform::spread::TSSPrintProc;

TCustomFPrevSpread8::TCustomFPrevSpread8(QWidget* parent) : QWidget(parent)
{
    FGrayAreaColor = palette().color(QPalette::Button);
    resize(185, 105);
}

void TCustomFPrevSpread8::sent()
{
    ++SettingsSent;
    update();
}

void TCustomFPrevSpread8::SetAllowUserZoom(bool v)
{
    if (v == FAllowUserZoom)
        return;
    FAllowUserZoom = v;
    sent();
}

void TCustomFPrevSpread8::SetGrayAreaColor(const QColor& c)
{
    FGrayAreaColor = c;
    sent();
}

#define FER_SETTER(Name, Field, Type)                                                                                  \
    void TCustomFPrevSpread8::Set##Name(Type v)                                                                        \
    {                                                                                                                  \
        if (v == Field)                                                                                                \
            return;                                                                                                    \
        Field = v;                                                                                                     \
        sent();                                                                                                        \
    }

FER_SETTER(GrayAreaMarginH, FGrayAreaMarginH, int)
FER_SETTER(GrayAreaMarginType, FGrayAreaMarginType, TSPVGrayAreaMargin)
FER_SETTER(GrayAreaMarginV, FGrayAreaMarginV, int)
FER_SETTER(PageBorderWidth, FPageBorderWidth, int16_t)
FER_SETTER(PageGutterH, FPageGutterH, int)
FER_SETTER(PageGutterV, FPageGutterV, int)
FER_SETTER(PageShadowWidth, FPageShadowWidth, int16_t)
FER_SETTER(ScrollBarH, FScrollBarH, TSPVScrollBar)
FER_SETTER(ScrollBarV, FScrollBarV, TSPVScrollBar)
FER_SETTER(ScrollIncH, FScrollIncH, int)
FER_SETTER(ScrollIncV, FScrollIncV, int)
#undef FER_SETTER

void TCustomFPrevSpread8::SetPageBorderColor(const QColor& c)
{
    if (c == FPageBorderColor)
        return;
    FPageBorderColor = c;
    sent();
}

void TCustomFPrevSpread8::SetPageShadowColor(const QColor& c)
{
    if (c == FPageShadowColor)
        return;
    FPageShadowColor = c.toRgb();
    sent();
}

void TCustomFPrevSpread8::SetPageViewPercentage(int16_t v)
{
    if (v == FPageViewPercentage)
        return;
    FPageViewPercentage = v;
    sent();
    if (OnSpvZoom)
        OnSpvZoom(this);
}

void TCustomFPrevSpread8::SetPageMultiCntH(int16_t v)
{
    FPageMultiCntH = v;
    sent();
    if (v > 1)
        SetPageViewType(pvMultiplePages);
}

void TCustomFPrevSpread8::SetPageMultiCntV(int16_t v)
{
    FPageMultiCntV = v;
    sent();
    if (v > 1)
        SetPageViewType(pvMultiplePages);
}

void TCustomFPrevSpread8::SetPageViewType(TSPVPageViewType v)
{
    FPageViewType = v;
    sent();
    if (v != pvMultiplePages) {
        FPageMultiCntV = 1;
        sent();
        FPageMultiCntH = 1;
        sent();
    }
}

void TCustomFPrevSpread8::SetZoomState(TSPVZoomState v)
{
    if (v == FZoomState)
        return;
    FZoomState = v;
    sent();
    if (OnSpvZoom)
        OnSpvZoom(this);
}

void TCustomFPrevSpread8::SetPageCurrent(int page)
{
    m_current = std::clamp(page, 1, std::max(1, PageCount()));
    sent();
    if (OnSpvPageChange)
        OnSpvPageChange(this);
}

void TCustomFPrevSpread8::SethWndSpread(TCustomFSpread8* grid)
{
    FhWndSpread = grid;
    sent();
    relayout();
}

QSizeF TCustomFPrevSpread8::pageSize() const
{
    TSSPrintFormat f;
    intptr_t proc = 0, data = 0;
    if (FhWndSpread)
        FhWndSpread->GetPrintOptions(f, proc, data);
    const QPageLayout a4(QPageSize(QPageSize::A4),
                         f.wOrientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
    return a4.fullRect(QPageLayout::Inch).size() * 96.0;
}

void TCustomFPrevSpread8::relayout()
{
    m_pages.clear();
    if (!FhWndSpread || !FhWndSpread->Handle())
        return;
    TSSPrintFormat f;
    intptr_t proc = 0, data = 0;
    FhWndSpread->GetPrintOptions(f, proc, data);
    const QPageLayout a4(QPageSize(QPageSize::A4),
                         f.wOrientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
    m_pages = SpreadPrinter::layoutWithBands(*FhWndSpread->Handle(), f, SpreadPrinter::printableArea(f, a4),
                                             reinterpret_cast<const TSSPrintProc*>(proc), data);
    m_current = std::clamp(m_current, 1, std::max(1, PageCount()));
}

int16_t TCustomFPrevSpread8::PagePercentageActual() const
{
    if (FPageViewType == pvPercentage)
        return FPageViewPercentage;
    const QSizeF page = pageSize();
    const int across = std::max<int>(1, FPageMultiCntH), down = std::max<int>(1, FPageMultiCntV);
    const double fit = std::min((width() - 20.0) / (page.width() * across), (height() - 20.0) / (page.height() * down));
    return int16_t(std::max(1L, std::lround(fit * 100)));
}

int16_t TCustomFPrevSpread8::PagesPerScreen() const
{
    return FPageViewType == pvMultiplePages ? int16_t(FPageMultiCntH * FPageMultiCntV) : int16_t(1);
}

void TCustomFPrevSpread8::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), FGrayAreaColor);
    if (!FhWndSpread || !FhWndSpread->Handle() || m_pages.empty())
        return;
    TSSPrintFormat f;
    intptr_t proc = 0, data = 0;
    FhWndSpread->GetPrintOptions(f, proc, data);
    const QSizeF page = pageSize();
    const double zoom = PagePercentageActual() / 100.0;
    const int across = FPageViewType == pvMultiplePages ? std::max<int>(1, FPageMultiCntH) : 1;
    const int down = FPageViewType == pvMultiplePages ? std::max<int>(1, FPageMultiCntV) : 1;
    const double w = page.width() * zoom, h = page.height() * zoom;
    for (int j = 0; j < down; ++j) {
        for (int i = 0; i < across; ++i) {
            const int index = m_current - 1 + j * across + i;
            if (index >= PageCount())
                return;
            const QRectF target(10 + i * (w + 10), 10 + j * (h + 10), w, h);
            p.fillRect(target.translated(FPageShadowWidth, FPageShadowWidth), FPageShadowColor);
            p.fillRect(target, Qt::white);
            p.setPen(QPen(FPageBorderColor, FPageBorderWidth));
            p.drawRect(target);
            p.save();
            p.setClipRect(target);
            const QRectF inner = target.adjusted(f.fMarginLeft * 96 * zoom, f.fMarginTop * 96 * zoom,
                                                 -f.fMarginRight * 96 * zoom, -f.fMarginBottom * 96 * zoom);
            p.setPen(Qt::black);
            SpreadPrinter::paintPage(*FhWndSpread->Handle(), f, m_pages, index, p, inner, zoom,
                                     reinterpret_cast<const TSSPrintProc*>(proc), data);
            p.restore();
        }
    }
}

void TCustomFPrevSpread8::mousePressEvent(QMouseEvent* e)
{
    if (!FAllowUserZoom || e->button() != Qt::LeftButton)
        return;
    SetZoomState(FZoomState == zsOut ? zsIn : zsOut);
    if (FZoomState == zsIn) {
        FPageViewType = pvPercentage;
        SetPageViewPercentage(100);
    } else {
        SetPageViewType(pvWholePage);
    }
}

} // namespace fer

#pragma once
// The print-preview control of a spreadsheet grid: the pages that the grid
// prints with its print settings, shown one at a time at a zoom, whole, or
// several across and down. Each setting is kept and given to the preview;
// a page change and a zoom change are told by two events.
#include "controls/fspread8.h"

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace fer {

enum TSPVGrayAreaMargin { mtScaled, mtActual };
enum TSPVPageViewType { pvWholePage, pvNormalize, pvPercentage, pvPageWidth, pvPageHeihgt, pvMultiplePages };
enum TSPVZoomState { zsIndeterminate, zsIn, zsOut, szSwitch };
enum TSPVScrollBar { sbShow, sbAuto, sbHide };

class TCustomFPrevSpread8 : public QWidget {
    Q_OBJECT
public:
    explicit TCustomFPrevSpread8(QWidget* parent = nullptr);

    bool AllowUserZoom() const { return FAllowUserZoom; }
    void SetAllowUserZoom(bool v);
    QColor GrayAreaColor() const { return FGrayAreaColor; }
    void SetGrayAreaColor(const QColor& c);
    int GrayAreaMarginH() const { return FGrayAreaMarginH; }
    void SetGrayAreaMarginH(int v);
    TSPVGrayAreaMargin GrayAreaMarginType() const { return FGrayAreaMarginType; }
    void SetGrayAreaMarginType(TSPVGrayAreaMargin v);
    int GrayAreaMarginV() const { return FGrayAreaMarginV; }
    void SetGrayAreaMarginV(int v);
    QColor PageBorderColor() const { return FPageBorderColor; }
    void SetPageBorderColor(const QColor& c);
    int16_t PageBorderWidth() const { return FPageBorderWidth; }
    void SetPageBorderWidth(int16_t v);
    int PageCurrent() const { return m_current; }
    void SetPageCurrent(int page);
    int PageGutterH() const { return FPageGutterH; }
    void SetPageGutterH(int v);
    int PageGutterV() const { return FPageGutterV; }
    void SetPageGutterV(int v);
    int16_t PageMultiCntH() const { return FPageMultiCntH; }
    void SetPageMultiCntH(int16_t v);
    int16_t PageMultiCntV() const { return FPageMultiCntV; }
    void SetPageMultiCntV(int16_t v);
    QColor PageShadowColor() const { return FPageShadowColor; }
    void SetPageShadowColor(const QColor& c);
    int16_t PageShadowWidth() const { return FPageShadowWidth; }
    void SetPageShadowWidth(int16_t v);
    int16_t PageViewPercentage() const { return FPageViewPercentage; }
    void SetPageViewPercentage(int16_t v);
    TSPVPageViewType PageViewType() const { return FPageViewType; }
    void SetPageViewType(TSPVPageViewType v);
    TSPVScrollBar ScrollBarH() const { return FScrollBarH; }
    void SetScrollBarH(TSPVScrollBar v);
    TSPVScrollBar ScrollBarV() const { return FScrollBarV; }
    void SetScrollBarV(TSPVScrollBar v);
    int ScrollIncH() const { return FScrollIncH; }
    void SetScrollIncH(int v);
    int ScrollIncV() const { return FScrollIncV; }
    void SetScrollIncV(int v);
    TSPVZoomState ZoomState() const { return FZoomState; }
    void SetZoomState(TSPVZoomState v);
    TCustomFSpread8* hWndSpread() const { return FhWndSpread; }
    void SethWndSpread(TCustomFSpread8* grid);
    // The zoom in use, and the pages the view shows at once.
    int16_t PagePercentageActual() const;
    int16_t PagesPerScreen() const;
    // The pages of the grid as they print.
    int PageCount() const { return int(m_pages.size()); }

    std::function<void(QObject* sender)> OnSpvPageChange;
    std::function<void(QObject* sender)> OnSpvZoom;
    // Settings given to the preview since creation (for its tests).
    int SettingsSent = 0;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void sent();
    void relayout();
    QSizeF pageSize() const;

    bool FAllowUserZoom = true;
    QColor FGrayAreaColor;
    int FGrayAreaMarginH = 100;
    TSPVGrayAreaMargin FGrayAreaMarginType = mtScaled;
    int FGrayAreaMarginV = 100;
    QColor FPageBorderColor = QColor(0, 0, 0x80);
    int16_t FPageBorderWidth = 2;
    int FPageGutterH = -1, FPageGutterV = -1;
    int16_t FPageMultiCntH = 1, FPageMultiCntV = 1;
    QColor FPageShadowColor = Qt::black;
    int16_t FPageShadowWidth = 2;
    int16_t FPageViewPercentage = 100;
    TSPVPageViewType FPageViewType = pvWholePage;
    TSPVScrollBar FScrollBarH = sbAuto, FScrollBarV = sbAuto;
    int FScrollIncH = 360, FScrollIncV = 360;
    TSPVZoomState FZoomState = zsOut;
    QPointer<TCustomFSpread8> FhWndSpread;
    std::vector<platform::spread::PrintPage> m_pages;
    int m_current = 1;
};

class TPreviewSpr8 : public TCustomFPrevSpread8 {
    Q_OBJECT
public:
    using TCustomFPrevSpread8::TCustomFPrevSpread8;
};

} // namespace fer

/*
 * Splits the preview between a scroll area, which holds the printer-out, page number, zoom and
 * drag state, and a child surface, which takes the paint and mouse events and reaches that state
 * through its back pointer. A host attaches a printer-out with SetPrinterOut and starts it with
 * Preview; the preview dialog calls ClosePreview before attaching another. OnShowPage and
 * OnKeyDown let the host follow the page and take keys without subclassing.
 */
#pragma once
// The page preview control: one page of a printer-out at a chosen zoom in a
// scrolling box, the page margins, the dragging of a margin or of a column
// boundary of a printed table, and the saving of the page as a metafile.
// TPagePreview is the page surface inside it.
#include "platform/metafile/metafile.h"
#include "print/framework/printer_out.h"
#include "print/framework/table_printer.h"

#include <QPointer>
#include <QScrollArea>
#include <functional>

class QIODevice;

namespace fer {

class TPPreview;

enum TZoomState { tsZoomToFit, tsZoomToWidth };

class TPagePreview : public QWidget {
    Q_OBJECT
public:
    explicit TPagePreview(TPPreview* preview);
    TPPreview* Preview() const { return m_preview; }
    int HeaderSize();
    int FooterSize();
    TPageRect GetRectMarges(TMarges index);
    void SetRectMarges(TMarges index, const TPageRect& r);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TCustomPrinterOut* owner();
    TPPreview* m_preview;
};

class TPPreview : public QScrollArea {
    Q_OBJECT
public:
    explicit TPPreview(QWidget* parent = nullptr);
    ~TPPreview() override;

    TCustomPrinterOut* PrinterOut() const { return m_printerOut; }
    void SetPrinterOut(TCustomPrinterOut* printerOut);
    std::function<void(TPPreview*)> OnShowPage;
    std::function<void(QKeyEvent*)> OnKeyDown;
    int PageNumber() const { return m_pageNumber; }
    void SetPageNumber(int value);
    int PageCount() const;
    int Zoom() const { return m_zoom; }
    void SetZoom(int value);
    TZoomState ZoomState() const { return m_zoomState; }
    void SetZoomState(TZoomState state);
    // A zoom percentage the user picked, such as 150, or 0 when the zoom follows the window. The
    // preview dialog sets it before it changes the zoom state, so keep that order when adding
    // another way to zoom.
    int ZoomForce = 0;
    bool Printing() const { return m_printing; }
    void SetPrinting(bool value);
    TPageRect Margins();
    void SetMargins(const TPageRect& margins);
    bool ShowMargins() const { return m_showMargins; }
    void SetShowMargins(bool value);
    bool WithHeadFoot();
    bool DragMargin() const { return m_dragMargin; }
    bool IsAtteindreFolio = false;
    bool ZoomSwapped = false;

    void Preview(int orient);
    bool ClosePreview();
    void SetPage(int n);
    void NextPage();
    void PrevPage();
    void FirstPage();
    void LastPage();
    void ZoomToFit();
    void ZoomToWidth();
    void ZoomToValue();
    int GetToFitValue();
    void UpdatePageCount(TCustomPrinterOut* local, bool resizingPage);
    bool SurMarges(const QPoint& point);
    bool SurColonne(const QPoint& point);
    void SaveToMetaFile(platform::TMetafile& metafile);
    // When it returns false, the reason is expected in `error`; the callers show that text to the
    // user as it stands.
    bool SaveToFile(const QString& fileName, QString* error = nullptr);
    void SaveToStream(QIODevice& stream);
    void Refresh();
    virtual void DoShowPage();
    void ToggleZoom();

    // The part of the printer-out that draws the current page, and its folio printer.
    TCustomPrinterOut* ActivePart();
    TTab2Print* Tab2Print() const { return m_tab2Print; }
    TPageRect GetPageRect(bool printable);
    void RenderPage(TCanvas& canvas);
    TPagePreview* Surface() const { return m_surface; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    friend class TPagePreview;
    void updateLayout();
    void sizePage();
    void recomputeMargins();
    void drawMargins(QPainter& p);
    TCustomPrinterOut* marginsOwner();

    // Not owned. The guarded pointer turns null when the printer-out is destroyed, even in the
    // middle of a print, so test PrinterOut() again after a call that may destroy it.
    QPointer<TCustomPrinterOut> m_printerOut;
    TPagePreview* m_surface;
    // 0 until a page is set; page numbers shown to the user start at 1.
    int m_pageNumber = 0;
    int m_zoom = 0;
    TZoomState m_zoomState = tsZoomToFit;
    bool m_printing = false;
    bool m_showMargins = false;
    bool m_dragMargin = false;
    bool m_dragCol = false;
    // -1 here and mgNone below are the resting values: no column boundary and no margin is held.
    int m_colMove = -1;
    TMarges m_margeMove = mgNone;
    QPoint m_oldPt;
    bool m_oldPreviewButton = true;
    QPointer<TTab2Print> m_tab2Print;
};

} // namespace fer

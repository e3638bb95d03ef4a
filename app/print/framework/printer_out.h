#pragma once
// The printer-outs: every printable document of the program. A document is a
// sequence of pages that the printer-out draws one at a time into a page
// metafile (a recorded page, platform/metafile) through its events or its
// virtual operations, then plays onto its target: the printer, the preview
// or a file. TCustomPrinterOut holds the title, the dialogs, the page range
// and page table, the margins and the header and footer sizes, the states,
// the page decorations, the unit conversions and the print job loop;
// TPrinterOut is the document whose pages come from its events.
//
// Units: margins and column widths are thousandths of an inch; page
// positions are pixels of the page (printer pixels while printing, counting
// or saving; screen pixels scaled by the zoom otherwise).
#include "platform/gdi/canvas.h"
#include "platform/metafile/metafile.h"
#include "platform/print/printer.h"
#include "print/framework/print_dialogs.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

class QWidget;

namespace platform {
class TMetafileCanvas;
}

namespace fer {

using platform::TCanvas;
using platform::TPrinterOrientation;
using TPageRect = platform::TRect;

enum TPrintState { psNone, psCalcPage, psPrinting, psPreview };
enum TTampon { ttText, ttImage };
enum TJobStatus { jsNoPrinted, jsOk, jsPrintCanceled };
enum TViews { mvClient, mvHeader, mvFooter, mvCustom };
enum TMarges { mgNone, mgTop, mgBottom, mgLeft, mgRight, mgHeader, mgFooter };

class TCustomPrinterOut;

using TNotifyEvent = std::function<void(TCustomPrinterOut* sender)>;
using TNotifyBeforePaintPage = std::function<void(TCustomPrinterOut* sender, int page, bool& cancelPrint)>;
using TNotifyPaintPage = std::function<void(TCustomPrinterOut* sender, int page)>;
using TNotifyAfterPrintingJob = std::function<void(TCustomPrinterOut* sender, TJobStatus status)>;
using TCopyRightEvent =
    std::function<void(TCustomPrinterOut* sender, TCanvas& canvas, int page, QString& copyright, bool& handled)>;
using TSpecialTextEvent = std::function<void(TCustomPrinterOut* sender, TCanvas& canvas, int page, TPageRect& rect,
                                             QString& metaFileName, bool& handled)>;
using TTamponEvent =
    std::function<void(TCustomPrinterOut* sender, TCanvas& canvas, int page, QString& tampon, TPageRect& rect,
                       float& angle, QColor& color, uint8_t& blendFactor, bool& handled)>;
using TSetSavingToFileEvent = std::function<bool(TCustomPrinterOut* sender, bool value)>;
using TPreviewMouseEvent = std::function<void(QWidget* control, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                              int x, int y)>;

class TCustomPrinterOut : public QObject {
    Q_OBJECT
public:
    explicit TCustomPrinterOut(QObject* owner = nullptr);
    ~TCustomPrinterOut() override;

    QString Title;
    // The dialogs: a default one is made on first read when none is given.
    TPrintDialogEx* PrintDlg();
    void SetPrintDlg(TPrintDialogEx* dialog);
    TPageSetupDialogEx* PageSetupDlg();
    void SetPageSetupDlg(TPageSetupDialogEx* dialog);

    bool Collate = false;
    int Copies = 0, FromPage = 0, ToPage = 0, MinPage = 0, MaxPage = 0;
    int Options = 0;
    bool PrintToFile = false;
    TPrintRange PrintRange = prAllPages;
    // The pages to print: numbers and ranges separated by ";" (1;3-8;20).
    QString ListPages;
    bool OrdreInverse = false;
    TPrinterOrientation Orientation() { return GetOrientation(); }
    QString CopyRight, SpecialText, Tampon;
    TTampon TamponType = ttText;
    // Thousandths of an inch; zero while graphics are exported.
    TPageRect Margins();
    int HeaderSize() { return GetHeaderSize(); }
    int FooterSize() { return GetFooterSize(); }
    TPrintState State = psNone;
    // The canvas of the page being drawn; none outside a page view.
    TCanvas* Canvas() const;
    // Draws on another printer's page (a folio of this printer inserted in
    // that printer's pages) until given none again.
    void DrawOnCanvasOf(TCanvas* canvas) { m_lentCanvas = canvas; }
    TPageRect RectPage() const { return m_rectPage; }
    TPageRect RectDraw;
    TPageRect PrinterRectPage();
    TPageRect PhysicalRectPage();
    int PageWidth();
    int PageHeight();
    int PhysicalPageWidth();
    int PhysicalPageHeight();
    int PhysicalOfsX();
    int PhysicalOfsY();
    int PageCount = 0;
    bool Continue = false;
    int ActualPage() { return GetActualPage(); }
    QStringList Documents;
    double FolioVersion() { return GetFolioVersion(); }
    TCustomPrinterOut* PrinterOutActif() { return GetPrinterOutActif(); }
    bool SavingToFile() const { return m_savingToFile; }
    QString FileForExp;
    uint8_t FileVers = 0;
    int Zoom() const { return m_zoom; }
    QPointer<QWidget> FrmStdPreview;
    int IDModeleDoc = 0;
    bool ResizeNecessitePageCount = true;
    bool ResizingRectPage = false;

    TNotifyEvent OnBeforePrint, OnAfterPrint, OnPrinterChange;
    // Asked once the print dialog is confirmed, before a page is drawn:
    // false ends the print with nothing written (the owner told the user why).
    std::function<bool()> ConfirmOutput;
    TNotifyBeforePaintPage OnBeforePage;
    TNotifyPaintPage OnAfterPage, OnPrintClient, OnPrintHeader, OnPrintFooter;
    TCopyRightEvent OnCopyRight;
    TSpecialTextEvent OnSpecialText;
    TTamponEvent OnTampon;
    TSetSavingToFileEvent OnSetSavingToFile;
    TNotifyAfterPrintingJob OnAfterPrintingJob;
    TPreviewMouseEvent OnMouseUp, OnMouseMove;

    // The page table: the pages to print in their order.
    QVector<int> FTableauPages;
    int FTrueFromPage = 0, FTrueToPage = 0;
    bool FWithHeadFoot = false;
    TPageRect GetRectMarges(TMarges index) const { return m_rectMarges[index]; }
    void SetRectMarges(TMarges index, const TPageRect& r) { m_rectMarges[index] = r; }
    int HRectMarges = 1;
    TPageRect PreviewRect;
    bool DonePrintingForNewPreview = false;
    QObject* JvAppRegistryStorageForms = nullptr;

    // ---- virtual operations, in the order of their declaration
    virtual void GetPrinterRectPage(TPageRect& rect);
    virtual void SetMargins(const TPageRect& margins);
    virtual int GetActualPage() { return m_actualPage; }
    virtual void SetActualPage(int page) { m_actualPage = page; }
    virtual double GetFolioVersion() { return -1; }
    virtual TCustomPrinterOut* GetPrinterOutActif() { return this; }
    virtual void PreparePage(int page) {}
    virtual void SetZoom(int value) { m_zoom = value; }
    virtual void DoPrinterChange();
    virtual void SetOrientation(TPrinterOrientation value) { m_orientation = value; }
    virtual TPrinterOrientation GetOrientation() { return m_orientation; }
    // The paper of the current page: its folio template's, or none (the chosen paper).
    virtual QPageSize GetPaperSize() { return QPageSize(); }
    virtual void SetRectPage(const TPageRect& rect) { m_rectPage = rect; }
    virtual void ClipToRect(const TPageRect& rect);
    virtual void BeginPrintJob();
    virtual void EndPrintJob();
    virtual bool BeginPage(TCanvas& canvas, int page, const TPageRect& rect);
    virtual int GetFooterSize();
    virtual int GetHeaderSize();
    virtual void SetFooterSize(int value);
    virtual void SetHeaderSize(int value);
    virtual void ComputePageRange();
    virtual void UpdatePrinterFontDPI();
    virtual void DrawCopyRight(TCanvas& canvas, int page);
    virtual void DrawSpecialText(TCanvas& canvas, int page, const TPageRect& rect);
    virtual void DrawTampon(TCanvas& canvas, int page);
    virtual void CheckMarginsFit();
    virtual void SetSavingToFile(bool value);
    virtual void PrintPageView(TCanvas& canvas, int page, TViews view);
    virtual bool IsExportGrf();
    virtual void GetPageCount();
    virtual bool Print(bool bCanPreview, bool bPrompt, QWidget* parentForm = nullptr);
    virtual void Preview(bool showConfig) = 0;
    virtual bool PageSetup();
    virtual void DoAfterPrint();
    virtual void DoBeforeDXFxport() {}
    virtual int PixelToInch(int value, bool horiz = true);
    virtual int InchToPixel(int value, bool horiz = true);
    virtual void CalcRectDraw(TViews view, TPageRect& rect);
    virtual bool PageOk(int page);

    // ---- other operations
    // A capability of the printer (platform::TDeviceCap), adjusted to a folio's page.
    int GetDeviceCaps(int index);
    // Recounts the pages (ResizingPage: because the page was resized).
    void UpdatePageCount(bool resizingPage);
    int ComputeSize(int size);
    int Millimetres2PixelsX(int mm);
    int Millimetres2PixelsY(int mm);
    int PixelsX2Millimetres(int px);
    int PrinterPixelsX2Screen(int p);
    int PrinterPixelsY2Screen(int p);
    // The line types of the tables: 0 null pen, 1 no line (drawn dotted by the
    // caller), 2 dot, 3 dash, 4 dash-dot, 5 dash-dot-dot, 6 solid, 7 solid and
    // two wide (one wide for a DXF export); answers whether the pen draws.
    bool PreparePen(int lineType, const QColor& color, QPen& pen);
    static void SetClipRect(TCanvas& canvas, const TPageRect& rect);
    void AdaptCanvasFont(TCanvas& canvas);
    void DrawMetafileFile(TCanvas& canvas, const TPageRect* rect, const QString& fileName);
    // Runs the print dialog with the printer-out's settings; true on OK.
    bool ExecutePrintDlg(bool bCanPreview, QWidget* parent = nullptr);

    // State a printer leaves in place from one of its pages to the next (the
    // record datasets of its fields, filled once while their records stay the
    // same): `release` undoes it before a page of any other printer, at the end
    // of a job, or when this printer goes. One hold at a time: another
    // printer's releases the one before, the same printer's replaces its own.
    void HoldBetweenPages(std::function<void()> release);
    // Undoes the hold left by any printer (nothing when none is left).
    static void ReleasePageHold();

    // The page metafile and its canvas while a page is drawn.
    platform::TMetafile& Page() { return m_page; }
    // The resolution of the page units: printer pixels per inch while
    // printing, counting or saving, else the page's share of the screen.
    double PageDpi() { return pageDpiY(); }

protected:
    // Opens the page canvas over the page metafile (width × height page units).
    void openPageCanvas(int width, int height);
    void closePageCanvas();
    // Plays the page metafile onto a canvas at a rectangle.
    void stretchPage(TCanvas& canvas, const TPageRect& target);
    // The resolution of the page units: printer pixels per inch while
    // printing, counting or saving, else the page's share of the screen.
    double pageDpiY();
    bool printingOrCounting() const { return State == psPrinting || State == psCalcPage || m_savingToFile; }

    platform::TMetafile m_page;
    std::unique_ptr<platform::TMetafileCanvas> m_pageCanvas;
    TCanvas* m_lentCanvas = nullptr;
    TPageRect m_rectPage;
    int m_actualPage = 0;
    int m_zoom = 0;
    int m_headerSize = 0, m_footerSize = 0;
    bool m_savingToFile = false;
    TPrinterOrientation m_orientation = platform::poPortrait;
    TPageRect m_rectMarges[7];
    QString m_listFromRange;
    int m_kind = -1; // 0 a document, 1 a folio printer, 2 a composite
    QPointer<TPrintDialogEx> m_printDlg;
    QPointer<TPageSetupDialogEx> m_pageSetupDlg;
};

class TPrinterOut : public TCustomPrinterOut {
    Q_OBJECT
public:
    using TCustomPrinterOut::TCustomPrinterOut;
    void GetPageCount() override;
    void Preview(bool showConfig) override;
};

// The print job of the printer object with a state for its scope (restored on every path).
class TStateScope {
public:
    TStateScope(TCustomPrinterOut& p, TPrintState state) : m_p(p), m_old(p.State) { m_p.State = state; }
    ~TStateScope() { m_p.State = m_old; }
    TStateScope(const TStateScope&) = delete;
    TStateScope& operator=(const TStateScope&) = delete;

private:
    TCustomPrinterOut& m_p;
    TPrintState m_old;
};


} // namespace fer

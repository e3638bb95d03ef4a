#pragma once
// The composite printers: a dossier printed as one continuous document made
// of several documents. TCompositePrinterOut chains printer-outs (its page n
// is page k of one item, which becomes the active printer-out);
// TCompositePrinterOutExt chains composites the same way. Both can be
// previewed, printed and exported (page metafiles, DXF files) like one
// document. The items are not owned.
#include "print/framework/printer_out.h"
#include "records/opt_export_graph.h"

#include <QPointer>
#include <QVector>
#include <functional>

namespace fer {


// The page of a laid-out DXF drawing: its top-left corner for page
// position `index` (0-based) with `columns` columns, advancing the running
// state; `cell` is the running largest page side.
struct TDxfLayout {
    int x = 0, y = 0, cell = 0;
    QPoint Place(int index, int columns, int width, int height, TDXFPresentation presentation);
};
// The number of columns for `pages` pages: -1 the square root rounded up, 0 one row (pages + 1).
int DxfColumns(int nbCols, int pages);

class TCompositePrinterOut : public TCustomPrinterOut {
    Q_OBJECT
public:
    explicit TCompositePrinterOut(QObject* owner = nullptr);
    ~TCompositePrinterOut() override;

    // The documents in order (not owned; a document gone leaves an empty item).
    QVector<QPointer<TPrinterOut>> Items;
    int Count() const { return int(Items.size()); }
    void AddItem(TPrinterOut* printerOut) { Items.append(printerOut); }
    void ClearItems();
    int StartPageNumber = 1;
    bool MargesIdentiques = true;
    TCustomPrinterOut* ActivePrinterOut() const { return m_active; }
    int ActivePrinterOutIndex = 0;
    TDXFPresentation Presentation = p_Etalee;

    // The item that holds absolute page `page` becomes active; its page number, -1 when none.
    int GetPrintOutPage(int page);
    int GetAbsolutePage(int page) { return page; }
    bool SaveToWmfFile();
    bool SaveToDxfFile();
    bool SaveToDxfFileP(TDXFPresentation presentation, int nbCols);
    // Whether the print parameters changed since the pages were counted.
    virtual bool ParamsChanged() { return false; }

    int GetActualPage() override;
    double GetFolioVersion() override;
    TCustomPrinterOut* GetPrinterOutActif() override;
    void PreparePage(int page) override;
    void SetZoom(int value) override;
    void SetOrientation(TPrinterOrientation value) override;
    TPrinterOrientation GetOrientation() override;
    QPageSize GetPaperSize() override;
    void BeginPrintJob() override;
    void EndPrintJob() override;
    bool BeginPage(TCanvas& canvas, int page, const TPageRect& rect) override;
    int GetFooterSize() override { return m_footerSize; }
    int GetHeaderSize() override { return m_headerSize; }
    void UpdatePrinterFontDPI() override;
    void SetSavingToFile(bool value) override;
    void GetPageCount() override;
    bool Print(bool bCanPreview, bool bPrompt, QWidget* parentForm = nullptr) override;
    void Preview(bool showConfig) override;
    void DoBeforeDXFxport() override;
    int PixelToInch(int value, bool horiz = true) override;
    int InchToPixel(int value, bool horiz = true) override;
    bool PageOk(int page) override;

    // The last page drawn failed (its error swallowed), and why.
    bool LastPageFailed = false;
    QString LastPageError;
    // The pages that a save wrote (file names), in order.
    QStringList SavedFiles;
    // The message of the last export that failed.
    QString ExportError;

private:
    bool ownedByExt() const;
    QPointer<TCustomPrinterOut> m_active;
};

class TCompositePrinterOutExt : public TCustomPrinterOut {
    Q_OBJECT
public:
    explicit TCompositePrinterOutExt(QObject* owner = nullptr);
    ~TCompositePrinterOutExt() override;

    QVector<QPointer<TCompositePrinterOut>> Items;
    int Count() const { return int(Items.size()); }
    void AddItem(TCompositePrinterOut* composite) { Items.append(composite); }
    void ClearItems();
    int StartPageNumber = 1;
    TCompositePrinterOut* ActiveCompositePrinterOut() const { return m_active; }
    int ActiveCompositePrinterOutIndex = 0;
    bool MargesIdentiques() const { return m_active ? m_active->MargesIdentiques : true; }

    int GetPrintOutPage(int page);
    int GetAbsolutePage(int page);
    bool SaveToWmfFile();
    bool SaveToDxfFile();
    bool SaveToDxfFileP(TDXFPresentation presentation, int nbCols);
    virtual bool ParamsChanged() { return false; }
    // The status of the last print job.
    TJobStatus JobStatus = jsNoPrinted;
    void SetMargins(const TPageRect& margins) override;
    double GetFolioVersion() override;
    TCustomPrinterOut* GetPrinterOutActif() override;
    void SetZoom(int value) override;
    void SetOrientation(TPrinterOrientation value) override;
    TPrinterOrientation GetOrientation() override;
    QPageSize GetPaperSize() override;
    void SetRectPage(const TPageRect& rect) override;
    void BeginPrintJob() override;
    void EndPrintJob() override;
    bool BeginPage(TCanvas& canvas, int page, const TPageRect& rect) override;
    int GetFooterSize() override { return m_active ? m_active->GetFooterSize() : 0; }
    int GetHeaderSize() override { return m_active ? m_active->GetHeaderSize() : 0; }
    void UpdatePrinterFontDPI() override;
    void SetSavingToFile(bool value) override;
    void GetPageCount() override;
    bool Print(bool bCanPreview, bool bPrompt, QWidget* parentForm = nullptr) override;
    void Preview(bool showConfig) override;
    bool PageSetup() override;
    void DoBeforeDXFxport() override;
    int PixelToInch(int value, bool horiz = true) override;
    int InchToPixel(int value, bool horiz = true) override;
    bool PageOk(int page) override;

    // The pages that failed to draw in the last job (their absolute numbers).
    QVector<int> FailedPages;

private:
    // Every composite in turn becomes active and exports (every part, each with its answer).
    bool exportEach(const std::function<bool(TCompositePrinterOut*)>& save);
    QPointer<TCompositePrinterOut> m_active;
};

// The message of a composite without document.
QString NoPageToPrintMessage();

} // namespace fer

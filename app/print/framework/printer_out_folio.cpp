/*
 * Draws pages inside a folio template and manages that template's ownership, language and paper
 * size. A folio comes either from InitialiseFolio, which makes and wires one that this printer
 * deletes, or from SetFolio, which takes one that stays the caller's; FNewFolio tells the two
 * apart. Events of a wired folio are passed on to the printer's own handlers. PrintPageView draws
 * the folio and then the client content on a page canvas, which is stretched onto the real canvas
 * when printing or previewing.
 */
#include "print/framework/printer_out_folio.h"

#include "platform/metafile/metafile_canvas.h"
#include "print/framework/composite_printer_out.h"

#include <QFileInfo>
#include <algorithm>

namespace fer {

// A dynamic_cast of a null pointer gives null, so a null argument, or a composite whose active
// part is not a folio printer, ends in nullptr.
TPrinterOutFolio* FolioPrinterOfPage(TCustomPrinterOut* p)
{
    if (auto* f = dynamic_cast<TPrinterOutFolio*>(p))
        return f;
    if (auto* c = dynamic_cast<TCompositePrinterOut*>(p))
        return dynamic_cast<TPrinterOutFolio*>(c->ActivePrinterOut());
    if (auto* e = dynamic_cast<TCompositePrinterOutExt*>(p))
        if (TCompositePrinterOut* c = e->ActiveCompositePrinterOut())
            return dynamic_cast<TPrinterOutFolio*>(c->ActivePrinterOut());
    return nullptr;
}

TPrinterOutFolio::TPrinterOutFolio(QObject* owner) : TPrinterOut(owner)
{
    InitialiseFolio();
    m_headerSize = 0;
    SetFooterSize(0);
    FWithHeadFoot = false;
    ExternalDraw = false;
}

TPrinterOutFolio::~TPrinterOutFolio()
{
    if (!FNewFolio)
        delete m_folio;
}

// On the constructor's call m_folio is still null and the delete does nothing. On a later call an
// owned folio is replaced, while a caller's folio is merely let go.
void TPrinterOutFolio::InitialiseFolio()
{
    if (!FNewFolio)
        delete m_folio;
    m_folio = new TFolio;
    FNewFolio = false;
    m_folio->FPrinterOut = this;
    connectFolio();
}

// The handlers capture this and look up the printer's events when they are called, so an event
// assigned after construction still takes effect. An unset event leaves the out-parameters
// untouched and answers false or colour 0.
void TPrinterOutFolio::connectFolio()
{
    TFolio* f = m_folio;
    f->FOnPaint = [this](QObject* sender, TCanvas& canvas, TFolio* folio) {
        if (OnFolioPaint)
            OnFolioPaint(sender, canvas, folio);
    };
    f->FOnGetText = [this](QObject*, const QString& oldValue, QString& newValue, TCanvas* dc,
                           const platform::TMetaRecord* text, bool& handled) {
        if (OnFolioGetText)
            OnFolioGetText(this, oldValue, newValue, dc, text, handled);
    };
    f->FOnGetImage = [this](QObject*, QString& image, TCanvas* dc, TPageRect& bounds, bool& handled) {
        if (OnFolioGetImage)
            OnFolioGetImage(this, image, dc, bounds, handled);
    };
    f->FOnGetAttributInfos = [this](QObject* sender, const QString& attrib, TAttribInfos& infos) {
        return OnGetAttributInfos ? OnGetAttributInfos(sender, attrib, infos) : false;
    };
    f->FOnGetAttributGUID = [this](QObject* sender, const TAttributsBlock& block, TAttribInfos& infos) {
        return OnGetAttributGUID ? OnGetAttributGUID(sender, block, infos) : false;
    };
    f->FOnGetPenColor = [this](QObject* sender, const QString& color) -> uint32_t {
        return OnGetPenColor ? OnGetPenColor(sender, color) : 0;
    };
    f->FOnGetBrushColor = [this](QObject* sender, const QString& color) -> uint32_t {
        return OnGetBrushColor ? OnGetBrushColor(sender, color) : 0;
    };
}

void TPrinterOutFolio::SetFolioName(const QString& name)
{
    // The same name does not load the template again; clearing the name first with ClearFolioName
    // lets the same file be read anew.
    if (name == m_folioName)
        return;
    // The file's existence, not the success of the import, decides m_folioExists, which
    // PrintPageView and GetPaperSize rely on.
    m_folioExists = QFileInfo::exists(name);
    m_folioName = name;
    // A template that cannot be read leaves the folio empty; its errors are logged by the folio.
    m_folio->ImportFromFile(name);
    DoFolioLoaded();
}

void TPrinterOutFolio::SetFolio(TFolio* folio)
{
    // Must come before the delete, which would otherwise free the very folio about to be kept.
    if (folio == m_folio)
        return;
    if (!FNewFolio)
        delete m_folio;
    m_folioExists = folio != nullptr;
    m_folio = folio;
    // The given folio gets the back pointer but keeps its own event handlers, as connectFolio is
    // not called for it.
    if (m_folio)
        m_folio->FPrinterOut = this;
    FNewFolio = true;
    DoFolioLoaded();
}

void TPrinterOutFolio::DoFolioLoaded()
{
    if (OnFolioLoaded)
        OnFolioLoaded(this);
}

double TPrinterOutFolio::GetFolioVersion() { return m_folioExists && m_folio ? m_folio->FVersion : -1; }

void TPrinterOutFolio::SetCurrentLanguage(const QString& ext)
{
    if (ext.isEmpty() || !m_folio)
        return;
    const int i = m_folio->FLanguages.IndexOfExt(ext);
    if (i >= 0)
        m_folio->SetCurrentLanguage(i);
}

QString TPrinterOutFolio::CurrentLanguage() const
{
    if (!m_folio || m_folio->FCurrentLanguage < 0 || m_folio->FCurrentLanguage >= m_folio->FLanguages.size())
        return QString();
    return m_folio->FLanguages.at(m_folio->FCurrentLanguage)->Ext();
}

void TPrinterOutFolio::SetCurrentLanguageIndex(int index)
{
    if (!m_folio)
        return;
    // A std::exception thrown for the index stops here and does not reach the caller.
    try {
        m_folio->SetCurrentLanguage(index);
    } catch (const std::exception&) {
    }
}

void TPrinterOutFolio::SetLogoFolio(const QImage& logo)
{
    if (m_folio)
        m_folio->FLogo = logo;
}

void TPrinterOutFolio::GetPrinterRectPage(TPageRect& rect)
{
    // One computed dimension is enough for the folio's own width and height to replace the
    // printer's page.
    if (m_folio && (m_folio->CalcWidth || m_folio->CalcHeight)) {
        rect = {0, 0, m_folio->Width(), m_folio->Height()};
        return;
    }
    TPrinterOut::GetPrinterRectPage(rect);
}

QPageSize TPrinterOutFolio::GetPaperSize()
{
    if (!m_folio || !m_folioExists)
        return QPageSize();
    return TemplatePaper(m_folio->FFolioWidth, m_folio->FFolioHeight);
}

// Sorting the sides gives both orientations the same paper: 4200 × 2970 becomes 297 × 420 mm,
// which matches A3.
QPageSize TemplatePaper(int width, int height)
{
    if (width <= 0 || height <= 0)
        return QPageSize();
    // Tenths of a millimetre, in either orientation.
    const QSizeF portrait(std::min(width, height) / 10.0, std::max(width, height) / 10.0);
    const QPageSize paper(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    // Qt reports an unmatched size as Custom; it is turned into an invalid QPageSize to mean
    // "none".
    return paper.id() == QPageSize::Custom ? QPageSize() : paper;
}

void TPrinterOutFolio::DoBeforeDXFxport()
{
    if (m_folio)
        m_folio->ClearBlockAttrib();
}

void TPrinterOutFolio::CalcRectDraw(TViews view, TPageRect& rect)
{
    TPrinterOut::CalcRectDraw(view, rect);
    const TPageRect printerPage = PrinterRectPage();
    // Scales the folio's offset from the printer page to the page as shown: 2000 units shown on
    // 1000 give 0.5, so an offset of 30 moves Left by 15. An empty printer page gives a factor of
    // 1 instead of a division by zero.
    const double rx = printerPage.Width() > 0 ? double(m_rectPage.Width()) / printerPage.Width() : 1.0;
    const double ry = printerPage.Height() > 0 ? double(m_rectPage.Height()) / printerPage.Height() : 1.0;
    if (m_folio) {
        rect.Left += int(std::lround(m_folio->FOffsetFolio.x() * rx));
        rect.Top += int(std::lround(m_folio->FOffsetFolio.y() * ry));
    }
}

void TPrinterOutFolio::PrintPageView(TCanvas& canvas, int page, TViews view)
{
    if (view != mvClient || !m_folioExists) {
        TPrinterOut::PrintPageView(canvas, page, view);
        return;
    }
    const double savedCorrection = m_folio->CorrectionGrandePolice;
    // Puts the font correction back on every way out, including the return on an empty rectangle
    // and an exception.
    struct TRestoreCorrection {
        TFolio* folio;
        double value;
        ~TRestoreCorrection() { folio->CorrectionGrandePolice = value; }
    } restoreCorrection{m_folio, savedCorrection};
    // The square root softens the correction on paper: 4 becomes 2, while 1 stays 1.
    if (State == psPrinting)
        m_folio->CorrectionGrandePolice = std::sqrt(savedCorrection);
    CalcRectDraw(mvClient, RectDraw);
    if (RectDraw.IsEmpty())
        return;
    // The page canvas starts at 0,0, so RectDraw is moved there for the drawing, while target
    // keeps the real position for stretchPage.
    const TPageRect target = RectDraw;
    RectDraw = {0, 0, target.Width(), target.Height()};
    openPageCanvas(target.Width(), target.Height());
    struct TClose {
        TPrinterOutFolio& p;
        ~TClose() { p.closePageCanvas(); }
    } close{*this};
    TCanvas& pageCanvas = *Canvas();
    // While pages are being calculated the folio is not drawn unless ToujoursDessiner asks for it,
    // but it still receives its rectangle.
    if (State != psCalcPage || ToujoursDessiner)
        m_folio->Draw(pageCanvas, RectDraw);
    else
        m_folio->SetMapRect(RectDraw);
    if (OnPrintClient)
        OnPrintClient(this, page);
    else
        Continue = false;
    closePageCanvas();
    if (State == psPrinting || State == psPreview)
        stretchPage(canvas, target);
}

} // namespace fer

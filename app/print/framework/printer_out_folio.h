#pragma once
// The folio printer: a printer-out whose pages are drawn inside a folio
// template (the frame of the page: border, title block, logos, fields), the
// base of the printers of every folio kind.
#include "print/folio/folio.h"
#include "print/framework/printer_out.h"

#include <QImage>
#include <QPointer>

namespace fer {

class TPrinterOutFolio : public TPrinterOut {
    Q_OBJECT
public:
    explicit TPrinterOutFolio(QObject* owner = nullptr);
    ~TPrinterOutFolio() override;

    TFolio* Folio() const { return m_folio; }
    void SetFolio(TFolio* folio);
    bool FolioExists() const { return m_folioExists; }
    QString FolioName() const { return m_folioName; }
    void SetFolioName(const QString& name);
    void ClearFolioName() { m_folioName.clear(); }
    bool FNewFolio = false;
    bool ExternalDraw = false;
    int CurrentLanguageIndex() const { return m_folio ? m_folio->FCurrentLanguage : -1; }
    void SetCurrentLanguageIndex(int index);
    QString CurrentLanguage() const;
    void SetCurrentLanguage(const QString& ext);
    QImage LogoFolio() const { return m_folio ? m_folio->FLogo : QImage(); }
    void SetLogoFolio(const QImage& logo);
    bool ToujoursDessiner = false;
    int AjustePageWidth = 0, AjustePageHeight = 0;

    std::function<void(QObject* sender, TCanvas& canvas, TFolio* folio)> OnFolioPaint;
    TGetTextEvent OnFolioGetText;
    TGetImageEvent OnFolioGetImage;
    TNotifyEvent OnFolioLoaded;
    TAttributInfosEvent OnGetAttributInfos;
    TCheckAttributEvent OnGetAttributGUID;
    TFolioGetColor OnGetPenColor, OnGetBrushColor;

    void InitialiseFolio();
    void GetPrinterRectPage(TPageRect& rect) override;
    // The standard paper of the template's size (A3 for an A3 frame); none
    // for a template of another size or without template.
    QPageSize GetPaperSize() override;
    double GetFolioVersion() override;
    void PrintPageView(TCanvas& canvas, int page, TViews view) override;
    void DoBeforeDXFxport() override;
    void CalcRectDraw(TViews view, TPageRect& rect) override;
    virtual void DoFolioLoaded();

private:
    void connectFolio();
    TFolio* m_folio = nullptr;
    bool m_folioExists = false;
    QString m_folioName;
};

// The standard paper of a template `width` × `height` (tenths of a
// millimetre, either orientation); none when no standard size matches.
QPageSize TemplatePaper(int width, int height);

// The folio printer that draws a page of a printer-out: the printer-out itself,
// the active part of a composite, or the active part of the active composite
// of an extended one; none otherwise.
TPrinterOutFolio* FolioPrinterOfPage(TCustomPrinterOut* printerOut);

} // namespace fer

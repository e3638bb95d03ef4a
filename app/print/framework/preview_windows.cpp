/*
 * Builds two windows around the TPPreview control: a modal dialog with tool bar, menu, zoom list
 * and status panels, and a plainer widget with page, save, setup and print buttons. In the dialog,
 * commands act on the control, which reports through OnShowPage; the panels are then rewritten and
 * UpdateBtns decides which actions are on. FInPageProcess keeps the page box from answering its
 * own updates. RunStdPreview puts the printer-out in psPreview before attaching it, because the
 * actions test that state; a print lowers it to psNone and puts it back afterwards.
 */
#include "print/framework/preview_windows.h"
#include "helpers/dxf_export_flag.h"

#include "controls/form_placement.h"

#include "dxfexport/dxf_export.h"
#include "print/framework/dxf_wait_hooks.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/print/print_test_hook.h"
#include "platform/print/printer.h"
#include "print/framework/composite_printer_out.h"
#include "print/framework/print_actions.h"
#include "print/framework/print_failure.h"
#include "print/framework/print_globals.h"
#include "print/framework/printer_out_folio.h"
#include "print/framework/table_printer.h"
#include "print/framework/wait_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QMenu>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace fer {

namespace {

// The order matters: dxPickEdit1Change goes by index, taking 0 to 7 as percentages, 8 as page
// width and 9 as whole page. A new entry means changing the index tests there too.
const QStringList& zoomItems()
{
    static const QStringList items = QStringLiteral(
                                         "500%\r200%\r150%\r100%\r75%\r50%\r25%\r10%\rLargeur page\rPage entière")
                                         .split(QLatin1Char('\r'));
    return items;
}

QString chooseFile(QWidget* parent, const QString& filter, const QString& proposed)
{
    return platform::GetSaveFileName(parent, QString(), proposed, filter);
}

} // namespace

// With a PDF file of "/p/Plan.pdf", page 3 and suffix "emf", this gives "/p/Plan_page3.emf". A
// page below 1 is named as page 1.
QString ProposedPageFile(int page, const QString& suffix)
{
    // Beside the dossier's PDF document: the project's folder, under its name.
    const QString pdf = platform::Printer().PdfFile;
    const QFileInfo document(pdf);
    // A folder that does not exist is replaced by the user's documents, but the document's name is
    // still kept.
    const QString folder = !pdf.isEmpty() && document.absoluteDir().exists()
                               ? document.absolutePath()
                               : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = pdf.isEmpty() ? QStringLiteral("SansNom") : document.completeBaseName();
    return QDir(folder).filePath(QStringLiteral("%1_page%2.%3").arg(name).arg(std::max(page, 1)).arg(suffix));
}

TFrmStdPreview::TFrmStdPreview(QObject* owner, QObject* registryStorage, QWidget* parent)
    : QDialog(parent), m_storage(registryStorage)
{
    Q_UNUSED(owner);
    setWindowTitle(QStringLiteral("Prévisualisation d'impression"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    layout->addWidget(bar);
    auto* middle = new QHBoxLayout;
    PPreview1 = new TPPreview(this);
    middle->addWidget(PPreview1, 1);
    ScrollBarPage = new QScrollBar(Qt::Vertical, this);
    ScrollBarPage->setVisible(false);
    middle->addWidget(ScrollBarPage);
    layout->addLayout(middle, 1);
    StatusBar = new QStatusBar(this);
    // 19 pixels at 96 dots per inch, scaled to the screen: 144 gives 28, the half pixel being cut
    // off.
    StatusBar->setFixedHeight(19 * std::max(1, ScreenPixelsPerInch()) / 96);
    for (int i = 0; i < 4; ++i) {
        m_panels[i] = new QLabel(StatusBar);
        m_panels[i]->setMinimumWidth(kPanelWidths[i]);
        // Panel 1 holds the document's name, the longest text, so it takes the spare width.
        StatusBar->addWidget(m_panels[i], i == 1 ? 1 : 0);
    }
    m_panels[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(StatusBar);
    PrinterSetupDialogEx1 = new TPrinterSetupDialogEx(this);
    PrinterSetupDialogEx1->SetTemplateDialogEx(QStringLiteral("PRINTSETUP0"));
    PrinterSetupDialogEx1->ShowBtnPreview = false;

    // An empty hint falls back to the caption without its ampersand. Adding the action to the
    // window makes its shortcut work there and puts it in actions(), the list
    // EnableFrmStdPreviewButtons goes through.
    auto action = [this](const QString& text, const QString& hint) {
        auto* a = new QAction(text, this);
        a->setToolTip(hint.isEmpty() ? QString(text).remove(QLatin1Char('&')) : hint);
        addAction(a);
        return a;
    };
    ActFirstPage = action(QStringLiteral("Première page"), QStringLiteral("Première page"));
    ActPrevPage = action(QStringLiteral("Page précédente"), QStringLiteral("Page précédente"));
    ActNexPage = action(QStringLiteral("Page suivante"), QStringLiteral("Page suivante"));
    ActLastPage = action(QStringLiteral("Dernière page"), QStringLiteral("Dernière page"));
    ActPrint = action(QStringLiteral("&Imprimer"), QStringLiteral("Imprimer"));
    ActPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    ActPrintConfig = action(QStringLiteral("Configurer"), QString());
    ActMarges = action(QStringLiteral("&Marges"), QString());
    ActMarges->setCheckable(true);
    ActPrinterSetup = action(QStringLiteral("Imprimante"), QString());
    ActConfigDoc = action(QStringLiteral("Document"), QStringLiteral("Configuration du document"));
    ActWMF = action(QStringLiteral("Enregistrer un métafichier Windows"), QString());
    ActDXF = action(QStringLiteral("Enregistrer un DXF"), QString());
    ActReinitializeColWidth = action(QStringLiteral("Réinitialiser la largeur des colonnes du tableau"), QString());
    ActClose = action(QStringLiteral("&Fermer"), QStringLiteral("Fermer"));

    bar->addAction(ActFirstPage);
    bar->addAction(ActPrevPage);
    Page = new QSpinBox(this);
    Page->setToolTip(QStringLiteral("Atteindre la page"));
    Page->setMinimum(1);
    Page->setMaximum(999);
    Page->setButtonSymbols(QAbstractSpinBox::NoButtons);
    Page->setValue(1);
    bar->addWidget(Page);
    bar->addAction(ActNexPage);
    bar->addAction(ActLastPage);
    dxPickEdit1 = new QComboBox(this);
    // Editable so that UpdateBtns can show a zoom that is not in the list, such as a fitted 63%.
    dxPickEdit1->setEditable(true);
    dxPickEdit1->addItems(zoomItems());
    bar->addWidget(dxPickEdit1);
    bar->addAction(ActPrint);
    bar->addAction(ActPrintConfig);
    bar->addAction(ActConfigDoc);
    bar->addAction(ActPrinterSetup);
    bar->addAction(ActMarges);
    bar->addAction(ActClose);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(ActFirstPage);
    PopupMenu1->addAction(ActPrevPage);
    PopupMenu1->addAction(ActNexPage);
    PopupMenu1->addAction(ActLastPage);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(ActReinitializeColWidth);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(ActPrintConfig);
    PopupMenu1->addAction(ActPrint);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(ActWMF);
    PopupMenu1->addAction(ActDXF);
    PPreview1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PPreview1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // Runs before the menu opens, because it decides whether the column width entry is
        // visible.
        PopupMenu1Popup();
        PopupMenu1->popup(PPreview1->mapToGlobal(at));
    });

    connect(ActFirstPage, &QAction::triggered, this, [this] {
        // The page box does not follow the control by itself, so this handler and the three after
        // it call syncPageNumber once the page has moved.
        PPreview1->FirstPage();
        syncPageNumber();
    });
    connect(ActPrevPage, &QAction::triggered, this, [this] {
        PPreview1->PrevPage();
        syncPageNumber();
    });
    connect(ActNexPage, &QAction::triggered, this, [this] {
        PPreview1->NextPage();
        syncPageNumber();
    });
    connect(ActLastPage, &QAction::triggered, this, [this] {
        PPreview1->LastPage();
        syncPageNumber();
    });
    connect(ActPrint, &QAction::triggered, this, [this] { ActPrintExecute(); });
    connect(ActPrintConfig, &QAction::triggered, this, [this] { ActPrintConfigExecute(); });
    connect(ActMarges, &QAction::triggered, this, [this](bool on) { PPreview1->SetShowMargins(on); });
    connect(ActPrinterSetup, &QAction::triggered, this, [this] { ActPrinterSetupExecute(); });
    connect(ActWMF, &QAction::triggered, this, [this] { ActWMFExecute(); });
    connect(ActDXF, &QAction::triggered, this, [this] { ActDXFExecute(); });
    connect(ActReinitializeColWidth, &QAction::triggered, this, [this] { ActReinitializeColWidthExecute(); });
    connect(ActClose, &QAction::triggered, this, [this] {
        EnableFrmStdPreviewButtons(false);
        close();
    });
    // `activated` comes from a user's choice and not from setEditText, so UpdateBtns can rewrite
    // the text without starting another zoom.
    connect(dxPickEdit1, qOverload<int>(&QComboBox::activated), this, [this](int i) { dxPickEdit1Change(i); });
    Timer1.setSingleShot(true);
    Timer1.setInterval(1000);
    // Waits a second before drawing, so that a number can be typed whole. The first change raises
    // FInPageProcess and starts the timer; later ones do not restart it. Typing 25 starts the wait
    // at "2", and page 25 is drawn a second after that if the "5" has come by then.
    connect(Page, qOverload<int>(&QSpinBox::valueChanged), this, [this] {
        if (PPreview1->PrinterOut() && !FInPageProcess) {
            FInPageProcess = true;
            Timer1.start();
        }
    });
    connect(&Timer1, &QTimer::timeout, this, [this] { pageChangeDone(); });
    // Enter or leaving the box ends the wait at once. Without a pending change there is nothing to
    // do.
    connect(Page, &QSpinBox::editingFinished, this, [this] {
        if (FInPageProcess)
            pageChangeDone();
    });
    // Acts on release, so dragging the slider does not draw the pages passed on the way. Setting
    // the box may start the timer; pageChangeDone stops it again.
    connect(ScrollBarPage, &QScrollBar::sliderReleased, this, [this] {
        Page->setValue(ScrollBarPage->value());
        pageChangeDone();
    });
    PPreview1->OnShowPage = [this](TPPreview*) { PPreview1ShowPage(); };
    PPreview1->OnKeyDown = [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_PageUp) {
            ActPrevPage->trigger();
            e->accept();
        } else if (e->key() == Qt::Key_PageDown) {
            ActNexPage->trigger();
            e->accept();
        } else {
            e->ignore();
        }
    };
    // The tool bar whole: no button goes behind its extension mark (within
    // the screen's width).
    m_bar = bar;
    // Must follow the assignment of m_bar, whose width it reads, and precede the resize, which
    // uses the minimum it sets.
    fitWidth();
    resize(std::max(900, minimumWidth()), 700);
    // Restored after the default size is set, so that a stored placement can take its place.
    // hideEvent saves it.
    FormPlacement1 = std::make_unique<TFormPlacement>(*this, QStringLiteral("PrintPreviewForm"), true);
    FormPlacement1->Restore();
}

void TFrmStdPreview::fitWidth()
{
    // Each status panel as wide as its text, the last one's too.
    int panels = 0;
    for (int i = 0; i < 4; ++i) {
        QLabel* l = m_panels[i];
        const int text = l->fontMetrics().horizontalAdvance(l->text()) + l->contentsMargins().left() +
                         l->contentsMargins().right() + 2 * l->margin() + 4;
        l->setMinimumWidth(std::max(kPanelWidths[i], text));
        panels += l->minimumWidth() + 8;
    }
    const QScreen* s = screen();
    const int room = s ? s->availableGeometry().width() : 1280;
    // The wider of tool bar and panels, but never more than the screen offers: a bar of 950 and
    // panels of 1100 on a screen of 1024 give 1024.
    setMinimumWidth(std::min(room, std::max(m_bar ? m_bar->sizeHint().width() : 0, panels)));
}

TFrmStdPreview::~TFrmStdPreview()
{
    // Cleared only when it still points here, since another window may have taken the printer-out
    // over. PPreview1 is a child widget and is destroyed after this body, so it can still be used.
    if (TCustomPrinterOut* p = PPreview1->PrinterOut())
        if (p->FrmStdPreview == this)
            p->FrmStdPreview = nullptr;
}

bool TFrmStdPreview::showingPreview() const
{
    TCustomPrinterOut* p = PPreview1->PrinterOut();
    return p && p->State == psPreview;
}

// Closes the preview in progress before changing the printer-out, then lowers m_ended so that
// endPreview can run for the new one. A null printer-out is accepted: the window is just refreshed
// with no document. The printer-out should already be in psPreview, otherwise UpdateBtns leaves
// most actions off.
void TFrmStdPreview::SetPrinterOut(TCustomPrinterOut* printerOut)
{
    PPreview1->ClosePreview();
    PPreview1->SetPrinterOut(printerOut);
    m_ended = false;
    if (printerOut) {
        printerOut->FrmStdPreview = this;
        PPreview1->Preview(2);
    }
    UpdateBtns();
    PPreview1ShowPage();
}

// Sets the actions from the page, the page count and the printer-out's state. On page 1 of 3 in
// preview, first and previous are off, next and last are on. Call it after anything that changes
// one of those values or the zoom, as the zoom text is rewritten here too.
void TFrmStdPreview::UpdateBtns()
{
    const bool showing = showingPreview();
    const int page = PPreview1->PageNumber(), count = PPreview1->PageCount();
    ActFirstPage->setEnabled(showing && page > 1);
    ActPrevPage->setEnabled(showing && page > 1);
    ActNexPage->setEnabled(showing && page < count);
    ScrollBarPage->setVisible(count > 1);
    ActLastPage->setEnabled(page < count);
    ActPrint->setEnabled(showing && count > 0);
    ActMarges->setEnabled(showing && count > 0);
    ActPrintConfig->setEnabled(showing);
    ActWMF->setEnabled(showing);
    ActDXF->setEnabled(showing);
    // The document action works only where a handler is set, and as it says.
    if (ConfigDocUpdate)
        ConfigDocUpdate();
    else
        ActConfigDoc->setEnabled(false);
    if (ScrollBarPage->isVisible()) {
        ScrollBarPage->setRange(1, std::max(1, count));
        ScrollBarPage->setValue(page);
    }
    if (PPreview1->Zoom() > 0)
        dxPickEdit1->setEditText(QString::number(PPreview1->Zoom()) + QLatin1Char('%'));
}

// Off means everything but Close, so the window can still be left. On first enables the lot and
// then lets UpdateBtns turn off what does not apply; without that last step, "next" would stay on
// at the last page.
void TFrmStdPreview::EnableFrmStdPreviewButtons(bool enable)
{
    for (QAction* a : actions())
        a->setEnabled(enable);
    Page->setEnabled(enable);
    dxPickEdit1->setEnabled(enable);
    ActClose->setEnabled(true);
    if (enable)
        UpdateBtns();
}

QStringList TFrmStdPreview::StatusTexts() const
{
    QStringList texts;
    for (QLabel* l : m_panels)
        texts << l->text();
    return texts;
}

// Copies the control's page into the page box. FInPageProcess is raised meanwhile so that the
// box's change signal does not start the timer, then put back to its former value so that a typed
// number still waiting is not forgotten. Page 0, before any page is shown, appears as 1, the box's
// minimum.
void TFrmStdPreview::syncPageNumber()
{
    const bool pending = FInPageProcess;
    FInPageProcess = true;
    Page->setValue(std::max(1, PPreview1->PageNumber()));
    FInPageProcess = pending;
    UpdateBtns();
}

// Ends a page change, whether it comes from the timer, the box or the scroll bar. The timer is
// stopped first so that it cannot fire for the same change again. An empty box leaves the page
// alone, and the final sync writes back the page the control really holds.
void TFrmStdPreview::pageChangeDone()
{
    Timer1.stop();
    if (!Page->text().isEmpty())
        PPreview1->SetPage(Page->value());
    FInPageProcess = false;
    syncPageNumber();
}

// Rewrites the status panels for the current page, then the window's minimum width and the
// actions, which depend on them or on the page.
void TFrmStdPreview::PPreview1ShowPage()
{
    TCustomPrinterOut* po = PPreview1->PrinterOut();
    const int page = PPreview1->PageNumber();
    QString document;
    if (po) {
        if (auto* c = dynamic_cast<TCompositePrinterOut*>(po)) {
            // The number counted over the whole print is turned into the part's own, and the
            // part's list starts at 0: local page 1 reads entry 0. A page without an entry gives
            // an empty name.
            const int local = c->GetPrintOutPage(page);
            if (TCustomPrinterOut* part = c->ActivePrinterOut())
                document = part->Documents.value(local - 1);
        } else if (auto* e = dynamic_cast<TCompositePrinterOutExt*>(po)) {
            // Two levels here: the page in the whole print becomes a page in the composite, and
            // that one a page in its part. Handing `page` straight to the inner composite would
            // name the wrong document once a second composite is reached.
            const int inComposite = e->GetPrintOutPage(page);
            if (TCompositePrinterOut* c = e->ActiveCompositePrinterOut()) {
                const int local = c->GetPrintOutPage(inComposite);
                if (TCustomPrinterOut* part = c->ActivePrinterOut())
                    document = part->Documents.value(local - 1);
            }
        } else {
            document = po->Documents.value(page - 1);
        }
    }
    m_panels[1]->setText(document);
    m_panels[2]->setText(QStringLiteral("Page : %1/%2").arg(page).arg(PPreview1->PageCount()));
    m_panels[3]->clear();
    FTaillePageInsuffisante = false;
    if (TPrinterOutFolio* f = FolioPrinterOfPage(po)) {
        // A positive adjusted size wins over the folio's own. Sizes are in tenths of a millimetre,
        // so 2100 by 2970 becomes 210 by 297, comparable with the paper size below. A size of 0
        // leaves the panel empty.
        const int fw = (f->AjustePageWidth > 0 ? f->AjustePageWidth : f->Folio()->Width()) / 10;
        const int fh = (f->AjustePageHeight > 0 ? f->AjustePageHeight : f->Folio()->Height()) / 10;
        if (fw > 0 && fh > 0) {
            const int pw = f->PixelsX2Millimetres(f->GetDeviceCaps(platform::PHYSICALWIDTH));
            const int ph = f->PixelsX2Millimetres(f->GetDeviceCaps(platform::PHYSICALHEIGHT));
            // One side too short is enough: a folio of 420x297 on paper of 210x297 is flagged. The
            // mark in the panel also needs a folio that calculates its width or height; the tool
            // tip does not.
            FTaillePageInsuffisante = pw < fw || ph < fh;
            const bool adapts = f->Folio()->CalcWidth || f->Folio()->CalcHeight;
            m_panels[3]->setText(QStringLiteral("Taille: %1x%2mm (%3x%4mm)").arg(pw).arg(ph).arg(fw).arg(fh) +
                                 (FTaillePageInsuffisante && adapts ? QStringLiteral(" !      ")
                                                                    : QStringLiteral("      ")));
            StatusBar->setToolTip(FTaillePageInsuffisante
                                      ? QStringLiteral("La taille du document à imprimer est supérieure à la taille "
                                                       "de la page sélectionnée. Adaptez la taille de la page ou "
                                                       "changez d'imprimante si nécessaire")
                                      : QString());
        }
    }
    // The new texts may be wider than the old ones, so the widths are taken again after the panels
    // are filled.
    fitWidth();
    UpdateBtns();
}

// Applies an entry of the zoom list. An index past the ten entries, as typed text can give,
// changes no zoom; UpdateBtns then writes the current one back.
void TFrmStdPreview::dxPickEdit1Change(int index)
{
    if (index >= 0 && index <= 7) {
        // "150%" loses its last character and becomes 150. When that equals the fitting value, the
        // page is treated as fitted and nothing is forced; otherwise the value is kept in
        // ZoomForce.
        const int value = zoomItems().at(index).chopped(1).toInt();
        if (value == PPreview1->GetToFitValue()) {
            PPreview1->ZoomForce = 0;
            PPreview1->ZoomToFit();
        } else {
            PPreview1->ZoomForce = value;
            PPreview1->SetZoomState(tsZoomToWidth);
        }
        PPreview1->SetZoom(value);
    } else if (index == 8) {
        PPreview1->ZoomForce = 0;
        PPreview1->SetZoomState(tsZoomToWidth);
        PPreview1->ZoomToWidth();
    } else if (index == 9) {
        PPreview1->ZoomForce = 0;
        PPreview1->SetZoomState(tsZoomToFit);
        PPreview1->ZoomToFit();
    }
    // The page rectangle depends on the zoom, so the printer-out receives it only after the zoom
    // has been set.
    if (PPreview1->PrinterOut())
        PPreview1->PrinterOut()->SetRectPage(PPreview1->GetPageRect(true));
    PPreview1->Surface()->update();
    UpdateBtns();
    // Gives the keyboard back to the page, so that Page Up and Page Down turn pages instead of
    // moving through the zoom list.
    PPreview1->setFocus();
}

// Prints from within the preview. The margins are hidden and the state lowered to psNone for the
// print; then state, orientation, pages and margins are put back in that order and the actions
// come on again. The actions stay off meanwhile, so a second print cannot be started from them.
void TFrmStdPreview::ActPrintExecute()
{
    EnableFrmStdPreviewButtons(false);
    TCustomPrinterOut* po = PPreview1->PrinterOut();
    if (!po) {
        close();
        return;
    }
    const bool margins = PPreview1->ShowMargins();
    const TPrinterOrientation orientation = po->GetOrientation();
    if (po->State == psPreview)
        PPreview1->SetShowMargins(false);
    const TPrintState saved = po->State;
    po->State = psNone;
    try {
        po->Print(false, true, this);
    } catch (const std::exception& e) {
        // A failure of the print leaves the preview as it was, and says why.
        ShowPrintFailure(e, this);
    }
    // Read again because the printer-out may have been destroyed during the print; the control's
    // guarded pointer is then null and the window has nothing left to show.
    po = PPreview1->PrinterOut();
    if (!po) {
        close();
        return;
    }
    po->State = saved;
    if (po->State == psPreview) {
        try {
            po->SetOrientation(orientation);
            // The pages were laid on the printer's page: the preview's is taken again.
            PPreview1->Refresh();
            PPreview1->SetShowMargins(margins);
            EnableFrmStdPreviewButtons(true);
            PPreview1->Surface()->update();
        } catch (const std::exception&) {
            // When the preview cannot be laid out again, the printer-out is told that the work is
            // over and the window closes rather than show stale pages.
            po->DoAfterPrint();
            close();
            return;
        }
    }
    EnableFrmStdPreviewButtons(true);
}

// Opens the page setup. Accepted settings can change the number of pages, so the count is taken
// again and the preview returns to page 1. A refused setup leaves the page where it was. An
// exception is shown, and ends the preview.
void TFrmStdPreview::ActPrintConfigExecute()
{
    TCustomPrinterOut* po = PPreview1->PrinterOut();
    if (!po)
        return;
    PPreview1->SetPrinting(false);
    EnableFrmStdPreviewButtons(false);
    try {
        if (po->PageSetup()) {
            PPreview1->UpdatePageCount(nullptr, false);
            PPreview1->SetPage(1);
            syncPageNumber();
        }
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()), this);
        po->DoAfterPrint();
        close();
        return;
    }
    // The page setup closes its own wait level on every path.
    EnableFrmStdPreviewButtons(true);
    PPreview1->SetPrinting(true);
}

void TFrmStdPreview::ActPrinterSetupExecute()
{
    TCustomPrinterOut* po = PPreview1->PrinterOut();
    if (!po)
        return;
    try {
        if (PrinterSetupDialogEx1->Execute(this)) {
            PPreview1->UpdatePageCount(nullptr, true);
            // Another paper size may give fewer pages: on page 8 with 5 left, the preview moves to
            // page 5. With a maximum of 0 there is no page to move to, so the number is left
            // alone.
            if (PPreview1->PageNumber() > po->MaxPage && po->MaxPage > 0)
                PPreview1->SetPage(po->MaxPage);
            const bool margins = PPreview1->ShowMargins();
            PPreview1->SetShowMargins(false);
            PPreview1->Surface()->update();
            PPreview1->SetShowMargins(margins);
        }
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()), this);
        po->DoAfterPrint();
        close();
    }
}

void TFrmStdPreview::ActWMFExecute()
{
    // The same choices in two notations: pairs split by bars for the ChooseFileName callback, and
    // entries split by double semicolons for the Qt dialog.
    const QString filter = QStringLiteral(
        "Tous (*.emf, *.wmf)|*.emf; *.wmf|Métafichiers évolués (*.emf)|*.emf|Métafichiers (*.wmf)|*.wmf");
    const QString qtFilter = QStringLiteral(
        "Tous (*.emf *.wmf);;Métafichiers évolués (*.emf);;Métafichiers (*.wmf)");
    const QString proposed = ProposedPageFile(PPreview1->PageNumber(), QStringLiteral("emf"));
    QString file = ChooseFileName ? ChooseFileName(filter, proposed) : chooseFile(this, qtFilter, proposed);
    if (file.isEmpty())
        return;
    const QString suffix = QFileInfo(file).suffix().toLower();
    // The file gets a metafile suffix whatever was typed: "page.dat" becomes "page.wmf" and "page"
    // becomes "page.wmf", while "page.EMF" is kept, the test being made in lower case.
    if (suffix != QLatin1String("emf") && suffix != QLatin1String("wmf")) {
        const QFileInfo info(file);
        file = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".wmf");
        if (info.suffix().isEmpty())
            file = info.filePath() + QStringLiteral(".wmf");
    }
    QString error;
    if (!PPreview1->SaveToFile(file, &error))
        ShowMessageEx(error, this);
}

void TFrmStdPreview::ActDXFExecute()
{
    const QString filter = QStringLiteral("Autocad R14 DXF (*.dxf)|*.dxf");
    const QString proposed = ProposedPageFile(PPreview1->PageNumber(), QStringLiteral("dxf"));
    QString file = ChooseFileName ? ChooseFileName(filter, proposed)
                                  : chooseFile(this, QStringLiteral("Autocad R14 DXF (*.dxf)"), proposed);
    if (file.isEmpty())
        return;
    const QFileInfo info(file);
    // The typed suffix is always replaced: "plan.txt" gives "plan.dxf".
    file = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".dxf");
    platform::TMetafile page;
    {
        // The flag is up only while the page is recorded. The block ends its scope before the file
        // is written, so later drawing does not take place in export mode.
        TFlagScope dxf(DxfExportFlag, true);
        PPreview1->SaveToMetaFile(page);
    }
    QString error;
    InstallDxfWaitHooks();
    // The reason of a failed export is told (the export is the user's command).
    if (!SaveMetafileToDXF(file, page, 14, &error))
        ShowMessageEx(error, this);
}

void TFrmStdPreview::ActReinitializeColWidthExecute()
{
    TCustomPrinterOut* po = PPreview1->PrinterOut();
    if (!po)
        return;
    TCustomPrinterOut* active = po->GetPrinterOutActif();
    auto tabOf = [](TCustomPrinterOut* p) {
        // A printer-out without the property gives an invalid variant, hence a null object and a
        // null table, which the callers test for.
        return p ? qobject_cast<TTab2Print*>(p->property("Tab2Print").value<QObject*>()) : nullptr;
    };
    auto* ext = dynamic_cast<TCompositePrinterOutExt*>(po);
    // With several composites, the reset reaches each part that shares the active part's
    // IDModeleDoc, so that the same kind of table keeps the same columns throughout. Otherwise
    // only the active part's table is reset.
    if (ext && ext->Count() > 1 && active) {
        for (TCompositePrinterOut* c : ext->Items) {
            if (!c)
                continue;
            for (TPrinterOut* part : c->Items)
                if (part && part->IDModeleDoc == active->IDModeleDoc)
                    if (TTab2Print* t = tabOf(part))
                        t->ResetColumnWidths();
        }
    } else if (TTab2Print* t = tabOf(active)) {
        t->ResetColumnWidths();
    }
    // Column widths can change how the rows break and so how many pages there are.
    PPreview1->UpdatePageCount(nullptr, false);
}

void TFrmStdPreview::PopupMenu1Popup()
{
    TCustomPrinterOut* po = PPreview1->PrinterOut();
    TCustomPrinterOut* active = po ? po->GetPrinterOutActif() : nullptr;
    // The entry makes sense only for a part that prints a table, which is what the property marks.
    ActReinitializeColWidth->setVisible(active && active->property("Tab2Print").isValid());
}

// Closes the preview once. Closing a visible dialog runs closeEvent, which rejects the dialog and
// so reaches done() as well; m_ended makes the second call do nothing. SetPrinterOut lowers it for
// the next preview.
void TFrmStdPreview::endPreview()
{
    if (m_ended)
        return;
    m_ended = true;
    PPreview1->ClosePreview();
    EnableFrmStdPreviewButtons(false);
}

void TFrmStdPreview::closeEvent(QCloseEvent* e)
{
    endPreview();
    QDialog::closeEvent(e);
}

void TFrmStdPreview::done(int result)
{
    // Escape rejects the dialog and arrives here without going through closeEvent first, so the
    // preview has to be ended from here too.
    endPreview();
    QDialog::done(result);
}

void TFrmStdPreview::hideEvent(QHideEvent* e)
{
    // Saved on hiding because both ways of ending the dialog pass through it, while the window
    // still has its size and position.
    FormPlacement1->Save();
    QDialog::hideEvent(e);
}

void TFrmStdPreview::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_PageUp) {
        ActPrevPage->trigger();
        return;
    }
    if (e->key() == Qt::Key_PageDown) {
        ActNexPage->trigger();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFrmStdPreview::resizeEvent(QResizeEvent* e) { QDialog::resizeEvent(e); }

// ---- the modal preview

void RunStdPreview(TCustomPrinterOut& printerOut, bool showConfig,
                   const std::function<void(TFrmStdPreview& window)>& setUp)
{
    // A printer-out already printing or in preview is left alone: the call returns without a
    // window.
    if (printerOut.State != psNone)
        return;
    // Set before the window attaches the printer-out, because showingPreview tests this state. The
    // scope is declared before the window, so the window is destroyed first, and still in
    // psPreview.
    TStateScope previewing(printerOut, psPreview);
    TPageSetupDialogEx* setup = printerOut.PageSetupDlg();
    const bool oldButton = setup->ShowBtnPreview;
    setup->ShowBtnPreview = false;
    // Puts the button back when the function is left, by an exception as well. Until then the page
    // setup offers no preview, since one is already open.
    struct TRestore {
        TPageSetupDialogEx* setup;
        bool value;
        ~TRestore() { setup->ShowBtnPreview = value; }
    } restore{setup, oldButton};
    TFrmStdPreview window(&printerOut, printerOut.JvAppRegistryStorageForms);
    printerOut.FrmStdPreview = &window;
    window.ActPrintConfig->setEnabled(showConfig);
    // Runs before SetPrinterOut, so that handlers set here, such as ConfigDocUpdate, are in place
    // when the actions are first updated.
    if (setUp)
        setUp(window);
    // Under the test hook the dialog is not run modally: its size is fixed, its texts go into a
    // snapshot, and the answer decides whether to print. No answer counts as a default one.
    if (platform::PrintTestHook::active()) {
        window.resize(900, 700);
        window.SetPrinterOut(&printerOut);
        platform::PrintSnapshot shown;
        shown.kind = QStringLiteral("preview");
        shown.printer = platform::Printer().PrinterName();
        shown.printers = platform::Printer().Printers();
        shown.pages = printerOut.PageCount;
        shown.document = printerOut.Title;
        shown.texts = window.StatusTexts();
        shown.texts.prepend(window.windowTitle());
        const platform::PrintAnswer a = platform::PrintTestHook::answer(shown).value_or(platform::PrintAnswer{});
        if (a.accepted)
            window.ActPrintExecute();
        window.close();
    } else {
        window.SetPrinterOut(&printerOut);
        platform::ExecDialog(window);
    }
    printerOut.FrmStdPreview = nullptr;
}

// ---- the window of the preview action

TFrmPrevAction::TFrmPrevAction(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("FrmPrevAction"));
    auto* outer = new QVBoxLayout(this);
    PnlClient = new QWidget(this);
    outer->addWidget(PnlClient);
    auto* layout = new QVBoxLayout(PnlClient);
    auto* bar = new QToolBar(PnlClient);
    layout->addWidget(bar);
    PPreview = new TPPreview(PnlClient);
    layout->addWidget(PPreview, 1);
    auto* status = new QStatusBar(PnlClient);
    for (int i = 0; i < 3; ++i) {
        m_status[i] = new QLabel(status);
        // The middle label takes the spare width and shows the page number, centred.
        status->addWidget(m_status[i], i == 1 ? 1 : 0);
    }
    m_status[1]->setAlignment(Qt::AlignCenter);
    layout->addWidget(status);
    BtnFirst = bar->addAction(QStringLiteral("Première page"));
    BtnPrev = bar->addAction(QStringLiteral("Page précédente"));
    BtnNext = bar->addAction(QStringLiteral("Page suivante"));
    BtnLast = bar->addAction(QStringLiteral("Dernière page"));
    BtnSave = bar->addAction(QStringLiteral("Enregistrer la page"));
    BtnSetup = bar->addAction(QStringLiteral("Mise en page"));
    BtnPrint = bar->addAction(QStringLiteral("Imprimer"));
    BtnClose = bar->addAction(QStringLiteral("&Fermer"));
    BtnClose->setToolTip(QStringLiteral("Fermer la prévisualition"));
    connect(BtnFirst, &QAction::triggered, this, [this] {
        PPreview->FirstPage();
        EnableButtons();
    });
    connect(BtnPrev, &QAction::triggered, this, [this] {
        PPreview->PrevPage();
        EnableButtons();
    });
    connect(BtnNext, &QAction::triggered, this, [this] {
        PPreview->NextPage();
        EnableButtons();
    });
    connect(BtnLast, &QAction::triggered, this, [this] {
        PPreview->LastPage();
        EnableButtons();
    });
    connect(BtnSetup, &QAction::triggered, this, [this] {
        // May run with no printer-out attached; then only the buttons are updated.
        if (TCustomPrinterOut* p = PPreview->PrinterOut())
            p->PageSetup();
        EnableButtons();
    });
    connect(BtnPrint, &QAction::triggered, this, [this] {
        if (TCustomPrinterOut* p = PPreview->PrinterOut()) {
            // The state is lowered for the print and restored after a failure too, because the
            // exception is caught and shown here. The refresh then lays the pages out again for
            // the preview.
            const TPrintState saved = p->State;
            p->State = psNone;
            try {
                p->Print(false, true, nullptr);
            } catch (const std::exception& e) {
                ShowPrintFailure(e, this);
            }
            p->State = saved;
            PPreview->Refresh();
        }
        EnableButtons();
    });
    connect(BtnSave, &QAction::triggered, this, [this] {
        if (!PPreview->PrinterOut())
            return;
        const QString proposed = ProposedPageFile(PPreview->PageNumber(), QStringLiteral("wmf"));
        // The callback, when set, stands in for the file dialog and gets only the proposed name.
        // An empty answer means cancelled, and nothing is written.
        const QString file = ChooseFileName ? ChooseFileName(proposed)
                                            : platform::GetSaveFileName(this, QString(), proposed, QString());
        if (!file.isEmpty()) {
            QString error;
            if (!PPreview->SaveToFile(file, &error))
                ShowMessageEx(error, this);
        }
    });
    connect(BtnClose, &QAction::triggered, this, [this] {
        // The window does not close itself: its ActionPreview ends the preview, and without one
        // the button does nothing.
        if (ActionPreview)
            ActionPreview->ClosePreview();
    });
    // Called by the control when it shows a page, so the label follows whichever button or key
    // moved it.
    PPreview->OnShowPage = [this](TPPreview* p) {
        m_status[1]->setText(QStringLiteral("Page : %1/%2").arg(p->PageNumber()).arg(p->PageCount()));
    };
}

TFrmPrevAction::~TFrmPrevAction() = default;

// To be called after each command that can move the page, as the handlers above do. On page 3 of
// 3, first and previous are on, next and last off; with page 0 of 0 all four are off.
void TFrmPrevAction::EnableButtons()
{
    const int page = PPreview->PageNumber(), count = PPreview->PageCount();
    BtnFirst->setEnabled(page > 1);
    BtnPrev->setEnabled(page > 1);
    BtnLast->setEnabled(page < count);
    BtnNext->setEnabled(page < count);
}

} // namespace fer

/*
 * Prints a spread grid, with a print dialog, an optional preview and a progress window that can
 * cancel the job. PrintDatas is the entry: it binds the grid, counts the pages, shows the dialog,
 * then calls print() or RunPreview(), which can itself end in print(). The spread calls back into
 * PageProc for the header and footer of the pages. The page count lives in the global
 * PrintPageCount, which the print format, the footer and the preview form read, so it must be
 * refreshed before they are used.
 */
#include "print/framework/grid_print.h"

#include "helpers/message_dialogs.h"
#include "helpers/program_identity.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/print/print_test_hook.h"
#include "platform/print/printer.h"
#include "print/framework/pdf_output_file.h"
#include "print/framework/pdf_replacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>

namespace fer {

// Set by PageCount and PreparePrint from the spread's own count; it is global, so two grids
// handled at once would share it.
int PrintPageCount = 0;

namespace {

// True only when widgets can really be seen: a QApplication must exist, and Qt's offscreen and
// minimal platforms have no display.
bool onScreen()
{
    const QString name = QGuiApplication::platformName();
    return qobject_cast<QApplication*>(QCoreApplication::instance()) && name != QLatin1String("offscreen") &&
           name != QLatin1String("minimal");
}

} // namespace

TResults::TResults(QWidget* owner) : ParentForm(owner)
{
    // The spread is given the address of m_proc, so the callback is kept in the object rather than
    // in a local. It captures this, so the TResults must stay alive and in place while the spread
    // can call it.
    m_proc = [this](QPainter& p, int command, int page, intptr_t, const platform::spread::TSSPrintPageInfo& info) {
        return PageProc(p, command, page, info);
    };
}

// PrintDatas creates the dialog without a parent, so it is deleted here; deleting null is harmless
// when nothing was ever printed.
TResults::~TResults() { delete PrintDialog1; }

platform::spread::TSSPrintFormat TResults::InitialFormat() const
{
    platform::spread::TSSPrintFormat f;
    // Clears the whole structure first, so that a field not assigned below is zero. In the flags
    // that follow, -1 means on and 0 means off.
    std::memset(static_cast<void*>(&f), 0, sizeof f);
    f.fDrawBorder = f.fDrawShadows = f.fDrawColors = f.fShowGrid = f.fShowRowHeaders = f.fUseDataMax = -1;
    f.fShowColHeaders = FIsFichierDB ? 0 : -1;
    f.dPrintType = platform::spread::SS_PRINTTYPE_ALL;
    f.nPageStart = 1;
    // The last page comes from the previous count, which is why PageCount may have to build the
    // format twice. A page range chosen in the dialog replaces both ends below.
    f.nPageEnd = int16_t(PrintPageCount);
    if (PrintDialog1 && PrintDialog1->PrintRange == prPageNums) {
        f.dPrintType = platform::spread::SS_PRINTTYPE_PAGERANGE;
        f.nPageStart = int16_t(PrintDialog1->FromPage);
        f.nPageEnd = int16_t(PrintDialog1->ToPage);
    }
    platform::TPrinterObject& printer = platform::Printer();
    const int offset = printer.GetDeviceCaps(platform::PHYSICALOFFSETX);
    const int dpi = printer.GetDeviceCaps(platform::LOGPIXELSX);
    // The left margin is the printer's unprintable strip turned into inches: an offset of 150 dots
    // at 600 dpi gives 0.25. Without a usable offset or resolution it is 0.
    f.fMarginLeft = offset > 0 && dpi > 0 ? float(offset) / float(dpi) : 0.0f;
    uint32_t twelfth = 0x3DAAAAAB; // 1/12 inch
    std::memcpy(&f.fMarginTop, &twelfth, 4);
    f.fMarginRight = 0;
    f.fMarginBottom = 0;
    f.hDCPrinter = 0;
    // The format's value is one above the printer's: 0 becomes 1 and 1 becomes 2.
    f.wOrientation = int16_t(printer.Orientation() + 1);
    f.fSmartPrint = 0;
    f.wScalingMethod = 0;
    f.ZoomFactor = 1.0;
    f.nBestFitPagesWide = 1;
    f.nBestFitPagesTall = 1;
    f.fCenterOnPageH = -1;
    f.fCenterOnPageV = -1;
    return f;
}

// Returns 0 without a grid. Otherwise it applies the print options and asks the spread for its
// count, leaving the result in PrintPageCount as well.
int TResults::PageCount()
{
    if (!Spread)
        return 0;
    PrintFormat = InitialFormat();
    Spread->SetPrintOptions(PrintFormat, reinterpret_cast<intptr_t>(&m_proc), 0);
    PrintPageCount = Spread->GetPrintPageCount();
    // The format needs the last page before the count is known. Starting from 0 with a grid of 7
    // pages, the first pass has nPageEnd 0 and finds 7; the second pass then sets the options
    // again with nPageEnd 7.
    if (PrintFormat.nPageEnd != PrintPageCount) {
        PrintFormat = InitialFormat();
        Spread->SetPrintOptions(PrintFormat, reinterpret_cast<intptr_t>(&m_proc), 0);
        PrintPageCount = Spread->GetPrintPageCount();
    }
    return PrintPageCount;
}

int TResults::PageProc(QPainter& p, int command, int page, const platform::spread::TSSPrintPageInfo& info)
{
    // Measured for the painter's device, so that the heights are in the units of the printer or
    // preview being drawn on, not those of the screen.
    const QFontMetrics fm(p.font(), p.device());
    switch (command) {
    case platform::spread::SS_PRINT_HEADERHEIGHT:
    case platform::spread::SS_PRINT_FOOTERHEIGHT:
        // Three text lines are reserved for two lines of text. With a line height of 20 the band
        // is 60, and the footer's texts fill 5 to 25 and 25 to 45.
        return 3 * fm.height();
    case platform::spread::SS_PRINT_HEADER: {
        const int h1 = fm.height();
        // drawText with a point takes the baseline, so the ascent is added to keep the text below
        // the top of the band.
        p.drawText(10, fm.ascent(), PrintData.Ligne1);
        p.drawText(10, h1 + fm.ascent(), PrintData.Ligne2);
        return 0;
    }
    case platform::spread::SS_PRINT_FOOTER: {
        // A width given by the spread wins; otherwise the printer's printable width less 100 is
        // used. The text then ends 35 before that edge: a width of 2000 puts it at 1965.
        const int right = info.width > 0 ? info.width : platform::Printer().GetDeviceCaps(platform::HORZRES) - 100;
        const QString pageText = QString::number(page) + QLatin1Char('/') + QString::number(PrintPageCount);
        const QString program = QStringLiteral("Pravelo %1.%2").arg(VersionMajor).arg(VersionMinor);
        const int x = right - 35;
        p.drawText(QRect(0, 5, x, fm.height()), Qt::AlignRight | Qt::AlignTop, pageText);
        p.drawText(QRect(0, fm.height() + 5, x, fm.height()), Qt::AlignRight | Qt::AlignTop, program);
        return 0;
    }
    default:
        return 0;
    }
}

// Leaves the grid's redraw switched off; the caller must switch it on again, as print() does
// through TRedraw.
void TResults::PreparePrint()
{
    if (!Spread)
        return;
    Spread->SetReDraw(false);
    PrintFormat = InitialFormat();
    FDCPrinterCreated = true;
    PrintData.Ligne1 =
        (FNomFic + QLatin1Char(' ') + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)).left(255);
    Spread->SetPrintOptions(PrintFormat, reinterpret_cast<intptr_t>(&m_proc), 0);
    // Counted again because the footer prints this total on the pages.
    PrintPageCount = Spread->GetPrintPageCount();
}

bool TResults::print()
{
    // The PDF of another document is written over only when the user says so.
    if (const std::function<bool(const QString&)>& confirm = WindowPrintConfirmation();
        platform::Printer().IsPdfOutput() && confirm && !confirm(FNomFic))
        return false;
    // Comes after the confirmation, so a refusal returns with the grid's redraw untouched.
    PreparePrint();
    // Undoes PreparePrint on every way out, including a job that cannot start. Spread is tested
    // again because events are processed during the job.
    struct TRedraw {
        TResults& r;
        ~TRedraw()
        {
            r.FDCPrinterCreated = false;
            if (r.Spread)
                r.Spread->SetReDraw(true);
        }
    } redraw{*this};
    const QString job = QStringLiteral("Impression de %1 en cours").arg(FNomFic);
    TAbortPrint progress(ParentForm);
    progress.Job->setText(job);
    if (onScreen()) {
        progress.show();
        // Paints the window at once, since the printing that follows holds up the event loop.
        progress.repaint();
    }
    platform::TPrinterObject& printer = platform::Printer();
    QPrinter* device = nullptr;
    try {
        device = &printer.JobDevice(FNomFic);
    } catch (const platform::EPrinter& e) {
        // A print that cannot start says why (the file, its folder, the cause).
        ShowMessageEx(QString::fromUtf8(e.what()), ParentForm);
        return false;
    }
    Spread->Print(job, PrintFormat, reinterpret_cast<intptr_t>(&m_proc), 0,
                  [&printer](int) {
                      // An abort is reported to the spread as true. Processing events otherwise
                      // lets a click on Annuler reach abortJob, so the abort is noticed at the
                      // next call.
                      if (printer.Aborted())
                          return true;
                      QCoreApplication::processEvents();
                      return false;
                  },
                  device);
    // The PDF output takes its name once whole.
    if (!printer.Aborted() && !printer.EndJob()) {
        ShowMessageEx(printer.LastError(), ParentForm);
        return false;
    }
    // An aborted job skips EndJob and gives false without a message.
    return !printer.Aborted();
}

bool TResults::PrintDatas(TCustomFSpread8* grid, bool showPreview)
{
    // A null grid keeps the one from the previous call; with neither, nothing is shown.
    if (grid)
        Spread = grid;
    if (!Spread)
        return false;
    if (!PrintDialog1) {
        PrintDialog1 = new TPrintDialogEx;
        PrintDialog1->SetTemplateDialogEx(QStringLiteral("PRINTSTD"));
        PrintDialog1->CurrentDocPrinted = FNomFic;
        PrintDialog1->Options = poPageNums | poPrintToFile;
        PrintDialog1->PrintRange = prAllPages;
        PrintDialog1->FromPage = 1;
    }
    PrintDialog1->CurrentDocPrinted = FNomFic;
    // The dialog shows where the PDF output goes: the active project's dossier file.
    NamePdfOutputForActiveProject();
    ActPreview = false;
    PrintDialog1->ShowBtnPreview = showPreview;
    // Only notes the request; the preview opens further down, once Execute has returned and the
    // print dialog is closed.
    PrintDialog1->OnPreview = [this](TCustomPrintCommonDialog*) { ActPreview = true; };
    PrintPageCount = 0;
    // Must be reset before PageCount, because InitialFormat reads the dialog's range and an
    // earlier choice of pages would limit the format.
    PrintDialog1->PrintRange = prAllPages;
    const int pages = PageCount();
    PrintDialog1->MinPage = 1;
    PrintDialog1->MaxPage = pages;
    PrintDialog1->ToPage = pages;
    bool printed = false;
    if (PrintDialog1->Execute(ParentForm))
        printed = print();
    if (ActPreview)
        RunPreview();
    return printed;
}

// Cancelling the print dialog brings the preview back in a new form; closing the preview ends the
// loop with false. Needs the Spread and PrintDialog1 that PrintDatas sets up.
bool TResults::RunPreview()
{
    for (;;) {
        TSpreadPreviewFrm form(ParentForm);
        form.ResultsFrm = this;
        form.PreviewSpr71->SethWndSpread(Spread);
        // Called by hand so that the page label and view list are filled before the form is
        // displayed or captured in a snapshot.
        form.FormShow();
        int result;
        // With the test hook active no window opens: the hook receives the page count and texts,
        // and its answer stands for the user's.
        if (platform::PrintTestHook::active()) {
            platform::PrintSnapshot shown;
            shown.kind = QStringLiteral("gridpreview");
            shown.pages = PrintPageCount;
            shown.document = FNomFic;
            shown.texts = {form.windowTitle(), form.Label1->text()};
            for (int i = 0; i < form.CBVue->count(); ++i)
                shown.texts << form.CBVue->itemText(i);
            const platform::PrintAnswer a = platform::PrintTestHook::answer(shown).value_or(platform::PrintAnswer{});
            result = a.accepted ? QDialog::Accepted : QDialog::Rejected;
        } else {
            result = platform::ExecDialog(form);
        }
        if (result != QDialog::Accepted)
            return false;
        PrintDialog1->ShowBtnPreview = false;
        if (PrintDialog1->Execute(ParentForm))
            return print();
    }
}

// ---- progress window

TAbortPrint::TAbortPrint(QWidget* owner) : QDialog(owner, Qt::Tool | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Etat de l'impression"));
    setFixedSize(345, 102);
    auto* layout = new QVBoxLayout(this);
    Job = new QLabel(this);
    layout->addWidget(Job);
    Button1 = new QPushButton(QStringLiteral("&Annuler"), this);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    connect(Button1, &QPushButton::clicked, this, [this] { abortJob(); });
}

void TAbortPrint::abortJob()
{
    // Without a running job there is nothing to abort, so a late click or close has no effect on
    // the printer.
    if (platform::Printer().Printing())
        platform::Printer().Abort();
}

void TAbortPrint::closeEvent(QCloseEvent* e)
{
    // Closing the window from its title bar cancels the job just as the button does.
    abortJob();
    QDialog::closeEvent(e);
}

// ---- preview form

TSpreadPreviewFrm::TSpreadPreviewFrm(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Aperçu"));
    resize(725, 689);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    PrintBtn = new QPushButton(QStringLiteral("Imprimer"), this);
    SetupBtn = new QPushButton(QStringLiteral("Mise en page"), this);
    PrevBtn = new QPushButton(QStringLiteral("< Précédent"), this);
    NextBtn = new QPushButton(QStringLiteral("Suivant >"), this);
    Label1 = new QLabel(this);
    Label2 = new QLabel(QStringLiteral("Vue:"), this);
    CBVue = new QComboBox(this);
    Label3 = new QLabel(QStringLiteral("Zoom:"), this);
    CBZoom = new QComboBox(this);
    CBZoom->setEditable(true);
    CBZoom->addItems({"300%", "200%", "150%", "100%", "75%", "50%", "25%"});
    CBZoom->setCurrentText(QStringLiteral("100%"));
    Button5 = new QPushButton(QStringLiteral("Fermer"), this);
    for (QWidget* w : {static_cast<QWidget*>(PrintBtn), static_cast<QWidget*>(SetupBtn), static_cast<QWidget*>(PrevBtn),
                       static_cast<QWidget*>(NextBtn), static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(CBVue), static_cast<QWidget*>(Label3), static_cast<QWidget*>(CBZoom)})
        bar->addWidget(w);
    bar->addStretch(1);
    bar->addWidget(Button5);
    layout->addLayout(bar);
    PreviewSpr71 = new TPreviewSpr8(this);
    PreviewSpr71->SetGrayAreaColor(Qt::gray);
    PreviewSpr71->SetGrayAreaMarginH(720);
    PreviewSpr71->SetGrayAreaMarginV(720);
    PreviewSpr71->SetPageBorderColor(QColor(0, 0, 0x80));
    PreviewSpr71->SetPageViewType(pvWholePage);
    layout->addWidget(PreviewSpr71, 1);
    PageSetupDialogEx1 = new TPageSetupDialogEx(this);
    PageSetupDialogEx1->SetTemplateDialogEx(QStringLiteral("PGSETUP"));
    PageSetupDialogEx1->ShowBtnPreview = false;
    PageSetupDialogEx1->Measurements = pmMillimeters;
    PreviewSpr71->OnSpvPageChange = [this](QObject*) { PreviewSpr71SpvPageChange(); };
    // The form prints nothing itself: accepting it tells RunPreview to open the print dialog.
    connect(PrintBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button5, &QPushButton::clicked, this, &QDialog::reject);
    connect(SetupBtn, &QPushButton::clicked, this, [this] { SetupBtnClick(); });
    connect(NextBtn, &QPushButton::clicked, this, [this] { NextBtnClick(); });
    connect(PrevBtn, &QPushButton::clicked, this, [this] { PrevBtnClick(); });
    // Connected after the zoom list is filled, so that building the form does not run
    // CBZoomChange.
    connect(CBZoom, &QComboBox::currentTextChanged, this, [this] { CBZoomChange(); });
    // The activated signal comes only from a user's choice, so UpdateViewList can refill the box
    // without running CBVueChange.
    connect(CBVue, qOverload<int>(&QComboBox::activated), this, [this] { CBVueChange(); });
}

void TSpreadPreviewFrm::UpdatePageText()
{
    const int current = PreviewSpr71->PageCurrent();
    Label1->setText(QStringLiteral("Page %1 sur %2").arg(current).arg(PrintPageCount));
    // These limits keep the two button handlers, which do no check of their own, within 1 to
    // PrintPageCount.
    NextBtn->setEnabled(current < PrintPageCount);
    PrevBtn->setEnabled(current > 1);
}

void TSpreadPreviewFrm::UpdateViewList()
{
    const int selected = CBVue->currentIndex();
    CBVue->clear();
    CBVue->addItems(QStringLiteral("Mode normal\rPage entière\r2 pages\r4 pages").split(QLatin1Char('\r')));
    // Removed from the end so the remaining indexes still match the cases of CBVueChange. A
    // document of 3 pages loses only "4 pages"; one of 1 page also loses "2 pages".
    if (PrintPageCount < 4)
        CBVue->removeItem(3);
    if (PrintPageCount < 2)
        CBVue->removeItem(2);
    // Nothing is selected on first showing, and a choice such as index 3 may no longer exist after
    // a new page setup; both fall back to the whole page.
    if (selected < 0 || selected >= CBVue->count()) {
        CBVue->setCurrentIndex(1);
        CBZoom->setCurrentText(QStringLiteral("100%"));
    } else {
        CBVue->setCurrentIndex(selected);
    }
    CBZoom->setEnabled(CBVue->currentIndex() == 0);
}

void TSpreadPreviewFrm::FormShow()
{
    PreviewSpr71->SetGrayAreaColor(palette().color(QPalette::Dark));
    UpdatePageText();
    UpdateViewList();
}

void TSpreadPreviewFrm::NextBtnClick() { PreviewSpr71->SetPageCurrent(PreviewSpr71->PageCurrent() + 1); }

void TSpreadPreviewFrm::PrevBtnClick() { PreviewSpr71->SetPageCurrent(PreviewSpr71->PageCurrent() - 1); }

void TSpreadPreviewFrm::PreviewSpr71SpvPageChange() { UpdatePageText(); }

void TSpreadPreviewFrm::CBZoomChange()
{
    bool ok = false;
    // Drops the percent sign, so "150%" gives 150. Text that is still not a whole number leaves
    // the zoom as it is.
    const int value = CBZoom->currentText().chopped(1).toInt(&ok);
    if (ok)
        PreviewSpr71->SetPageViewPercentage(int16_t(value));
}

void TSpreadPreviewFrm::CBVueChange()
{
    const int i = CBVue->currentIndex();
    // The percentage applies only to the normal view, so the zoom box is disabled for the others.
    CBZoom->setEnabled(i == 0);
    switch (i) {
    case 0:
        PreviewSpr71->SetPageViewType(pvPercentage);
        break;
    case 1:
        PreviewSpr71->SetPageViewType(pvWholePage);
        break;
    case 2:
        // Two pages side by side in one row; the next case uses two rows of two.
        PreviewSpr71->SetPageMultiCntH(2);
        PreviewSpr71->SetPageMultiCntV(1);
        PreviewSpr71->SetPageViewType(pvMultiplePages);
        break;
    case 3:
        PreviewSpr71->SetPageMultiCntH(2);
        PreviewSpr71->SetPageMultiCntV(2);
        PreviewSpr71->SetPageViewType(pvMultiplePages);
        break;
    default:
        break;
    }
}

void TSpreadPreviewFrm::SetupBtnClick()
{
    if (!PageSetupDialogEx1->Execute(this))
        return;
    // New page settings can change the number of pages, so the count is refreshed before the
    // label, the buttons and the view list are rebuilt from it.
    if (ResultsFrm)
        ResultsFrm->PageCount();
    PreviewSpr71->SethWndSpread(ResultsFrm ? ResultsFrm->Spread.data() : nullptr);
    PreviewSpr71->update();
    UpdatePageText();
    UpdateViewList();
}

} // namespace fer

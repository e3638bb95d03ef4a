/*
 * Runs print jobs on a QPrinter that is built on first use and rebuilt when the chosen name
 * changes; its measures are cached until the printer, paper or orientation changes. BeginDoc,
 * NewPage, then EndDoc or Abort drive a job through Canvas(), while JobDevice and EndJob prepare
 * the device for a caller and finish its output. In a deferred PDF job each page is drawn on a
 * TDeferredPage, measured by a twin printer, then posted to a thread that paints it on the real
 * device. PDF output is written to a temporary file and committed at the end with
 * PdfIncompleteReason as its check.
 */
#include "platform/files/open_file.h"
#include "platform/print/printer.h"

#include "platform/files/durable_file.h"
#include "platform/print/deferred_page.h"
#include "platform/print/print_thread.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <cmath>

namespace platform {

namespace {

QStringList systemPrinters()
{
    QStringList names;
    // The default printer goes first because PrinterName() takes the first name when no index is
    // chosen. It is then skipped in the full list.
    const QString def = QPrinterInfo::defaultPrinterName();
    if (!def.isEmpty())
        names << def;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        if (!names.contains(name))
            names << name;
    return names;
}

} // namespace

TPrinterObject::TPrinterObject() = default;

TPrinterObject::~TPrinterObject()
{
    // The painting thread ends the painter, then itself, before the device goes.
    if (m_thread) {
        // Cancel drops the pages still waiting; the painter's end is posted as last work, so it
        // runs even after an error.
        m_thread->Cancel();
        endOnThread();
    }
    stopDeferring();
}

QStringList TPrinterObject::Printers() const
{
    // Read once until the next choice of printer (the print system is slow to ask).
    if (!m_namesRead) {
        m_names = ListPrinters ? ListPrinters() : systemPrinters();
        // The list is never left empty: with no printer found, PDF output is the one choice.
        if (m_names.isEmpty())
            m_names << QString::fromLatin1(kPdfPrinterName);
        m_namesRead = true;
    }
    return m_names;
}

void TPrinterObject::SetPrinterIndex(int index)
{
    if (!m_printing) {
        m_namesRead = false;
        m_device.reset();
        m_metricsRead = false;
    }
    // An index out of range becomes -1, which stands for the first name. With three printers, 0 to
    // 2 are kept and 3 becomes -1. Between jobs the names were just marked unread, so the range is
    // that of a fresh list.
    m_index = index >= 0 && index < Printers().size() ? index : -1;
}

QString TPrinterObject::PrinterName() const
{
    const QStringList names = Printers();
    if (names.isEmpty())
        return QString();
    return m_index >= 0 && m_index < names.size() ? names.at(m_index) : names.constFirst();
}

void TPrinterObject::CheckPrinterSelected() const
{
    if (PrinterName().isEmpty())
        throw EPrinter("There is no default printer currently selected");
}


QPrinter& TPrinterObject::device() const
{
    const QString name = PrinterName();
    // The device is kept as long as the chosen name stays the same; another name builds a new one
    // and discards the cached measures.
    if (m_device && m_deviceFor == name)
        return *m_device;
    m_device = MakeDevice ? MakeDevice() : nullptr;
    if (!m_device)
        m_device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_deviceFor = name;
    m_metricsRead = false;
    if (name == QLatin1String(kPdfPrinterName) || name.isEmpty()) {
        m_device->setOutputFormat(QPrinter::PdfFormat);
        m_device->setResolution(kPdfResolution);
        // Without margins the page rectangle covers the whole paper.
        m_device->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    } else {
        m_device->setOutputFormat(QPrinter::NativeFormat);
        m_device->setPrinterName(name);
    }
    // The setters only touch a device that exists, so paper and orientation chosen earlier are
    // applied here, when it is built.
    m_device->setPageSize(PagePaper());
    m_device->setPageOrientation(m_orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return *m_device;
}

void TPrinterObject::SetOrientation(TPrinterOrientation orientation)
{
    if (orientation != m_orientation)
        m_metricsRead = false;
    m_orientation = orientation;
    // In a deferred job the real device belongs to the painting thread, so the change goes to the
    // twin. The flag lets postDeferredPage carry it to the device at the right page.
    if (m_twin) {
        m_twin->setPageOrientation(orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        m_layoutChanged = true;
    } else if (m_device)
        m_device->setPageOrientation(orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void TPrinterObject::SetPaperSize(const QPageSize& paper)
{
    m_paper = paper;
    m_metricsRead = false;
    if (m_twin) {
        m_twin->setPageSize(PagePaper());
        m_layoutChanged = true;
    } else if (m_device)
        m_device->setPageSize(PagePaper());
}

void TPrinterObject::SetPagePaper(const QPageSize& paper)
{
    // A printer of the print system cannot change its paper within a job.
    if (m_printing && !IsPdfOutput())
        return;
    const QPageSize before = PagePaper();
    // An invalid size drops the page's own paper.
    m_pagePaper = paper.isValid() ? paper : QPageSize();
    // Stops when the paper in effect is the same as before, which spares the measures and, in a
    // deferred job, a needless change of layout.
    if (PagePaper().isEquivalentTo(before))
        return;
    m_metricsRead = false;
    if (m_twin) {
        m_twin->setPageSize(PagePaper());
        m_layoutChanged = true;
    } else if (m_device)
        m_device->setPageSize(PagePaper());
}

QRect TPrinterObject::PageRect() const { return measured().pageRect(QPrinter::DevicePixel).toAlignedRect(); }

QRect TPrinterObject::PaperRect() const { return measured().paperRect(QPrinter::DevicePixel).toAlignedRect(); }

// While the twin exists it answers for the device, so measuring never touches what the painting
// thread is using.
const QPrinter& TPrinterObject::measured() const { return m_twin ? *m_twin : device(); }

// Null outside a job, as both painters are reset when it ends.
QPainter* TPrinterObject::Canvas() const { return m_thread ? m_deferredPainter.get() : m_painter.get(); }

const TPrinterObject::TMetrics& TPrinterObject::metrics() const
{
    // Must come before the test of m_metricsRead: device() may build a new printer here and clear
    // that flag.
    const QPrinter& p = measured();
    if (m_metricsRead)
        return m_metrics;
    const QRectF page = p.pageRect(QPrinter::DevicePixel);
    const QRectF paper = p.paperRect(QPrinter::DevicePixel);
    m_metrics.horzRes = int(std::lround(page.width()));
    m_metrics.vertRes = int(std::lround(page.height()));
    m_metrics.dpi = p.resolution();
    m_metrics.physWidth = int(std::lround(paper.width()));
    m_metrics.physHeight = int(std::lround(paper.height()));
    // The offset is the distance between the two corners: a page starting at 100 on a paper
    // starting at 0 gives 100.
    m_metrics.offsetX = int(std::lround(page.left() - paper.left()));
    m_metrics.offsetY = int(std::lround(page.top() - paper.top()));
    m_metricsRead = true;
    return m_metrics;
}

int TPrinterObject::GetDeviceCaps(int index) const
{
    if (PrinterName().isEmpty())
        return 0;
    const TMetrics& m = metrics();
    switch (index) {
    case HORZRES:
        return m.horzRes;
    case VERTRES:
        return m.vertRes;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return m.dpi;
    case PHYSICALWIDTH:
        return m.physWidth;
    case PHYSICALHEIGHT:
        return m.physHeight;
    case PHYSICALOFFSETX:
        return m.offsetX;
    case PHYSICALOFFSETY:
        return m.offsetY;
    default:
        return 0;
    }
}

void TPrinterObject::BeginDoc(bool deferPages)
{
    if (m_printing)
        return;
    QPrinter& p = device();
    const bool pdf = PrinterName() == QLatin1String(kPdfPrinterName);
    if (!pdf && (p.outputFormat() != QPrinter::NativeFormat || !p.isValid()))
        throw EPrinter(QStringLiteral("Impossible d'imprimer sur %1").arg(PrinterName()).toStdString());
    p.setDocName(Title);
    p.setCopyCount(m_copies);
    // Names the temporary file before the painter begins, since begin() opens the output. It may
    // throw; m_printing is still false then, so no job is left open.
    startPdfOutput(p);
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(&p)) {
        m_painter.reset();
        QString why = m_lastError;
        if (why.isEmpty() && m_pdfOutput)
            why = PdfCreationFailure(PdfFile, QStringLiteral("le document n'a pas pu y être commencé"));
        m_pdfOutput.reset();
        // A device whose start failed may stay engaged: the next job takes a new one.
        m_device.reset();
        m_metricsRead = false;
        throw EPrinter((why.isEmpty() ? QStringLiteral("Impossible d'imprimer sur %1").arg(PrinterName()) : why)
                           .toStdString());
    }
    m_printing = true;
    m_aborted = false;
    m_pageNumber = 1;
    // Only PDF output is deferred; a job on a real printer ignores deferPages and paints directly.
    if (deferPages && pdf) {
        // Takes the real device's resolution and layout, so pages drawn against the twin measure
        // the same as on the device. It serves for measures only.
        m_twin = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_twin->setOutputFormat(QPrinter::PdfFormat);
        m_twin->setResolution(p.resolution());
        m_twin->setPageLayout(p.pageLayout());
        m_layoutChanged = false;
        m_pageBegun = false;
        m_pageRelayout = false;
        m_thread = std::make_unique<TPrintThread>();
        startDeferredPage();
    }
}

namespace {

// Why a page of a file could not be begun: the file's disk full, said so.
QString PageStartFailure(const QString& outputFile)
{
    if (!outputFile.isEmpty()) {
        const QStorageInfo disk(QFileInfo(outputFile).absolutePath());
        // Less than 1 MiB free (1 << 20 = 1048576 bytes) is taken as a full disk and reported with
        // the system's own text for it.
        if (disk.isValid() && disk.bytesAvailable() < (qint64(1) << 20))
            return SystemErrorText(ENOSPC);
    }
    return QStringLiteral("une page n'a pas pu être commencée");
}

} // namespace

void TPrinterObject::startDeferredPage()
{
    // The measures are read from the twin at this moment, so a paper or orientation chosen during
    // the previous page applies from this one on.
    m_deferredPage = std::make_unique<TDeferredPage>(TDeviceMetrics::Of(*m_twin));
    // The same painter object is reopened for each page, so the pointer from Canvas() stays good
    // through the job. begin() resets its state, though: pen, font and the rest start from their
    // defaults.
    if (!m_deferredPainter)
        m_deferredPainter = std::make_unique<QPainter>();
    m_deferredPainter->begin(m_deferredPage.get());
}

void TPrinterObject::postDeferredPage()
{
    // The painter must be closed before its page is handed to the other thread.
    m_deferredPainter->end();
    // std::function needs a closure that can be copied, which a captured unique_ptr would prevent.
    std::shared_ptr<TDeferredPage> page(std::move(m_deferredPage));
    // The device stands on its first page as soon as its painter has begun, so only later pages
    // ask for a new one.
    const bool newPage = m_pageBegun;
    m_pageBegun = true;
    // A change made while drawing page 1 is stored at the end of its posting, then captured here
    // when page 2 is posted. Page 1 is thus painted in the old layout and the device changes just
    // before page 2 starts.
    const bool relayout = newPage && m_pageRelayout;
    const QPageLayout layout = m_pageLayout;
    // The work captures these pointers and copies of the values, never the object itself, whose
    // members keep changing on this thread. Device and painter must outlive the queue, which is
    // why jobs end through endOnThread before either is reset.
    QPrinter* device = m_device.get();
    QPainter* painter = m_painter.get();
    // May block while the queue is full, which holds drawing back to the pace of painting.
    m_thread->Post([page, newPage, relayout, layout, device, painter]() -> QString {
        if (relayout) {
            device->setPageSize(layout.pageSize());
            device->setPageOrientation(layout.orientation());
        }
        // An error text returned here makes the thread drop the pages that follow.
        if (newPage && !device->newPage())
            return PageStartFailure(device->outputFileName());
        page->PaintOn(*painter);
        return QString();
    });
    // The paper and orientation chosen while the page was drawn are those of
    // the page that follows it: the device takes them before it starts that page.
    m_pageRelayout = m_layoutChanged;
    if (m_layoutChanged)
        m_pageLayout = m_twin->pageLayout();
    m_layoutChanged = false;
}

bool TPrinterObject::endOnThread()
{
    // The painter ends on the thread that painted: the fonts the document
    // embeds at its end are that thread's and go with it.
    bool ended = false;
    QPainter* painter = m_painter.get();
    m_thread->Post(
        [painter, &ended]() -> QString {
            // A painter that is missing or already closed counts as ended.
            ended = !painter || !painter->isActive() || painter->end();
            return QString();
        },
        true);
    // The work writes to `ended` on this stack frame, so the function can't return before it has
    // run.
    m_thread->Wait();
    return ended;
}

void TPrinterObject::stopDeferring()
{
    // The thread is joined first, so nothing runs while the rest is taken down. The painter is
    // then ended before the page it is open on is destroyed.
    m_thread.reset();
    if (m_deferredPainter && m_deferredPainter->isActive())
        m_deferredPainter->end();
    m_deferredPainter.reset();
    m_deferredPage.reset();
    m_twin.reset();
}

// Leaves m_printing alone and opens no painter. The caller has to finish with EndJob(), which
// commits the PDF file.
QPrinter& TPrinterObject::JobDevice(const QString& title)
{
    QPrinter& p = device();
    const bool pdf = PrinterName() == QLatin1String(kPdfPrinterName);
    if (!pdf && (p.outputFormat() != QPrinter::NativeFormat || !p.isValid()))
        throw EPrinter(QStringLiteral("Impossible d'imprimer sur %1").arg(PrinterName()).toStdString());
    p.setDocName(title);
    p.setCopyCount(m_copies);
    startPdfOutput(p);
    return p;
}

bool TPrinterObject::EndJob() { return finishPdfOutput(); }

void TPrinterObject::startPdfOutput(QPrinter& p)
{
    // Each job starts without the error or the uncommitted output of an earlier one.
    m_lastError.clear();
    m_pdfOutput.reset();
    if (p.outputFormat() != QPrinter::PdfFormat)
        return;
    // A PDF output without a file writes nothing: the job is refused before it starts.
    if (PdfFile.trimmed().isEmpty()) {
        m_lastError = QStringLiteral("L'impression sur PDF n'a pas de fichier où écrire : rien n'a été imprimé.");
        throw EPrinter(m_lastError.toStdString());
    }
    // What stands at the file's name and is no regular file (a folder, a
    // named pipe, a device, a link) is left as it is: nothing is printed.
    if (const QString why = TargetRefusal(PdfFile); !why.isEmpty()) {
        m_lastError = QStringLiteral("Le fichier PDF %1 ne peut pas être remplacé (%2) : rien n'a été imprimé.")
                          .arg(QDir::toNativeSeparators(PdfFile), why);
        throw EPrinter(m_lastError.toStdString());
    }
    m_pdfOutput = std::make_unique<TTempOutput>(PdfFile);
    if (!m_pdfOutput->Open()) {
        m_lastError = PdfCreationFailure(PdfFile, m_pdfOutput->ErrorText());
        m_pdfOutput.reset();
        throw EPrinter(m_lastError.toStdString());
    }
    p.setOutputFileName(m_pdfOutput->TempName()); // file-open: the private temporary file of a TTempOutput
}

bool TPrinterObject::finishPdfOutput()
{
    // With no PDF output open, the result depends only on whether an error was recorded.
    if (!m_pdfOutput)
        return m_lastError.isEmpty();
    // Taken out of the member, so the output is released on return whether or not the commit
    // succeeds.
    const std::unique_ptr<TTempOutput> output = std::move(m_pdfOutput);
    if (output->Commit(PdfIncompleteReason))
        return true;
    m_lastError = QStringLiteral("Le fichier PDF %1 n'a pas pu être écrit : %2. Aucun fichier n'a été laissé sous ce "
                                 "nom%3.")
                      .arg(QDir::toNativeSeparators(PdfFile), output->ErrorText(),
                           QFileInfo::exists(PdfFile) ? QStringLiteral(" autre que le précédent, conservé") : QString());
    return false;
}

QString PdfCreationFailure(const QString& fileName, const QString& cause)
{
    const QFileInfo file(fileName);
    return QStringLiteral("Le fichier PDF %1 ne peut pas être créé dans le dossier %2 : %3.\r"
                          "Vérifiez que ce dossier existe et que vous pouvez y écrire.")
        .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()), cause);
}

QString PdfIncompleteReason(const QString& fileName)
{
    QFile f(fileName);
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return f.errorString();
    const qint64 size = f.size();
    if (size < 32)
        return QStringLiteral("fichier vide ou tronqué");
    constexpr qint64 kTail = 1024;
    // Only the end of the file is read: a file of 5000 bytes is read from 3976, one of 500 from
    // its start.
    f.seek(std::max<qint64>(0, size - kTail));
    const QByteArray tail = f.read(kTail);
    if (!tail.trimmed().endsWith("%%EOF"))
        return QStringLiteral("fichier tronqué (sa fin manque)");
    // The last occurrence counts, as a PDF that was added to holds several.
    const qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0)
        return QStringLiteral("fichier tronqué (table des objets absente)");
    bool ok = false;
    // Skips the 9 letters of "startxref" and reads the line after it: "startxref", "4711", "%%EOF"
    // gives 4711.
    const qint64 xref = tail.mid(at + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    // The offset must lead to the word "xref", with its 4 bytes inside the file. If bytes were
    // lost earlier on, the table has moved and the check fails even though the end looks right. A
    // PDF with its cross-references in a stream would be refused too, as another text stands
    // there.
    if (!ok || xref <= 0 || xref + 4 > size || !f.seek(xref) || f.read(4) != "xref")
        return QStringLiteral("fichier incomplet (des données manquent)");
    return {};
}

void TPrinterObject::NewPage()
{
    if (!m_printing)
        return;
    if (m_thread) {
        // Posting moves the page away, so a new one must be started before the caller draws again.
        // The page number counts the pages drawn; painting may lag behind.
        postDeferredPage();
        startDeferredPage();
        ++m_pageNumber;
        return;
    }
    device().newPage();
    ++m_pageNumber;
}

bool TPrinterObject::EndDoc()
{
    if (!m_printing)
        return true;
    QString deferredError;
    bool painted = true;
    if (m_thread) {
        // The page being drawn was not posted yet, so the last page goes out here, even if nothing
        // was drawn on it.
        postDeferredPage();
        painted = endOnThread();
        // Read before stopDeferring(), which destroys the thread that holds the error.
        deferredError = m_thread->Error();
        stopDeferring();
    } else {
        painted = !m_painter || m_painter->end();
    }
    painted = painted && deferredError.isEmpty();
    m_painter.reset();
    // Cleared before SetPagePaper, which ignores changes on a native printer while a job is
    // running. The page's own paper ends with the job.
    m_printing = false;
    SetPagePaper(QPageSize());
    if (!painted && m_pdfOutput) {
        m_lastError = QStringLiteral("Le fichier PDF %1 n'a pas pu être écrit : %2.")
                          .arg(QDir::toNativeSeparators(PdfFile),
                               deferredError.isEmpty() ? QStringLiteral("le document n'a pas pu être terminé")
                                                       : deferredError);
        // Dropped without a commit, so the unfinished document is not put under the target's name.
        m_pdfOutput.reset();
        return false;
    }
    return finishPdfOutput();
}

void TPrinterObject::Abort()
{
    if (!m_printing)
        return;
    if (m_thread) {
        // Pages not yet painted are dropped, and the one being painted is waited for, before the
        // painter ends on its thread.
        m_thread->Cancel();
        endOnThread();
        stopDeferring();
    }
    QPrinter& p = device();
    if (p.outputFormat() == QPrinter::NativeFormat)
        p.abort();
    // Reached with an active painter only in a direct job; a deferred one was ended on its thread
    // above.
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
    m_printing = false;
    m_aborted = true;
    SetPagePaper(QPageSize());
    // An aborted PDF output leaves no half-written document behind, and the
    // file it would have replaced as it was.
    m_pdfOutput.reset();
}

void TPrinterObject::Refresh()
{
    if (m_printing)
        return;
    // The device, measures and names are all read again at their next use, and the choice goes
    // back to the first name.
    m_device.reset();
    m_metricsRead = false;
    m_namesRead = false;
    m_index = -1;
}

TPrinterObject& Printer()
{
    // Built at the first call and shared by all callers until the program exits.
    static TPrinterObject printer;
    return printer;
}

} // namespace platform

/*
 * Prints a document file as folio pages, in three forms: flowing text, PDF pages, or one fitted
 * picture. Each constructor hooks its drawing routine and the page events, then loads the file at
 * once, so later passes work from memory. The same drawing routine can be called in state
 * psCalcPage, where it measures instead of drawing. For texts that counting pass must come first,
 * because it records the page ends from which the drawing pass finds its start. A file that cannot
 * be used leaves its printer without content, and the drawing routines then draw nothing.
 */
#include "folios/folio_files.h"

#include "catalogues/field_references.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/files/open_file.h"
#include "platform/files/picture_file.h"
#include "platform/metafile/metafile_player.h"
#include "platform/richtext/rtf_reader.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfDocument>
#include <QTextDocument>
#include <cmath>

namespace fer {

// Must hold a callable whenever a text is counted: TextPrintClient calls it unchecked, and an
// empty std::function throws.
std::function<void(const QString& message)> TextFolioLog = [](const QString& message) { qWarning().noquote() << message; };

namespace {

QString pageName(const QString& title, int page)
{
    // Only the "Page %1" part goes through arg, so a title that itself contains "%1" stays intact.
    // Title "Note" and page 2 give "Note (Page 2)".
    return title + QStringLiteral(" (") + QStringLiteral("Page %1").arg(page) + QLatin1Char(')');
}

QString cannotOpen(const QString& file) { return QStringLiteral("Impossible d'ouvrir le fichier %1").arg(file); }

void closeTitleBlock()
{
    if (TJvKprFerDataset* ca = GetTableFromSignature(QStringLiteral("CA")))
        ca->Close();
}

// The printer keeps its model with the file name cleared: it prints nothing more of it.
void forgetFile(TFerPrinterOutFolio& printer)
{
    // With the name empty, a later load returns false before it reaches any message, so the user
    // is told once.
    TModeleDoc model = printer.FModele();
    model.Fichier.clear();
    printer.SetModele(model);
}

// One line of the list of folios per page, with the model's revision index.
void fileFolios(TFerPrinterOutFolio& printer, int pages, QVector<TLFolio>& list, int& index)
{
    const QString indice = printer.FModele().RevisionIndex;
    for (int i = 1; i <= pages; ++i, ++index) {
        if (index < 0 || index >= list.size())
            continue;
        TLFolio& line = list[index];
        line.Title = printer.Title;
        line.Indice = indice;
        // Three outcomes: no revision index gives -1, a known index gives its date, and an index
        // without a date leaves the line's date untouched.
        double date = 0;
        if (indice.isEmpty())
            line.DateIndice = -1;
        else if (printer.IndexDate(indice, date))
            line.DateIndice = date;
    }
}

TPageRect freeRectOf(TFerPrinterOutFolio& p)
{
    // The folio's own free area is used only when the folio exists; otherwise the whole drawing
    // rectangle serves. Counting and drawing both go through here, so they measure the same area.
    if (p.Folio() && p.FolioExists())
        return p.Folio()->MapRect(p.Folio()->FreeRect(), false);
    return p.RectDraw;
}

void installPageEvents(TFerPrinterOutFolio& p)
{
    // The handler holds the printer by reference, which works because it is stored in that same
    // printer. The title block is skipped while pages are only being counted.
    p.OnBeforePage = [&p](TCustomPrinterOut*, int page, bool&) {
        if (p.State != psCalcPage)
            p.InitCartouche(page);
    };
    p.OnAfterPage = [](TCustomPrinterOut*, int) { closeTitleBlock(); };
}

} // namespace

QString DocumentFilePath(const TFerPrinterOutFolio& printer)
{
    // A name that exists as written wins, then the same relative name in the project file's
    // folder. When neither exists the name comes back unchanged, so callers must still test for
    // the file.
    const QString name = printer.FModele().Fichier;
    if (name.isEmpty() || QFileInfo::exists(name))
        return name;
    if (const TProjectDocument* doc = printer.DocAff(); doc && QFileInfo(name).isRelative()) {
        const QString beside = QFileInfo(doc->FileName()).absoluteDir().filePath(name);
        if (QFileInfo::exists(beside))
            return beside;
    }
    return name;
}

// ---- texts

TPrintText::TPrintText(QObject* owner, const TModeleDoc& model) : TFerPrinterOutFolio(owner, model)
{
    // Another rectangle moves the page breaks of a text, so its pages have to be counted again; a
    // PDF or a picture keeps its count and sets this to false.
    ResizeNecessitePageCount = true;
    OnPrintClient = [this](TCustomPrinterOut*, int page) { TextPrintClient(page); };
    installPageEvents(*this);
    LoadText();
}

TPrintText::~TPrintText() = default;

bool TPrintText::LoadText()
{
    // 2.
    m_text.reset();
    // Text and page ends are dropped before anything can fail, so a failed reload cannot print the
    // previous file.
    LastChar = {0};
    const QString name = FModele().Fichier;
    if (name.isEmpty())
        return false;
    // 3. Texts only.
    const QString ext = QFileInfo(name).suffix().toLower();
    if (ext != QLatin1String("txt") && ext != QLatin1String("rtf")) {
        ShowMessageEx(cannotOpen(name));
        forgetFile(*this);
        return false;
    }
    // 4. The file's text.
    const QString path = DocumentFilePath(*this);
    QFile file(path);
    // A missing file is silent and keeps its name in the model, unlike a wrong extension, so a
    // later call can still find it.
    if (!file.exists())
        return false;
    if (!platform::OpenFile(file, QIODevice::ReadOnly)) {
        ShowMessageEx(file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (ext == QLatin1String("rtf")) {
        QTextDocument document;
        QString error;
        if (!platform::ReadRtf(bytes, document, &error)) {
            ShowMessageEx(QStringLiteral("%1 : %2").arg(name, error));
            return false;
        }
        m_text = std::make_unique<TTextPages>(document);
    } else {
        // A plain text in the document's font.
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(10);
        // The bytes are decoded with the system's 8-bit encoding, not one detected from the file.
        m_text = std::make_unique<TTextPages>(QString::fromLocal8Bit(bytes), font, QColor(Qt::black));
    }
    return true;
}

void TPrintText::TextPrintClient(int page)
{
    TCanvas* canvas = Canvas();
    // Without a text the count is set to zero and Continue to false, which ends the page loop.
    if (!m_text || !canvas) {
        PageCount = 0;
        Continue = false;
        return;
    }
    // 1.
    const TPageRect rect = freeRectOf(*this);
    if (State == psCalcPage) {
        // 3. Where this page ends.
        if (page <= 1)
            LastChar = {0};
        // Grows the table up to this page by repeating the last known end. If the text holds 5000
        // characters and page 1 ends at 2100, LastChar[0] is 2100, page 2 starts there, and
        // Continue stays true until an end reaches 5000.
        while (LastChar.size() < page)
            LastChar.append(LastChar.isEmpty() ? 0 : LastChar.last());
        const int start = page >= 2 ? LastChar[page - 2] : 0;
        int end = m_text->Page(*canvas, rect, start, false);
        if (end <= start && start < m_text->Length()) {
            // Nothing fits the free rectangle: the text ends here rather than
            // counting empty pages.
            TextFolioLog(QStringLiteral("%1 : la page %2 ne peut recevoir aucun caractère, le texte s'arrête là")
                             .arg(Title)
                             .arg(page));
            // Counting the rest as consumed makes Continue false below; otherwise start would
            // never advance and the count would not finish.
            end = m_text->Length();
        }
        LastChar[page - 1] = std::min(end, m_text->Length());
        Continue = LastChar[page - 1] < m_text->Length();
        while (Documents.size() < page)
            Documents << QString();
        Documents[page - 1] = pageName(Title, page);
        return;
    }
    // 4.
    if (page < 1 || page > LastChar.size())
        return;
    // Relies on the ends found while counting, so the rectangle must be the one counted with, or
    // characters would be lost or repeated at the page breaks.
    const int start = page >= 2 ? LastChar[page - 2] : 0;
    if (start < m_text->Length())
        m_text->Page(*canvas, rect, start, true);
}

void TPrintText::GetFolios(QVector<TLFolio>& list, int& index) { fileFolios(*this, PageCount, list, index); }

// ---- PDF

TPrintPDF::TPrintPDF(QObject* owner, const TModeleDoc& model) : TFerPrinterOutFolio(owner, model)
{
    ResizeNecessitePageCount = false;
    OnPrintClient = [this](TCustomPrinterOut*, int page) { PDFPrintClient(page); };
    installPageEvents(*this);
    m_pdf = new QPdfDocument(this);
    LoadText();
}

TPrintPDF::~TPrintPDF() = default;

bool TPrintPDF::LoadText()
{
    m_loaded = false;
    const QString name = FModele().Fichier;
    const QString path = DocumentFilePath(*this);
    if (name.isEmpty() || !QFileInfo::exists(path))
        return false;
    // A PDF that opens but has no page is treated like one that cannot be opened.
    if (!platform::LoadPdfFile(*m_pdf, path, m_pdfBytes) || m_pdf->pageCount() < 1) {
        ShowMessageEx(cannotOpen(name));
        forgetFile(*this);
        return false;
    }
    m_loaded = true;
    return true;
}

int TPrintPDF::PdfPageCount() const { return m_loaded ? m_pdf->pageCount() : 0; }

void TPrintPDF::GetPageCount()
{
    // While the page is merely being resized, the count and names already set remain valid.
    if (ResizingRectPage && !ResizeNecessitePageCount)
        return;
    PageCount = PdfPageCount();
    Documents.clear();
    for (int n = 1; n <= PageCount; ++n)
        Documents << pageName(Title, n);
}

void TPrintPDF::PDFPrintClient(int page)
{
    TCanvas* canvas = Canvas();
    // Nothing is measured in the counting state, since GetPageCount takes the number of pages from
    // the file itself.
    if (!m_loaded || !canvas || State == psCalcPage || page < 1 || page > PdfPageCount())
        return;
    const TPageRect rect = freeRectOf(*this);
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    // The page rendered to the free rectangle's size, its proportions kept.
    const QSizeF points = m_pdf->pagePointSize(page - 1);
    QSize size(rect.Width(), rect.Height());
    // The tighter side decides: a page of 595 x 842 points in a 1000 x 1000 rectangle becomes 707
    // x 1000. A page that reports no size fills the rectangle.
    if (points.width() > 0 && points.height() > 0)
        size = points.scaled(QSizeF(rect.Width(), rect.Height()), Qt::KeepAspectRatio).toSize();
    // Pages are numbered from 0 in the PDF and from 1 here. A very narrow page may round to 0
    // pixels, hence the minimum of 1 x 1.
    const QImage image = m_pdf->render(page - 1, size.expandedTo(QSize(1, 1)));
    if (image.isNull())
        return;
    canvas->StretchDraw(TPageRect(rect.Left, rect.Top, rect.Left + size.width(), rect.Top + size.height()), image);
}

void TPrintPDF::GetFolios(QVector<TLFolio>& list, int& index) { fileFolios(*this, PageCount, list, index); }

// ---- pictures

TPrintGraphics::TPrintGraphics(QObject* owner, const TModeleDoc& model) : TFerPrinterOutFolio(owner, model)
{
    ResizeNecessitePageCount = false;
    OnPrintClient = [this](TCustomPrinterOut*, int page) { GraphicsPrintClient(page); };
    installPageEvents(*this);
    ChargeImage();
}

TPageRect TPrintGraphics::FitPicture(const QSize& picture, const TPageRect& area, int scale, bool centre)
{
    // Also keeps the divisions below away from a zero width or height.
    if (picture.width() <= 0 || picture.height() <= 0)
        return TPageRect(area.Left, area.Top, area.Left, area.Top);
    const double s = (scale > 0 ? scale : 100) / 100.0;
    // The smaller ratio makes the whole picture fit. A 400 x 200 picture in a 1000 x 1000 area at
    // the origin gives 2.5; at scale 50 it becomes 500 x 250, and centred it spans 250,375 to
    // 750,625.
    const double r = std::min(double(area.Width()) / picture.width(), double(area.Height()) / picture.height());
    TPageRect p(area.Left, area.Top, 0, 0);
    p.Right = p.Left + int(std::lround(picture.width() * r * s));
    p.Bottom = p.Top + int(std::lround(picture.height() * r * s));
    if (centre) {
        const int dx = (area.Width() - p.Width()) / 2, dy = (area.Height() - p.Height()) / 2;
        p = TPageRect(p.Left + dx, p.Top + dy, p.Right + dx, p.Bottom + dy);
    }
    p.Left = std::max(p.Left, 0);
    p.Top = std::max(p.Top, 0);
    return p;
}

bool TPrintGraphics::ChargeImage()
{
    // At most one of the two holds content after loading. Drawing picks the metafile whenever the
    // image is null, so both must be emptied before a reload.
    m_image = QImage();
    m_drawing = platform::TMetafile();
    const QString name = FModele().Fichier;
    const QString path = DocumentFilePath(*this);
    if (name.isEmpty() || !QFileInfo::exists(path))
        return false;
    const QString ext = QFileInfo(path).suffix().toLower();
    QString error;
    bool ok = false;
    // Refused with its own message instead of being handed to the image reader.
    if (ext == QLatin1String("dwg")) {
        error = QStringLiteral("%1 : image non valide (les dessins DWG ne sont pas lus)").arg(name);
    } else if (ext == QLatin1String("dxf")) {
        ok = platform::LoadDxfFile(path, m_drawing, &error);
    } else if (ext == QLatin1String("emf") || ext == QLatin1String("wmf")) {
        ok = m_drawing.LoadFromFile(path, &error);
    } else {
        QString why;
        m_image = platform::ReadImageFile(path, &why);
        ok = !m_image.isNull();
        if (!ok)
            error = QStringLiteral("%1 : image non valide (%2)").arg(name, why);
    }
    if (!ok) {
        // Not a picture: the message names it, and the folio prints empty.
        m_image = QImage();
        m_drawing = platform::TMetafile();
        ShowMessageEx(error);
        forgetFile(*this);
    }
    return ok;
}

void TPrintGraphics::GetPageCount()
{
    if (ResizingRectPage && !ResizeNecessitePageCount)
        return;
    PageCount = 1;
    Documents = QStringList{pageName(Title, 1)};
}

void TPrintGraphics::GraphicsPrintClient(int page)
{
    TCanvas* canvas = Canvas();
    if (!canvas)
        return;
    const TPageRect area = freeRectOf(*this);
    if (State == psCalcPage) {
        // One page is enough: counting page 1 sets Continue to false.
        Continue = page <= 0;
        return;
    }
    if (!HasPicture())
        return;
    // A drawing with a zero side counts as 1, since FitPicture would otherwise return an empty
    // rectangle.
    const QSize size = m_image.isNull() ? QSize(std::max(1, m_drawing.Width()), std::max(1, m_drawing.Height()))
                                        : m_image.size();
    // Either of the bits 2 and 4 in wfFlags asks for centring.
    const TPageRect p = FitPicture(size, area, FModele().Scale, (FModele().wfFlags & 6) != 0);
    canvas->SaveDC();
    // A scale above 100 can exceed the free area, so the excess is cut off. The save and restore
    // around it keep this clip from affecting whatever is drawn next.
    canvas->IntersectClipRect(area);
    if (m_image.isNull())
        platform::PlayMetafile(canvas->painter(), m_drawing, p.toQRectF());
    else
        canvas->StretchDraw(p, m_image);
    canvas->RestoreDC();
}

// Passes 1 rather than PageCount, so the line is filled even before pages are counted.
void TPrintGraphics::GetFolios(QVector<TLFolio>& list, int& index) { fileFolios(*this, 1, list, index); }

} // namespace fer

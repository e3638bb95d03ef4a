/*
 * Draws a preview image of a file, choosing the reader by the document's kind and the file's
 * suffix. A text document goes to the text layout for "txt" and "rtf" and to the PDF reader for
 * any other suffix; other documents go to the metafile player or the image reader. Failures come
 * back as a null image, with the reason in `error` when the caller gave one. The box limits all of
 * these except the text, whose size is fixed.
 */
#include "print/documents/file_preview.h"

#include "platform/dxf/dxf_reader.h"
#include "platform/files/open_file.h"
#include "platform/files/picture_file.h"
#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_player.h"
#include "platform/richtext/rtf_reader.h"

#include <QBuffer>
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfDocument>
#include <QTextDocument>

namespace fer {

namespace {

// The width of an A4 page at 96 dots per inch, and the zoom of a text.
constexpr int kPageWidth = 794, kPageHeight = 1123;
// The products are cut to whole pixels: 794 x 1123 gives 198.5 x 280.75, so an image of 198 x 280.
constexpr double kTextZoom = 0.25;

// At least one pixel each way, since a painter cannot open on an empty image; filled because a new
// QImage holds undefined pixels.
QImage blank(const QSize& size)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

QImage textPreview(const QString& file, const QString& ext, QString* error)
{
    QFile f(file);
    if (!platform::OpenFile(f, QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return {};
    }
    const QByteArray bytes = f.readAll();
    QTextDocument document;
    // Makes the layout wrap lines at the page width and break into pages, so that the rectangle
    // drawn below is exactly the first page.
    document.setPageSize(QSizeF(kPageWidth, kPageHeight));
    if (ext == QLatin1String("rtf")) {
        QString why;
        if (!platform::ReadRtf(bytes, document, &why)) {
            if (error)
                *error = why.isEmpty() ? QStringLiteral("Fichier non reconnu") : why;
            return {};
        }
    } else {
        // Plain text is decoded in the system's local encoding.
        document.setPlainText(QString::fromLocal8Bit(bytes));
    }
    // The first page of the text, a quarter of its size.
    QImage image = blank(QSize(int(kPageWidth * kTextZoom), int(kPageHeight * kTextZoom)));
    QPainter painter(&image);
    painter.scale(kTextZoom, kTextZoom);
    // The rectangle is in unscaled page units, as the painter already carries the zoom.
    document.drawContents(&painter, QRectF(0, 0, kPageWidth, kPageHeight));
    return image;
}

// Enlarges as well as reduces: 200 x 100 and 20 x 10 both become 100 x 50 in a box of 100 x 100.
// An empty box leaves the picture its own size.
QSize fitted(const QSize& picture, const QSize& box)
{
    return picture.isEmpty() || box.isEmpty() ? picture : picture.scaled(box, Qt::KeepAspectRatio);
}

} // namespace

QImage RenderFilePreview(const QString& file, bool textDocument, const QSize& box, QString* error)
{
    // Cleared first, so a message from an earlier call cannot pass for the result of this one.
    if (error)
        error->clear();
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return {};
    const QString ext = QFileInfo(file).suffix().toLower();
    if (textDocument && (ext == QLatin1String("txt") || ext == QLatin1String("rtf")))
        return textPreview(file, ext, error);
    if (textDocument) {
        QPdfDocument pdf;
        QBuffer bytes;
        if (!platform::LoadPdfFile(pdf, file, bytes) || pdf.pageCount() < 1) {
            if (error)
                *error = QStringLiteral("Fichier non reconnu");
            return {};
        }
        // The page size is in points and serves only for its proportions when there is a box: A4,
        // 595 x 842, in 200 x 200 gives 141 x 200.
        const QSize size = fitted(pdf.pagePointSize(0).toSize(), box);
        return pdf.render(0, size.isEmpty() ? box : size);
    }
    if (ext == QLatin1String("dwg")) {
        if (error)
            *error = QStringLiteral("%1 : image non valide (les dessins DWG ne sont pas lus)")
                         .arg(QFileInfo(file).fileName());
        return {};
    }
    if (ext == QLatin1String("dxf") || ext == QLatin1String("emf") || ext == QLatin1String("wmf")) {
        platform::TMetafile drawing;
        QString why;
        // A DXF drawing is loaded into the same metafile type as EMF and WMF, so one playing path
        // serves all three.
        const bool ok = ext == QLatin1String("dxf") ? platform::LoadDxfFile(file, drawing, &why)
                                                    : drawing.LoadFromFile(file, &why);
        if (!ok) {
            if (error)
                *error = why;
            return {};
        }
        // A zero width or height would make `fitted` return the size as it is, ignoring the box.
        const QSize size = fitted(QSize(std::max(1, drawing.Width()), std::max(1, drawing.Height())), box);
        QImage image = blank(size);
        QPainter painter(&image);
        platform::PlayMetafile(painter, drawing, QRectF(QPointF(0, 0), QSizeF(size)));
        return image;
    }
    QString why;
    QImage image = platform::ReadImageFile(file, &why);
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("%1 : image non valide (%2)").arg(QFileInfo(file).fileName(), why);
        return {};
    }
    return box.isEmpty() ? image : image.scaled(fitted(image.size(), box), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace fer

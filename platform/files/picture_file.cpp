/*
 * Reads pictures, icons and PDF documents whole through ReadPictureFile, then hands the bytes to
 * Qt's decoders. ReadImageFile and the icons that are not SVG go through DecodeImage. An SVG icon
 * instead keeps its bytes in an icon engine, which draws them again for the size asked, and a PDF
 * leaves them in the caller's buffer. Failure comes back as a null object or false.
 */
#include "platform/files/picture_file.h"

#include "platform/files/open_file.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPdfDocument>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace platform {

bool ReadPictureFile(const QString& path, QByteArray* bytes, QString* why)
{
    return ReadRegularFile(path, kMaxPictureFile, bytes, why);
}

QImage DecodeImage(const QByteArray& bytes, const QString& path, QString* why)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    QString error;
    // For "scan.jpg" the first pass asks for the jpg format; the second, with an empty format,
    // lets the content decide, so a PNG misnamed .jpg can still be read. Each pass opens a fresh
    // buffer, since a failed reader may have moved the position. When both fail, the reason given
    // is the second one's.
    for (const QByteArray& format : {suffix, QByteArray()}) {
        if (!format.isEmpty() && !QImageReader::supportedImageFormats().contains(format))
            continue;
        QByteArray data = bytes;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, format);
        QImage image = reader.read();
        if (!image.isNull())
            return image;
        error = reader.errorString();
    }
    if (why)
        *why = error;
    return QImage();
}

QImage ReadImageFile(const QString& path, QString* why)
{
    QByteArray bytes;
    if (!ReadPictureFile(path, &bytes, why))
        return QImage();
    return DecodeImage(bytes, path, why);
}

namespace {

// An SVG drawing held as bytes, drawn at any size as Qt's own engine of SVG
// icons draws a drawing file: the drawing's size fitted into the size asked,
// the disabled and active pictures made by the style.
class TSvgBytesIconEngine final : public QIconEngine {
public:
    explicit TSvgBytesIconEngine(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        QSize size = rect.size();
        // At a device ratio of 2, a 16x16 rect asks for a 32x32 pixmap, drawn back into the 16x16
        // rect so that it stays sharp.
        if (painter->device())
            size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        QSvgRenderer renderer(m_bytes);
        if (!renderer.isValid())
            return QPixmap();
        // A 200x100 drawing asked at 32x32 becomes 32x16. One that gives no size stays empty and
        // ends as a null pixmap.
        QSize drawn = renderer.defaultSize();
        if (!drawn.isNull())
            drawn.scale(size, Qt::KeepAspectRatio);
        if (drawn.isEmpty())
            return QPixmap();
        QImage image(drawn, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it is made transparent before the drawing goes
        // over it.
        image.fill(0x00000000);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        QPixmap out = QPixmap::fromImage(image);
        // The style exists only under a QApplication; without one, or when the style makes
        // nothing, the normal drawing serves for the other modes too.
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, out, &option);
            if (!generated.isNull())
                out = generated;
        }
        return out;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap drawn = pixmap(size, mode, state);
        return drawn.isNull() ? QSize() : drawn.size();
    }
    bool isNull() override { return m_bytes.isEmpty(); }
    QString key() const override { return QStringLiteral("TSvgBytesIconEngine"); }
    QIconEngine* clone() const override { return new TSvgBytesIconEngine(m_bytes); }

private:
    QByteArray m_bytes;
};

} // namespace

QIcon ReadIconFile(const QString& path)
{
    QByteArray bytes;
    if (!ReadPictureFile(path, &bytes))
        return QIcon();
    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) != 0) {
        const QImage image = DecodeImage(bytes, path);
        return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
    }
    // Checked here so that a broken drawing gives a null icon: the engine's own isNull() only
    // tells whether it holds bytes.
    if (!QSvgRenderer(bytes).isValid())
        return QIcon();
    return QIcon(new TSvgBytesIconEngine(std::move(bytes)));
}

bool LoadPdfFile(QPdfDocument& pdf, const QString& path, QBuffer& holder, QString* why)
{
    QByteArray bytes;
    if (!ReadPictureFile(path, &bytes, why))
        return false;
    // QBuffer ignores setData() while it is open, so a holder used before must be closed first.
    holder.close();
    holder.setData(bytes);
    holder.open(QIODevice::ReadOnly);
    pdf.load(&holder);
    if (pdf.status() != QPdfDocument::Status::Ready || pdf.error() != QPdfDocument::Error::None) {
        if (why)
            *why = QStringLiteral("ce n'est pas un document PDF lisible");
        return false;
    }
    return true;
}

} // namespace platform

#include "platform/files/picture_file.h"

#include "platform/files/open_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPdfDocument>
#include <QPixmap>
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

QIcon ReadIconFile(const QString& path)
{
    QByteArray bytes;
    if (!ReadPictureFile(path, &bytes))
        return QIcon();
    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) != 0) {
        const QImage image = DecodeImage(bytes, path);
        return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
    }
    QSvgRenderer svg(bytes);
    if (!svg.isValid())
        return QIcon();
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

bool LoadPdfFile(QPdfDocument& pdf, const QString& path, QBuffer& holder, QString* why)
{
    QByteArray bytes;
    if (!ReadPictureFile(path, &bytes, why))
        return false;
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

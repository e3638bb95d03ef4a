/*
 * Keeps named image lists in two hashes: m_lists holds sizes and drawn images, m_pending the
 * folder and picture names of lists not drawn yet. LoadImageLists fills both without drawing. List
 * draws a pending list whole on first access and drops its pending entry, while Picture and
 * PictureCount read that entry and change nothing. DataModuleCreate enlarges what List gives it,
 * so the lists must be loaded before it runs.
 */
#include "controls/images_module.h"

#include "platform/files/path_kind.h"
#include "platform/files/picture_file.h"
#include "platform/rtl/ini_document.h"
#include "platform/rtl/text_encoding.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

namespace fer {

namespace {
// Not owned: setting another module does not delete the former one.
TImagesModule* g_images = nullptr;

// The product is taken in 64 bits so that it cannot overflow before the division. For 3 * 144 /
// 96, exactly 4.5, the steps are 432 + 48 = 480, then 480 / 96 = 5. The denominator must be
// positive.
int mulDiv(int value, int numerator, int denominator)
{
    const qint64 p = static_cast<qint64>(value) * numerator;
    // Rounded to the nearest, halves away from zero, as the system's MulDiv.
    const qint64 q = (p >= 0 ? p + denominator / 2 : p - denominator / 2) / denominator;
    return static_cast<int>(q);
}
} // namespace

TImagesModule* ImagesModule() { return g_images; }
void SetImagesModule(TImagesModule* module) { g_images = module; }

int TImagesModule::ScreenDpi()
{
    // The cast fails both without an application object and with a console one; neither has a
    // screen to ask.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 96;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

// Source and target must be different objects, since the target is emptied before the source is
// read.
void TImagesModule::AddImageListHiDPI(const TImageList& source, TImageList& target, bool resize, int dpi)
{
    // 1.
    target.images.clear();
    // At 120 dots per inch a 16 x 16 list becomes 20 x 20; a dpi of 0 or less keeps the source's
    // size. Without resize the target keeps its own size and the images are scaled to that.
    if (resize)
        target.size = dpi > 0 && dpi != 96
                          ? QSize(mulDiv(source.size.width(), dpi, 96), mulDiv(source.size.height(), dpi, 96))
                          : source.size;
    // 2.
    for (const QImage& image : source.images) {
        // Null images are copied too, so that an index means the same picture in both lists.
        if (image.isNull() || image.size() == target.size)
            target.images.append(image);
        else
            target.images.append(image.scaled(target.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    // 3.
    target.Transparent = source.Transparent;
}

// Only exact white turns transparent, white inside the graphic included; a nearly white pixel from
// the smoothing stays. The list's width serves for both sides of the square.
void TImagesModule::AddGraphicToImageList(TImageList& list, const QImage& graphic)
{
    const int side = list.size.width();
    QImage square(side, side, QImage::Format_ARGB32);
    square.fill(Qt::white);
    {
        // The block ends the painter before the pixels are read and rewritten below.
        QPainter p(&square);
        p.drawImage(QRect(0, 0, side, side), graphic);
    }
    // The white background is taken as transparent.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (square.pixel(x, y) == qRgb(255, 255, 255))
                square.setPixel(x, y, qRgba(0, 0, 0, 0));
    list.images.append(square);
}

// The reference points into the hash: asking for a name not yet present may move the storage, so
// don't hold it across such a call.
TImageList& TImagesModule::List(const QString& name)
{
    TImageList& list = m_lists[name];
    if (const auto pending = m_pending.constFind(name); pending != m_pending.cend()) {
        // Copied first, because erasing the entry destroys what the iterator points to.
        const TPendingPictures pictures = *pending;
        m_pending.erase(pending);
        drawPictures(pictures, list);
    }
    return list;
}

int TImagesModule::PictureCount(const QString& name) const
{
    // The pending entry is asked first: until List draws the pictures, the list itself is empty.
    if (const auto pending = m_pending.constFind(name); pending != m_pending.cend())
        return static_cast<int>(pending->names.size());
    const auto list = m_lists.constFind(name);
    return list == m_lists.cend() ? 0 : list->Count();
}

QImage TImagesModule::Picture(const QString& name, int index) const
{
    const auto list = m_lists.constFind(name);
    if (list == m_lists.cend() || index < 0)
        return {};
    if (const auto pending = m_pending.constFind(name); pending != m_pending.cend())
        return index < pending->names.size() ? drawPicture(QDir(pending->folder), pending->names[index], list->size)
                                             : QImage();
    return index < list->Count() ? list->images[index] : QImage();
}

// `picture` is a file name without its extension. When the drawing is no valid SVG, the
// transparent image of the full size is returned, so the later pictures keep their indexes.
QImage TImagesModule::drawPicture(const QDir& folder, const QString& picture, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QByteArray drawing;
    platform::ReadPictureFile(folder.filePath(picture + QStringLiteral(".svg")), &drawing);
    QSvgRenderer svg(drawing);
    if (svg.isValid()) {
        QPainter p(&image);
        svg.render(&p);
    }
    return image;
}

void TImagesModule::drawPictures(const TPendingPictures& pending, TImageList& list)
{
    const QDir folder(pending.folder);
    for (const QString& picture : pending.names)
        list.images.append(drawPicture(folder, picture, list.size));
}

bool TImagesModule::LoadImageLists(const QString& iconsFolder)
{
    const QString path = QDir(iconsFolder).filePath(QStringLiteral("image_lists.ini"));
    // Nothing there gives no lists; whatever else stands there (a link that
    // leads nowhere or loops included) is opened, and refused and named.
    const platform::TPathLook look = platform::LookAtPath(path);
    if (look.kind == platform::TPathKind::Missing && !look.IsLink())
        return false;
    QString text;
    if (!platform::readTextFile(path, text))
        return false;
    platform::TIniDocument ini;
    ini.parse(text);
    for (const QString& name : ini.sections()) {
        if (name.isEmpty())
            continue;
        TImageList& list = m_lists[name];
        const int side = ini.readString(name, QStringLiteral("Size"), QStringLiteral("16")).toInt();
        list.size = QSize(side, side);
        list.Transparent = ini.readString(name, QStringLiteral("Transparent"), QStringLiteral("0")).toInt() != 0;
        // Loading again starts over: images already drawn are dropped, and the new names wait for
        // the next List.
        list.images.clear();
        TPendingPictures& pending = m_pending[name];
        pending = {iconsFolder, {}};
        // Pictures are numbered from 0 without gaps: with the keys 0, 1 and 3, the missing 2 ends
        // the list after two pictures.
        for (int i = 0;; ++i) {
            const QString picture = ini.readString(name, QString::number(i), QString()).trimmed();
            if (picture.isEmpty())
                break;
            pending.names << picture;
        }
    }
    return true;
}

void TImagesModule::DataModuleCreate(int dpi)
{
    // At 96 the enlarged lists are not made here, so a caller must use the plain ones.
    if (dpi == 96)
        return;
    // The source is copied (its images are shared): making the target may
    // move the lists' storage.
    const auto enlarge = [this, dpi](const QString& source, const QString& target) {
        const TImageList copy = List(source);
        AddImageListHiDPI(copy, List(target), true, dpi);
    };
    enlarge(QStringLiteral("ILBibSmall"), QStringLiteral("ImageListHiDPI"));
    enlarge(QStringLiteral("StatusImageList"), QStringLiteral("StatusImageListHiDPI"));
    enlarge(QStringLiteral("SmallImgSource"), QStringLiteral("SmallImgSourceHiDPI"));
    enlarge(QStringLiteral("LargeImgSource"), QStringLiteral("LargeImgSourceHiDPI"));
}

void TImagesModule::AddImageListHiDPI(const TImageList& source, TImageList& target, bool resize)
{
    AddImageListHiDPI(source, target, resize, ScreenDpi());
}

} // namespace fer

#include "controls/images_module.h"

#include <QGuiApplication>
#include <QScreen>

namespace fer {

namespace {
TImagesModule* g_images = nullptr;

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
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 96;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

void TImagesModule::AddImageListHiDPI(const TImageList& source, TImageList& target, bool resize, int dpi)
{
    if (resize && dpi > 0 && dpi != 96)
        target.size = QSize(mulDiv(target.size.width(), dpi, 96), mulDiv(target.size.height(), dpi, 96));
    for (const QImage& image : source.images) {
        if (image.isNull() || image.size() == target.size)
            target.images.append(image);
        else
            target.images.append(image.scaled(target.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

void TImagesModule::AddImageListHiDPI(const TImageList& source, TImageList& target, bool resize)
{
    AddImageListHiDPI(source, target, resize, ScreenDpi());
}

} // namespace fer

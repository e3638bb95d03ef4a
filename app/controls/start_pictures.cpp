/*
 * Reads pictures by key from a database file in the program folder, resizes images and colours
 * grid headers. A lookup goes from path check to query to decoding; it answers null where there is
 * nothing to read but an empty image where the bytes do not decode, so callers need both tests.
 * The two resizing functions meet in one helper, which leaves the image alone for a size of 0 or
 * less.
 */
#include "controls/start_pictures.h"

#include "controls/fspread8.h"
#include "helpers/file_helpers.h"
#include "platform/files/path_kind.h"
#include "platform/metafile/gdi_types.h"
#include "platform/spread/ss_api.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_error.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>
#include <cstdlib>

namespace fer {

QString StartImagesFile() { return GetExePath() + QStringLiteral("Pravelo.start"); }

std::unique_ptr<QImage> LoadStartImage(const QString& key)
{
    if (key.isEmpty())
        return nullptr;
    return LoadStartImageFrom(StartImagesFile(), key);
}

std::unique_ptr<QImage> LoadStartImageFrom(const QString& fileName, const QString& key)
{
    // Whatever stands there is opened by the path rule (a missing file gives no picture).
    const platform::TPathLook look = platform::LookAtPath(fileName);
    if (key.isEmpty() || (look.kind == platform::TPathKind::Missing && !look.IsLink()))
        return nullptr;
    // The connection closes on every path when it goes out of scope; a file
    // that cannot be opened gives no picture (the path rule has named it).
    QByteArray bytes;
    // An ESqlError while opening, selecting or reading gives the same null as an unknown key.
    try {
        platform::SqlConnection db(fileName, platform::TConnectMode::cmRead);
        db.open();
        const platform::SqlRecordset rows =
            db.select(QStringLiteral("SELECT IMG FROM IMAGES_TABLE WHERE \"key\" = ? LIMIT 1"), {key});
        if (rows.eof())
            return nullptr;
        // The bytes are taken out of the row here because the rows and the connection end with
        // this block, before the decoding.
        bytes = rows.value(0).toByteArray();
    } catch (const platform::ESqlError&) {
        return nullptr;
    }
    auto picture = std::make_unique<QImage>();
    // A picture that does not decode leaves the picture empty.
    picture->loadFromData(bytes, key.contains(QStringLiteral("Logo_OMRA")) ? "BMP" : "PNG");
    return picture;
}

int MulDiv(int number, int numerator, int denominator) { return platform::MulDiv(number, numerator, denominator); }

namespace {

void stretchTo(QImage& bitmap, int width, int height)
{
    if (width <= 0 || height <= 0 || bitmap.isNull())
        return;
    QImage target(width, height, bitmap.hasAlphaChannel() ? QImage::Format_ARGB32 : bitmap.format());
    // A new QImage starts with undefined pixels, so it is filled before the picture is drawn over
    // it.
    target.fill(Qt::transparent);
    {
        QPainter p(&target);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(0, 0, width, height), bitmap);
    }
    bitmap = target;
}

int roundHalfEven(float v)
{
    return int(std::nearbyint(v)); // the default rounding mode rounds halves to even
}

} // namespace

void ScaleBitmapDPI(QImage& bitmap, int dpi, float factor)
{
    int resolution = dpi;
    if (resolution <= 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        resolution = screen ? int(std::lround(screen->logicalDotsPerInch())) : 96;
    }
    if (resolution == 96)
        return;
    // At 120 dpi and factor 0.5, n is 60 and a width of 32 becomes 32 * 60 / 96 = 20. The test
    // above looks at the resolution alone, so at 96 dpi the factor has no effect.
    const int n = roundHalfEven(float(resolution) * factor);
    stretchTo(bitmap, MulDiv(bitmap.width(), n, 96), MulDiv(bitmap.height(), n, 96));
}

void ResizeBitmapSquare(QImage& bitmap, int side)
{
    if (bitmap.width() == side)
        return;
    stretchTo(bitmap, side, side);
}

void SetSpreadHeaderColors(TCustomFSpread8& grid)
{
    // A grid without a handle is skipped and nothing is remembered, so call this again once the
    // handle exists.
    if (!grid.HandleAllocated())
        return;
    // Taken from the palette at this moment; after a palette change the colours have to be set
    // again.
    const platform::spread::SSColor window = SysColorToRGB(clWindow);
    const platform::spread::SSColor header[10] = {0xB7D59F, 0xB7D59F, 0xE1E1E1, 0xD7D7D7, 0xB7D59F,
                                                  0xB7D59F, window,   window,   0xB7D59F, 0xE2E2E2};
    const platform::spread::SSColor corner[6] = {window, window, 0xDFDFDF, 0x9E9E9E, 0x9E9E9E, 0x9E9E9E};
    platform::spread::SSSetEnhancedColumnHeaderColors(grid.Handle(), header);
    platform::spread::SSSetEnhancedRowHeaderColors(grid.Handle(), header);
    platform::spread::SSSetEnhancedCornerColors(grid.Handle(), corner);
}

} // namespace fer

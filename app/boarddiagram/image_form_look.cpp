#include "boarddiagram/image_form_look.h"

#include "boarddiagram/image_list.h"
#include "records/win_types.h"

#include <QFileInfo>
#include <cmath>
#include <cstring>

namespace fer {

namespace {

// A stored colour (0x00BBGGRR); "none" (0x1FFFFFFF) draws black.
QColor StoredColour(uint32_t value)
{
    if (value & 0xFF000000u)
        return Qt::black;
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

Qt::PenStyle LineKind(int style)
{
    switch (style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

} // namespace

platform::TDxfFormLook FormLook(const TInsertImgEx& image)
{
    platform::TDxfFormLook look;
    look.lineColour = StoredColour(image.LineClr);
    // Widths are kept in tenths of a millimetre.
    look.lineWeight = int(image.LineWidth) * 10;
    look.lineStyle = LineKind(image.LineStyle);
    look.caption = image.Caption.text();
    look.captionColour = StoredColour(image.CaptionClr);
    look.captionVisible = bool(image.CaptionVisible);
    tagLOGFONTW font;
    std::memcpy(&font, image.CaptionFont, sizeof font);
    const int fontHeight = font.lfHeight != 0 ? std::abs(font.lfHeight) : 12;
    look.captionHeight = fontHeight / 5.0;
    look.captionAlign = image.CaptionAlign;
    look.captionPlaceV = image.CaptionPositionV;
    look.captionPlaceH = image.CaptionPositionH;
    look.captionRotation = image.CaptionRotation;
    look.captionFamily = font.lfFaceName.text();
    look.bold = font.lfWeight >= 700;
    look.italic = font.lfItalic != 0;
    look.underline = font.lfUnderline != 0;
    look.strikeOut = font.lfStrikeOut != 0;
    return look;
}

bool ApplyChanges(const TInsertImgEx& image, const QString& absoluteFile, TDiagramPicture& picture, QString& error)
{
    if (!image.IsForm || QFileInfo(absoluteFile).suffix().compare(QLatin1String("dxf"), Qt::CaseInsensitive) != 0)
        return LoadDiagramPicture(absoluteFile, picture, error);
    picture = TDiagramPicture{};
    picture.FileName = absoluteFile;
    picture.IsMetafile = true;
    platform::TDxfReadOptions options;
    options.form = FormLook(image);
    return platform::LoadDxfFile(absoluteFile, picture.Metafile, &error, options);
}

} // namespace fer

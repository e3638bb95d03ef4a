/*
 * Draws a picture's file for its record. The record's line and caption attributes are gathered
 * into one look, which goes to the DXF reader as a read option, so a form comes back as a recorded
 * page already in its record's colours. A picture that is not a form, or whose file is not a DXF,
 * takes the plain loader instead. The functions keep no state: a changed attribute shows once the
 * file is read again.
 */
#include "boarddiagram/image_form_look.h"

#include "boarddiagram/image_list.h"
#include "records/win_types.h"

#include <QFileInfo>
#include <algorithm>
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

// The drawing's line type that a line style names.
QString LineTypeName(int style)
{
    switch (style) {
    case 1: return QStringLiteral("CACHE");
    case 2: return QStringLiteral("POINTILLE");
    case 3: return QStringLiteral("AXES");
    case 4: return QStringLiteral("FANTOME2");
    default: return QStringLiteral("Continuous");
    }
}

} // namespace

// A caption scale of 1 on a picture at 60 % gives 1 / 60 * 30 = 0.5. The result is held between
// 0.01 and 40, so a tiny horizontal scale cannot blow it up.
double CaptionWidthFactor(const TInsertImgEx& image)
{
    const double scale = std::isfinite(image.CaptionScaleX) ? double(image.CaptionScaleX) : 1.0;
    const double x = std::isfinite(image.ProportionX) ? double(image.ProportionX) : 0.0;
    // Without a horizontal scale the caption keeps its own factor.
    const double factor = x > 0 ? scale / x * 30 : scale;
    return std::clamp(factor, 0.01, 40.0);
}

platform::TDxfFormLook FormLook(const TInsertImgEx& image)
{
    platform::TDxfFormLook look;
    look.lineColour = StoredColour(image.LineClr);
    // Widths are kept in tenths of a millimetre.
    look.lineWeight = int(image.LineWidth) * 10;
    look.lineStyle = LineKind(image.LineStyle);
    look.lineTypeName = LineTypeName(image.LineStyle);
    // A scale of 0 draws as 1.
    look.lineTypeScale = image.LineScale > 0 ? double(image.LineScale) : 1.0;
    look.caption = image.Caption.text();
    look.captionColour = StoredColour(image.CaptionClr);
    look.captionVisible = bool(image.CaptionVisible);
    tagLOGFONTW font;
    // The record keeps the font as raw bytes, so it is copied into a typed structure before its
    // fields are read.
    std::memcpy(&font, image.CaptionFont, sizeof font);
    // A font height may be negative (character height instead of cell height), so its size alone
    // counts; 0 takes 12, which gives a caption height of 12 / 5 = 2.4.
    const int fontHeight = font.lfHeight != 0 ? std::abs(font.lfHeight) : 12;
    look.captionHeight = fontHeight / 5.0;
    look.captionAlign = image.CaptionAlign;
    look.captionPlaceV = image.CaptionPositionV;
    look.captionPlaceH = image.CaptionPositionH;
    look.captionRotation = image.CaptionRotation;
    look.captionWidthFactor = CaptionWidthFactor(image);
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

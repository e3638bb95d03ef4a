/*
 * Turns a picture record into plain values that can be edited, and edited values back into a
 * record. SetInsertImage keeps the whole record and fills the values from it; SetValues brings
 * edited values within their limits; Record lays them over the kept record, so fields without a
 * value come back unchanged. SetInsertImage has to come first, because Record and the labels read
 * what it stored.
 */
#include "boarddiagram/image_properties.h"

#include "records/win_types.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace fer {

namespace {

// The font is copied out of the record's bytes instead of being read through a cast pointer, so
// its alignment there does not matter.
tagLOGFONTW FontOf(const TInsertImgEx& image)
{
    tagLOGFONTW f;
    std::memcpy(&f, image.CaptionFont, sizeof f);
    return f;
}

// Compares the folder that directly holds the file, so a file in a subfolder does not count. Both
// paths are cleaned and case is ignored: C:/Std/a.wmf is in c:/std/, but C:/Std/Sub/a.wmf is not.
bool InFolder(const QString& file, const QString& folder)
{
    if (folder.isEmpty() || file.isEmpty())
        return false;
    return QDir::cleanPath(QFileInfo(file).absolutePath()).compare(QDir::cleanPath(folder), Qt::CaseInsensitive) == 0;
}

} // namespace

// The order matters: a style's place in this list is the number kept in the record, from 0 to 4,
// which is the range SetValues allows.
QStringList TImagePropertiesModel::LineStyles()
{
    return {QStringLiteral("Solide"), QStringLiteral("Tirets"), QStringLiteral("Points"), QStringLiteral("Tiret-Point"),
            QStringLiteral("Tiret-Point-Point")};
}

QStringList TImagePropertiesModel::HorizontalPlaces()
{
    return {QStringLiteral("à gauche"), QStringLiteral("au centre"), QStringLiteral("à droite")};
}

QStringList TImagePropertiesModel::VerticalPlaces()
{
    return {QStringLiteral("en haut"), QStringLiteral("au centre"), QStringLiteral("en bas")};
}

void TImagePropertiesModel::SetInsertImage(const TInsertImgEx& image, const QString& absoluteFile,
                                           const QString& standardFolder, bool drawing)
{
    // 1. The record, its file, whether it is a form or a standard diagram.
    m_image = image;
    m_file = absoluteFile;
    m_isForm = bool(image.IsForm);
    m_isSchema = InFolder(absoluteFile, standardFolder);
    m_drawing = drawing;
    // 6. The rows from the record.
    TImagePropertyValues v;
    v.y0 = image.y0;
    v.x0 = image.x0;
    v.proportional = bool(image.Proportional);
    v.scaleX = image.ProportionX;
    v.scaleY = image.ProportionY;
    v.angle = image.AngleRotation;
    v.lineStyle = image.LineStyle;
    v.lineColour = image.LineClr;
    v.lineWidth = image.LineWidth;
    v.lineScale = image.LineScale;
    v.caption = image.Caption.text();
    v.alignH = image.CaptionAlign;
    v.positionH = image.CaptionPositionH;
    v.positionV = image.CaptionPositionV;
    v.captionRotation = image.CaptionRotation;
    v.captionScale = image.CaptionScaleX;
    v.visible = bool(image.CaptionVisible);
    const tagLOGFONTW font = FontOf(image);
    v.fontName = font.lfFaceName.text();
    v.fontColour = image.CaptionClr;
    // The sign is dropped, so -16 gives 16; a height of 0 becomes 12.
    v.fontHeight = font.lfHeight != 0 ? std::abs(font.lfHeight) : 12;
    // A weight of 700 or more counts as bold; Record writes back 700 or 400.
    v.bold = font.lfWeight >= 700;
    v.italic = font.lfItalic != 0;
    v.underline = font.lfUnderline != 0;
    v.strikeOut = font.lfStrikeOut != 0;
    m_values = v;
}

void TImagePropertiesModel::SetValues(const TImagePropertyValues& in)
{
    TImagePropertyValues v = in;
    v.y0 = std::min(v.y0, 110);
    v.x0 = std::clamp(v.x0, -32768, 32767);
    v.scaleX = std::clamp(v.scaleX, 1.0, 200.0);
    v.scaleY = std::clamp(v.scaleY, 1.0, 200.0);
    v.angle = std::clamp(v.angle, -360.0, 360.0);
    v.lineStyle = std::clamp(v.lineStyle, 0, 4);
    v.lineWidth = std::clamp(v.lineWidth, 0, 20);
    // Record stores this in one byte, which 250 still fits.
    v.lineScale = std::clamp(v.lineScale, 1, 250);
    v.caption = v.caption.left(50);
    v.alignH = std::clamp(v.alignH, 0, 2);
    v.positionH = std::clamp(v.positionH, 0, 2);
    v.positionV = std::clamp(v.positionV, 0, 2);
    v.captionRotation = std::clamp(v.captionRotation, -360, 360);
    v.captionScale = std::clamp(v.captionScale, 0.1, 3.0);
    // A LOGFONTW face name has room for 32 characters including the closing null, which leaves 31.
    v.fontName = v.fontName.left(31);
    v.fontHeight = std::clamp(v.fontHeight, 3, 120);
    // Both scales equal while the picture keeps its proportions.
    if (v.proportional)
        v.scaleY = v.scaleX;
    m_values = v;
}

TInsertImgEx TImagePropertiesModel::Record() const
{
    TInsertImgEx r = m_image;
    const TImagePropertyValues& v = m_values;
    r.y0 = int16_t(v.y0);
    r.x0 = int16_t(v.x0);
    r.Proportional = v.proportional;
    r.ProportionX = float(v.scaleX);
    r.ProportionY = float(v.scaleY);
    // The record holds whole degrees, rounded with halves away from zero: 12.5 gives 13 and -12.5
    // gives -13.
    r.AngleRotation = int16_t(std::lround(v.angle));
    r.LineStyle = uint8_t(v.lineStyle);
    r.LineClr = v.lineColour;
    r.LineWidth = uint8_t(v.lineWidth);
    r.LineScale = uint8_t(v.lineScale);
    r.Caption.setText(v.caption);
    r.CaptionAlign = uint8_t(v.alignH);
    r.CaptionPositionH = uint8_t(v.positionH);
    r.CaptionPositionV = uint8_t(v.positionV);
    r.CaptionRotation = int16_t(v.captionRotation);
    r.CaptionScaleX = float(v.captionScale);
    r.CaptionVisible = v.visible;
    r.CaptionClr = v.fontColour;
    // Starts from the record's own font, so the fields the values do not cover, such as the
    // character set, are kept.
    tagLOGFONTW font = FontOf(m_image);
    font.lfFaceName.setText(v.fontName);
    font.lfHeight = v.fontHeight;
    font.lfWeight = v.bold ? 700 : 400;
    font.lfItalic = v.italic;
    font.lfUnderline = v.underline;
    font.lfStrikeOut = v.strikeOut;
    std::memcpy(r.CaptionFont, &font, sizeof font);
    return r;
}

QString TImagePropertiesModel::Caption() const
{
    // The form test comes first, so a form lying in the standard folder is still named a form.
    const QString what = m_isForm     ? QStringLiteral("de la forme")
                         : m_isSchema ? QStringLiteral("du schéma")
                                      : QStringLiteral("du dessin");
    return QStringLiteral("Propriétés %1").arg(what);
}

QString TImagePropertiesModel::FileLabel() const
{
    return QStringLiteral("Image : ") + QFileInfo(m_file).fileName();
}

QString TImagePropertiesModel::SizeLabel() const
{
    return QStringLiteral("(%1x%2 pixels)").arg(m_image.Width).arg(m_image.Height);
}

} // namespace fer

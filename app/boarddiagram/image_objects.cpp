/*
 * Turns one picture record into an object tree for reading its properties. TUnifImgEx copies the
 * record's identity fields and hands the same record to four parts, for the file, geometry, line
 * and caption, which it owns. The values are copied once at construction, so later changes to the
 * record do not reach these objects.
 */
#include "boarddiagram/image_objects.h"

#include "boarddiagram/image_form_look.h"
#include "boarddiagram/image_list.h"
#include "platform/metafile/gdi_types.h"
#include "records/win_types.h"

#include <QFileInfo>
#include <cmath>
#include <cstring>

namespace fer {

TUnifImgRef::TUnifImgRef(const TInsertImgEx& image, const QString& absoluteFile)
    : FFileName(absoluteFile), FIsForm(bool(image.IsForm)), FFormType(image.FormType), FZOrder(image.ZOrder)
{
    auto picture = std::make_unique<TDiagramPicture>();
    QString error;
    // FBmp is set only when the file exists and ApplyChanges succeeds; otherwise the object is
    // still built, with its file name and form fields filled.
    if (QFileInfo(absoluteFile).isFile() && ApplyChanges(image, absoluteFile, *picture, error))
        FBmp = std::move(picture);
}

TUnifImgRef::~TUnifImgRef() = default;

TUnifImgGeometrie::TUnifImgGeometrie(const TInsertImgEx& image)
    : FHeight(image.Height), FWidth(image.Width), Fx0(image.x0), Fy0(image.y0), FProportionX(image.ProportionX),
      FProportionY(image.ProportionY), FProportional(bool(image.Proportional)), FAngleRotation(image.AngleRotation)
{
}

TUnifImgLigne::TUnifImgLigne(const TInsertImgEx& image)
    : FLineWidth(image.LineWidth), FLineStyle(image.LineStyle), FLineClr(image.LineClr), FBkGndClr(image.BkGndClr)
{
}

TUnifImgCaption::TUnifImgCaption(const TInsertImgEx& image)
    : FCaption(image.Caption.text()), FCaptionClr(image.CaptionClr), FCaptionAlign(image.CaptionAlign),
      FCaptionVisible(bool(image.CaptionVisible)), FCaptionAlignV(image.CaptionAlignV)
{
    tagLOGFONTW font;
    // The record holds the font as raw bytes, so CaptionFont must be at least as large as
    // tagLOGFONTW.
    std::memcpy(&font, image.CaptionFont, sizeof font);
    const QString face = font.lfFaceName.text();
    if (!face.isEmpty())
        FCaptionFont.setFamily(face);
    // The sign of lfHeight is dropped, as setPixelSize needs a positive size: -16 gives 16 pixels,
    // and 0 falls back to 12.
    FCaptionFont.setPixelSize(font.lfHeight != 0 ? std::abs(font.lfHeight) : 12);
    // Qt's bold flag is on or off, so a weight of 600 becomes normal and 700 bold.
    FCaptionFont.setBold(font.lfWeight >= 700);
    FCaptionFont.setItalic(font.lfItalic != 0);
    FCaptionFont.setUnderline(font.lfUnderline != 0);
    FCaptionFont.setStrikeOut(font.lfStrikeOut != 0);
}

TUnifImgEx::TUnifImgEx(const TInsertImgEx& image, const QString& absoluteFile)
    : FNum(image.Num), FDistributionGUID(image.DistributionGUID.text()), FCircuitGUID(image.CircuitGUID.text()),
      FnoArrSymboles(image.noArrSymboles), FASupprimer(bool(image.ASupprimer)),
      FImage(std::make_unique<TUnifImgRef>(image, absoluteFile)),
      FGeometrie(std::make_unique<TUnifImgGeometrie>(image)), FLigne(std::make_unique<TUnifImgLigne>(image)),
      FCaption(std::make_unique<TUnifImgCaption>(image))
{
    platform::TRect r;
    std::memcpy(&r, image.RectBmp, sizeof r);
    FRectBmp = r.toQRect();
}

TUnifImgEx::~TUnifImgEx() = default;

} // namespace fer

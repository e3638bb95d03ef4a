// The properties of a board diagram picture: what the dialog shows for a
// drawing, a form and a standard diagram, the limits of its rows, the Y
// scale following X while proportional, and the dialog walked as a user does.
#include "boarddiagram/image_form_look.h"
#include "boarddiagram/image_list.h"
#include "boarddiagram/image_objects.h"
#include "boarddiagram/image_properties.h"
#include "boarddiagram/image_properties_dialog.h"
#include "controls/colour_box.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/gdi_types.h"
#include "platform/testing/test_application.h"
#include "records/win_types.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QLineEdit>
#include <QSpinBox>
#include <cstring>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Each test below starts from this record. The X and Y scales differ (50 and 25), so a test can
// tell whether Y was made to follow X. The flag only sets IsForm; everything else is the same for
// a form and a drawing.
TInsertImgEx Record(bool form)
{
    TInsertImgEx r;
    // Fields not set below stay zero: no caption, Proportional off, colours 0. The colour test
    // counts on this when it expects a LineClr of 0 from a drawing.
    std::memset(&r, 0, sizeof r);
    r.FileName.setText(QStringLiteral("plan.dxf"));
    r.Width = 800;
    r.Height = 400;
    r.x0 = 10;
    r.y0 = 20;
    r.ProportionX = 50;
    r.ProportionY = 25;
    r.IsForm = form;
    r.LineWidth = 1;
    r.LineScale = 1;
    tagLOGFONTW font;
    std::memset(&font, 0, sizeof font);
    font.lfHeight = 12;
    // 700 is the Windows bold weight, which the dialog's values give back as bold = true.
    font.lfWeight = 700;
    font.lfFaceName.setText(QStringLiteral("Arial"));
    // The record holds the caption font as the raw bytes of a LOGFONT, so it goes in and comes out
    // by memcpy. Tests that read it back must copy it into a tagLOGFONTW first.
    std::memcpy(r.CaptionFont, &font, sizeof font);
    return r;
}

} // namespace

// Three inputs decide what is shown. The form flag brings the text and line rows, the last
// argument of SetInsertImage brings the angle row, and a file under the standard folder, here
// /p/std, loses its Y scale. With a single scale left, the X row is captioned "Echelle" alone.
TEST(ImageProperties, WhatTheDialogShowsFollowsTheKindOfPicture)
{
    // Two columns each serve two checks: text also stands for the line rows, and scaleY also for
    // the proportional box, which has no use without a second scale.
    struct Case {
        bool form;
        const char* file;
        bool drawing;
        const char* caption;
        bool text, angle, scaleY;
        const char* scaleCaption;
    } cases[] = {
        {false, "/p/user/plan.dxf", true, "Propriétés du dessin", false, true, true, "Echelle X"},
        {true, "/p/forms/frame.dxf", true, "Propriétés de la forme", true, true, true, "Echelle X"},
        {false, "/p/std/diagram.emf", false, "Propriétés du schéma", false, false, false, "Echelle"},
        {false, "/p/user/photo.png", false, "Propriétés du dessin", false, false, true, "Echelle X"},
    };
    for (const Case& c : cases) {
        // Names the file in the message of a failed check, as the four cases share the same lines.
        SCOPED_TRACE(c.file);
        TImagePropertiesModel m;
        m.SetInsertImage(Record(c.form), QString::fromUtf8(c.file), QStringLiteral("/p/std"), c.drawing);
        EXPECT_EQ(m.Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(m.ShowsText(), c.text);
        EXPECT_EQ(m.ShowsLine(), c.text);
        EXPECT_EQ(m.ShowsAngle(), c.angle);
        EXPECT_EQ(m.ShowsScaleY(), c.scaleY);
        EXPECT_EQ(m.ShowsProportional(), c.scaleY);
        EXPECT_EQ(m.ScaleXCaption(), QString::fromUtf8(c.scaleCaption));
    }
}

// Values go in through SetValues and are read back from Record, so what is checked is what would
// be stored, after the limits. An out-of-range value is brought to the nearest limit, not refused.
TEST(ImageProperties, ValuesStayWithinTheirRowsAndAProportionalPictureHasOneScale)
{
    TImagePropertiesModel m;
    m.SetInsertImage(Record(true), QStringLiteral("/p/forms/frame.dxf"), QString(), true);
    // The record's Proportional is zero, so in this first pass Y is limited by itself: X goes from
    // 0.2 up to 1 while Y goes from 900 down to 200.
    TImagePropertyValues v = m.Values();
    EXPECT_TRUE(v.bold);
    EXPECT_EQ(v.fontName, QStringLiteral("Arial"));
    v.y0 = 500;          // at most 110
    v.scaleX = 0.2;      // 1 to 200
    v.scaleY = 900;
    v.lineScale = 0;     // 1 to 250
    v.captionScale = 9;  // 0.1 to 3
    // 60 characters are cut to the 50 that the record's caption keeps.
    v.caption = QString(60, u'x');
    // A LOGFONT face name has 32 places including the closing null, so 40 characters come back as
    // 31.
    v.fontName = QString(40, u'f');
    m.SetValues(v);
    TInsertImgEx r = m.Record();
    EXPECT_EQ(r.y0, 110);
    EXPECT_FLOAT_EQ(r.ProportionX, 1.0f);
    EXPECT_FLOAT_EQ(r.ProportionY, 200.0f);
    EXPECT_EQ(r.LineScale, 1);
    EXPECT_FLOAT_EQ(r.CaptionScaleX, 3.0f);
    EXPECT_EQ(r.Caption.text().size(), 50);
    tagLOGFONTW font;
    std::memcpy(&font, r.CaptionFont, sizeof font);
    EXPECT_EQ(font.lfFaceName.text().size(), 31);
    EXPECT_EQ(font.lfWeight, 700);
    // Read again from the model, so the second pass starts from the limited values and changes
    // only what is set below.
    v = m.Values();
    v.proportional = true;
    v.scaleX = 80;
    // 10 lies within the row's limits, so the 80 found afterwards can come only from the X scale.
    v.scaleY = 10;
    v.bold = false;
    m.SetValues(v);
    r = m.Record();
    EXPECT_FLOAT_EQ(r.ProportionY, 80.0f);
    EXPECT_TRUE(bool(r.Proportional));
    std::memcpy(&font, r.CaptionFont, sizeof font);
    // Clearing bold writes the normal weight, 400, where the record had 700.
    EXPECT_EQ(font.lfWeight, 400);
    // What the dialog does not edit stays.
    EXPECT_EQ(r.Width, 800);
    EXPECT_EQ(r.FileName.text(), QStringLiteral("plan.dxf"));
}

// Works on the rows of the real dialog: the record fills them, the edits are made in them, and
// InsertImage is read after accept.
TEST(ImageProperties, TheDialogTakesATypedValueOnOkAndFollowsProportional)
{
    // Qt needs its application object before the first widget is built, so this call comes before
    // the dialog.
    platform::test_support::app();
    TPropSchemaEx dialog(nullptr, Record(false), QStringLiteral("/p/user/plan.dxf"), QString(), true,
                         QStringLiteral("TGBT"), QStringLiteral("C3"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Propriétés du dessin"));
    EXPECT_EQ(dialog.RowLeft->value(), 10);
    // Y still has the record's own scale here, which makes the jump to 50 after the tick visible.
    EXPECT_DOUBLE_EQ(dialog.RowScaleY->value(), 25.0);
    // Ticking "Proportionnel" makes Y the X scale and leaves it read-only.
    dialog.RowProportional->setChecked(true);
    EXPECT_DOUBLE_EQ(dialog.RowScaleY->value(), 50.0);
    EXPECT_TRUE(dialog.RowScaleY->isReadOnly());
    // Y must follow each later change of X too, not only the moment of the tick.
    dialog.RowScaleX->setValue(75);
    EXPECT_DOUBLE_EQ(dialog.RowScaleY->value(), 75.0);
    // A value typed, not yet confirmed, counts on OK.
    dialog.RowLeft->findChild<QLineEdit*>()->setText(QStringLiteral("40"));
    dialog.chkDefault->setChecked(true);
    // Called directly in place of a click on OK. It must take in the text still in the editor, and
    // it sets the result checked at the end.
    dialog.accept();
    const TInsertImgEx r = dialog.InsertImage();
    // 40 was only put in the line edit as text, without setValue, while the record had 10.
    EXPECT_EQ(r.x0, 40);
    EXPECT_FLOAT_EQ(r.ProportionX, 75.0f);
    EXPECT_FLOAT_EQ(r.ProportionY, 75.0f);
    EXPECT_TRUE(dialog.DefaultValues());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Colours are stored blue-green-red, as in a Windows COLORREF: 0x0000FF is red and 0xFF0000 is
// blue. The box and the record use the same order, so the values pass both ways without a swap.
TEST(ImageProperties, AFormsLineAndCaptionColoursAreShownAndTakenBack)
{
    platform::test_support::app();
    TInsertImgEx form = Record(true);
    form.LineClr = 0x0000FF;    // red
    form.CaptionClr = 0x008000; // green
    TPropSchemaEx dialog(nullptr, form, QStringLiteral("/p/user/plan.dxf"), QString(), true, QStringLiteral("TGBT"),
                         QStringLiteral("C3"));
    // Stops the test on a missing row, because the next lines dereference it.
    ASSERT_NE(dialog.RowLineColor, nullptr);
    EXPECT_EQ(dialog.RowLineColor->Colour(), 0x0000FFu);
    EXPECT_EQ(dialog.RowFontColor->Colour(), 0x008000u);
    dialog.RowLineColor->SetColour(0xFF0000);
    dialog.RowFontColor->SetColour(0x123456);
    dialog.accept();
    const TInsertImgEx r = dialog.InsertImage();
    EXPECT_EQ(r.LineClr, 0xFF0000u);
    EXPECT_EQ(r.CaptionClr, 0x123456u);
    // A picture that is not a form keeps its colours whatever the rows say.
    TPropSchemaEx drawing(nullptr, Record(false), QStringLiteral("/p/user/plan.dxf"), QString(), true,
                          QStringLiteral("TGBT"), QStringLiteral("C3"));
    drawing.RowLineColor->SetColour(0xFF0000);
    drawing.accept();
    EXPECT_EQ(drawing.InsertImage().LineClr, 0u);
    // A form's line without a colour shows so and keeps none (not white).
    TInsertImgEx uncoloured = Record(true);
    // This value means "no colour". It must come through the dialog unchanged, since turning it
    // into a real colour would alter a form that the user merely opened and confirmed.
    uncoloured.LineClr = 0x1FFFFFFF;
    TPropSchemaEx none(nullptr, uncoloured, QStringLiteral("/p/user/plan.dxf"), QString(), true, QStringLiteral("TGBT"),
                       QStringLiteral("C3"));
    EXPECT_EQ(none.RowLineColor->currentText(), QStringLiteral("Couleur non sélectionnée"));
    none.accept();
    EXPECT_EQ(none.InsertImage().LineClr, 0x1FFFFFFFu);
}

namespace {

// FERLAN_STAGE_DIR is joined to the path by the compiler, so the build has to define it as a
// string literal. The tests using this frame need the file staged there.
const QString kShippedFrame = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Schemas/Formes/Cadre_legende.dxf");

// Checks the two steps of drawing a form: FormLook turns the record's fields into drawing
// attributes, then ApplyChanges draws the file into the picture with them.
TEST(ImageProperties, AFormIsDrawnWithItsPicturesLineAndCaption)
{
    TInsertImgEx form = Record(true);
    form.LineClr = 0x0000FF; // red, stored as blue-green-red
    form.LineWidth = 3;
    form.LineStyle = 2;
    form.Caption.setText(QStringLiteral("Tableau A"));
    form.CaptionVisible = true;
    form.CaptionClr = 0x1FFFFFFF; // none: black
    const platform::TDxfFormLook look = FormLook(form);
    EXPECT_EQ(look.lineColour, QColor(255, 0, 0));
    // The weight is ten times the record's width: 3 gives 30.
    EXPECT_EQ(look.lineWeight, 30);
    EXPECT_EQ(look.lineStyle, Qt::DotLine);
    EXPECT_EQ(look.captionColour, QColor(Qt::black));
    // The caption's height is a fifth of the font's: 12 gives 2.4.
    EXPECT_DOUBLE_EQ(look.captionHeight, 12 / 5.0);

    // The same picture is filled three times, so each ApplyChanges must replace the former
    // content. Otherwise "Tableau A" would still be found after the caption is hidden.
    TDiagramPicture picture;
    QString error;
    ASSERT_TRUE(ApplyChanges(form, kShippedFrame, picture, error)) << error.toStdString();
    EXPECT_TRUE(picture.Metafile.Texts().contains(QStringLiteral("Tableau A")));
    // "Légende" is the text in the frame's own file; on a form the record's caption takes its
    // place.
    EXPECT_FALSE(picture.Metafile.Texts().contains(QStringLiteral("Légende")));
    form.CaptionVisible = false;
    ASSERT_TRUE(ApplyChanges(form, kShippedFrame, picture, error));
    // Hiding the caption leaves no text at all: the file's own "Légende" does not come back in its
    // stead.
    EXPECT_TRUE(picture.Metafile.Texts().isEmpty());
    // Not a form: the drawing as it stands, its own caption.
    form.IsForm = false;
    ASSERT_TRUE(ApplyChanges(form, kShippedFrame, picture, error));
    EXPECT_TRUE(picture.Metafile.Texts().contains(QStringLiteral("Légende")));
}

TEST(ImageProperties, AFormsDashAndCaptionWidthFollowItsScales)
{
    struct Case {
        int lineStyle, lineScale;
        const char* lineType;
        double dashScale;
        float captionScale, proportionX;
        double widthFactor;
    } cases[] = {
        {0, 1, "Continuous", 1, 1.0f, 30, 1.0},
        {1, 0, "CACHE", 1, 1.0f, 60, 0.5},
        {2, 5, "POINTILLE", 5, 2.0f, 30, 2.0},
        {3, 250, "AXES", 250, 1.5f, 100, 0.45},
        // Without a horizontal scale the caption keeps its own factor.
        {4, 1, "FANTOME2", 1, 0.8f, 0, 0.8},
    };
    for (const Case& c : cases) {
        TInsertImgEx form = Record(true);
        // Style and scale are single bytes in the record; the largest scale in the table, 250,
        // still fits.
        form.LineStyle = uint8_t(c.lineStyle);
        form.LineScale = uint8_t(c.lineScale);
        form.CaptionScaleX = c.captionScale;
        form.ProportionX = c.proportionX;
        const platform::TDxfFormLook look = FormLook(form);
        EXPECT_EQ(look.lineTypeName, QString::fromLatin1(c.lineType)) << c.lineStyle;
        EXPECT_DOUBLE_EQ(look.lineTypeScale, c.dashScale) << c.lineStyle;
        // The scales are floats, and 0.8f is not exactly 0.8, hence a tolerance here but not for
        // the dash scale.
        EXPECT_NEAR(look.captionWidthFactor, c.widthFactor, 1e-6) << c.lineStyle;
        // The free function must agree with the look built from the same record.
        EXPECT_NEAR(CaptionWidthFactor(form), c.widthFactor, 1e-6) << c.lineStyle;
    }

    // The shipped frame drawn dashed at two scales: the larger scale makes fewer dashes.
    auto lines = [](const TDiagramPicture& picture) {
        // Counts polyline records, in both the 32-bit and the 16-bit point form, as a measure of
        // how many dashes were drawn.
        int n = 0;
        for (const platform::TMetaRecord& r : picture.Metafile.Records())
            n += r.Type == platform::emr::POLYLINE || r.Type == platform::emr::POLYLINE16;
        return n;
    };
    // Record sets LineScale to 1, so the fine picture is drawn at 1 and the coarse one at 4.
    TInsertImgEx form = Record(true);
    form.LineStyle = 1;
    TDiagramPicture fine, coarse;
    QString error;
    ASSERT_TRUE(ApplyChanges(form, kShippedFrame, fine, error)) << error.toStdString();
    form.LineScale = 4;
    ASSERT_TRUE(ApplyChanges(form, kShippedFrame, coarse, error)) << error.toStdString();
    // Keeps the ratio below meaningful: with no lines in the coarse picture, a single one in the
    // fine picture would satisfy it.
    EXPECT_GT(lines(coarse), 8);
    EXPECT_GT(lines(fine), 2 * lines(coarse));
}

// One record and its file path are spread over several objects: place and number on the image
// itself, the picture in FImage, position, angle and scales in FGeometrie, the font in FCaption.
TEST(ImageProperties, TheRecordsObjectsHoldItsTopicsAndItsPicture)
{
    TInsertImgEx r = Record(true);
    r.Num = 7;
    r.Caption.setText(QStringLiteral("Tableau A"));
    r.CaptionVisible = true;
    r.AngleRotation = 90;
    // The record gives edges (left, top, right, bottom) while QRect takes a size: 41 - 1 = 40 wide
    // and 22 - 2 = 20 high.
    const platform::TRect place(1, 2, 41, 22);
    std::memcpy(r.RectBmp, &place, sizeof place);
    const TUnifImgEx image(r, kShippedFrame);
    EXPECT_EQ(image.FNum, 7);
    EXPECT_EQ(image.FRectBmp, QRect(1, 2, 40, 20));
    EXPECT_TRUE(image.FImage->FIsForm);
    // Must hold before the next line reads through FBmp.
    ASSERT_TRUE(image.FImage->FBmp);
    EXPECT_TRUE(image.FImage->FBmp->Metafile.Texts().contains(QStringLiteral("Tableau A")));
    EXPECT_EQ(image.FGeometrie->Fx0, 10);
    EXPECT_EQ(image.FGeometrie->FAngleRotation, 90);
    EXPECT_DOUBLE_EQ(image.FGeometrie->FProportionY, 25.0);
    EXPECT_EQ(image.FCaption->FCaptionFont.pixelSize(), 12);
    EXPECT_TRUE(image.FCaption->FCaptionFont.bold());
    // A font without a height is 12 high; a missing file gives no picture.
    std::memset(r.CaptionFont, 0, sizeof r.CaptionFont);
    const TUnifImgEx missing(r, QStringLiteral("/nowhere/plan.dxf"));
    EXPECT_EQ(missing.FCaption->FCaptionFont.pixelSize(), 12);
    EXPECT_FALSE(missing.FImage->FBmp);
}

// Compares two previews by their pixels: one with the shipped frame, which must leave dark marks,
// and one whose file does not exist, which must show nothing.
TEST(ImageProperties, ThePreviewDrawsThePictureAsTheDiagramWill)
{
    platform::test_support::app();
    TInsertImgEx form = Record(true);
    form.Caption.setText(QStringLiteral("Tableau A"));
    form.CaptionVisible = true;
    TPropSchemaEx dialog(nullptr, form, kShippedFrame, QString(), true, QStringLiteral("TGBT"), QStringLiteral("C3"));
    ASSERT_NE(dialog.Image1, nullptr);
    const QImage drawn = dialog.Image1->pixmap().toImage();
    ASSERT_FALSE(drawn.isNull());
    // Counts pixels whose grey is below 128. Only a minimum is asked for, as the exact number
    // depends on the preview's size and on smoothing.
    int dark = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            dark += qGray(drawn.pixel(x, y)) < 128;
    EXPECT_GT(dark, 50) << "the frame is drawn";
    // Without its file: an empty preview.
    TPropSchemaEx missing(nullptr, form, QStringLiteral("/nowhere/plan.dxf"), QString(), true, QStringLiteral("TGBT"),
                          QStringLiteral("C3"));
    const QImage blank = missing.Image1->pixmap().toImage();
    // Stays true until a pixel other than white is met, which also ends both loops. A preview
    // without any pixmap has no pixels to visit and so counts as empty too.
    bool white = true;
    for (int y = 0; y < blank.height() && white; ++y)
        for (int x = 0; x < blank.width() && white; ++x)
            white = blank.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_TRUE(white);
}

} // namespace

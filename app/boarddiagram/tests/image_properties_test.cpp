// The properties of a board diagram picture: what the dialog shows for a
// drawing, a form and a standard diagram, the limits of its rows, the Y
// scale following X while proportional, and the dialog walked as a user does.
#include "boarddiagram/image_properties.h"
#include "boarddiagram/image_properties_dialog.h"
#include "controls/colour_box.h"
#include "platform/testing/test_application.h"
#include "records/win_types.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <cstring>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TInsertImgEx Record(bool form)
{
    TInsertImgEx r;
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
    font.lfWeight = 700;
    font.lfFaceName.setText(QStringLiteral("Arial"));
    std::memcpy(r.CaptionFont, &font, sizeof font);
    return r;
}

} // namespace

TEST(ImageProperties, WhatTheDialogShowsFollowsTheKindOfPicture)
{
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

TEST(ImageProperties, ValuesStayWithinTheirRowsAndAProportionalPictureHasOneScale)
{
    TImagePropertiesModel m;
    m.SetInsertImage(Record(true), QStringLiteral("/p/forms/frame.dxf"), QString(), true);
    TImagePropertyValues v = m.Values();
    EXPECT_TRUE(v.bold);
    EXPECT_EQ(v.fontName, QStringLiteral("Arial"));
    v.y0 = 500;          // at most 110
    v.scaleX = 0.2;      // 1 to 200
    v.scaleY = 900;
    v.lineScale = 0;     // 1 to 250
    v.captionScale = 9;  // 0.1 to 3
    v.caption = QString(60, u'x');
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
    v = m.Values();
    v.proportional = true;
    v.scaleX = 80;
    v.scaleY = 10;
    v.bold = false;
    m.SetValues(v);
    r = m.Record();
    EXPECT_FLOAT_EQ(r.ProportionY, 80.0f);
    EXPECT_TRUE(bool(r.Proportional));
    std::memcpy(&font, r.CaptionFont, sizeof font);
    EXPECT_EQ(font.lfWeight, 400);
    // What the dialog does not edit stays.
    EXPECT_EQ(r.Width, 800);
    EXPECT_EQ(r.FileName.text(), QStringLiteral("plan.dxf"));
}

TEST(ImageProperties, TheDialogTakesATypedValueOnOkAndFollowsProportional)
{
    platform::test_support::app();
    TPropSchemaEx dialog(nullptr, Record(false), QStringLiteral("/p/user/plan.dxf"), QString(), true,
                         QStringLiteral("TGBT"), QStringLiteral("C3"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Propriétés du dessin"));
    EXPECT_EQ(dialog.RowLeft->value(), 10);
    EXPECT_DOUBLE_EQ(dialog.RowScaleY->value(), 25.0);
    // Ticking "Proportionnel" makes Y the X scale and leaves it read-only.
    dialog.RowProportional->setChecked(true);
    EXPECT_DOUBLE_EQ(dialog.RowScaleY->value(), 50.0);
    EXPECT_TRUE(dialog.RowScaleY->isReadOnly());
    dialog.RowScaleX->setValue(75);
    EXPECT_DOUBLE_EQ(dialog.RowScaleY->value(), 75.0);
    // A value typed, not yet confirmed, counts on OK.
    dialog.RowLeft->findChild<QLineEdit*>()->setText(QStringLiteral("40"));
    dialog.chkDefault->setChecked(true);
    dialog.accept();
    const TInsertImgEx r = dialog.InsertImage();
    EXPECT_EQ(r.x0, 40);
    EXPECT_FLOAT_EQ(r.ProportionX, 75.0f);
    EXPECT_FLOAT_EQ(r.ProportionY, 75.0f);
    EXPECT_TRUE(dialog.DefaultValues());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(ImageProperties, AFormsLineAndCaptionColoursAreShownAndTakenBack)
{
    platform::test_support::app();
    TInsertImgEx form = Record(true);
    form.LineClr = 0x0000FF;    // red
    form.CaptionClr = 0x008000; // green
    TPropSchemaEx dialog(nullptr, form, QStringLiteral("/p/user/plan.dxf"), QString(), true, QStringLiteral("TGBT"),
                         QStringLiteral("C3"));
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
}

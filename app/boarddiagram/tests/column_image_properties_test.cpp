// The small properties of a column's own picture: what they show for a
// picture of the standard diagrams or another folder, the scales following
// each other while proportional, and the record and defaults given back.
#include "boarddiagram/column_image_properties.h"
#include "boarddiagram/column_image_properties_dialog.h"
#include "platform/testing/test_application.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Builds a record with fixed position 5/35 and size 240 × 320, which the tests read back; the
// scales and the flag are the caller's.
TInsertImg Image(bool proportional, float x, float y)
{
    TInsertImg r;
    // Fields not set below are zero rather than whatever was on the stack.
    std::memset(&r, 0, sizeof r);
    r.x0 = 5;
    r.y0 = 35;
    r.ProportionX = x;
    r.ProportionY = y;
    r.Proportional = proportional;
    r.Height = 240;
    r.Width = 320;
    return r;
}

// Goes through the model alone, without the dialog: load a record, make at most one edit, read
// both scales, then write them into a fresh record. The start scales differ (25 and 20), so a
// scale that followed the other can be told from one left alone: X set to 40 gives 40/20 unlinked
// and 40/40 linked.
TEST(ColumnImageProperties, AStandardDiagramStaysProportionalAndScalesFollowEachOtherOnlyWhenProportional)
{
    const QString standard = QStringLiteral("/opt/ferlan/Schemas");
    struct Case {
        QString file;
        bool proportional;
        bool shownProportional, enabled;
        int editX, editY; // 0: left as it is
        int scaleX, scaleY;
    } cases[] = {
        // Elsewhere: the record's own flag, the box free.
        {QStringLiteral("/home/u/plans/a.emf"), false, false, true, 40, 0, 40, 20},
        {QStringLiteral("/home/u/plans/a.emf"), false, false, true, 0, 70, 25, 70},
        {QStringLiteral("/home/u/plans/a.emf"), true, true, true, 40, 0, 40, 40},
        {QStringLiteral("/home/u/plans/a.emf"), true, true, true, 0, 70, 70, 70},
        // In the standard diagrams folder (any letter case): always proportional.
        {QStringLiteral("/opt/ferlan/schemas/moteur.dxf"), false, true, false, 40, 0, 40, 40},
        // The scales' limits.
        {QStringLiteral("/home/u/plans/a.emf"), false, false, true, 5000, 0, 1000, 20},
        {QStringLiteral("/home/u/plans/a.emf"), false, false, true, -3, 0, 1, 20},
    };
    for (const Case& c : cases) {
        TPropSchemaModel m;
        m.FirstInit(Image(c.proportional, 25, 20), c.file, standard);
        SCOPED_TRACE(c.file.toStdString() + " " + std::to_string(c.editX) + "/" + std::to_string(c.editY));
        EXPECT_EQ(m.Proportional(), c.shownProportional);
        EXPECT_EQ(m.ProportionalEnabled(), c.enabled);
        EXPECT_TRUE(m.NotFound());
        EXPECT_FALSE(m.DefaultValues());
        // Zero means no edit in this table, so the lower limit is tried with -3, which ends as 1;
        // 5000 ends as 1000.
        if (c.editX != 0)
            m.SetScaleX(c.editX);
        if (c.editY != 0)
            m.SetScaleY(c.editY);
        EXPECT_EQ(m.ScaleX(), c.scaleX);
        EXPECT_EQ(m.ScaleY(), c.scaleY);
        // Apply gets the record with its original flag. For the picture in the standard folder
        // that flag is false, yet true comes back: the forced state is stored, not just shown.
        const TInsertImg back = m.Apply(Image(c.proportional, 25, 20));
        EXPECT_FLOAT_EQ(back.ProportionX, float(c.scaleX));
        EXPECT_FLOAT_EQ(back.ProportionY, float(c.scaleY));
        EXPECT_EQ(bool(back.Proportional), c.shownProportional);
    }
}

TEST(ColumnImageProperties, CheckingProportionalCopiesXIntoYAndTheDefaultsAreTakenOnlyWhenAsked)
{
    TPropSchemaModel m;
    // Fractions of the record come as whole numbers.
    m.FirstInit(Image(false, 12.5f, 30.4f), QStringLiteral("/home/u/a.png"), QStringLiteral("/opt/ferlan/Schemas"));
    // 12.5 gives 12 and 30.4 gives 30. Truncation and rounding half to even agree on both values,
    // so this does not settle which one is used.
    EXPECT_EQ(m.ScaleX(), 12);
    EXPECT_EQ(m.ScaleY(), 30);
    EXPECT_EQ(m.SizeLabel(), QStringLiteral("Taille initiale : Hauteur 240 Largeur 320"));
    // X wins when the box is checked: Y goes from 30 to 12, and X stays.
    m.SetProportional(true);
    EXPECT_EQ(m.ScaleY(), 12);
    m.SetX0(7);
    m.SetY0(45);
    const TImageDefaultValues current{1, 2, 3.f, 4.f, true};
    // Until the defaults are asked for, Defaults() hands back the values it was given, whatever
    // was edited: x0 stays 1 although the model holds 7.
    TImageDefaultValues d = m.Defaults(current);
    EXPECT_EQ(d.x0, 1);
    EXPECT_FLOAT_EQ(d.yCoef, 4.f);
    m.SetDefaultValues(true);
    d = m.Defaults(current);
    EXPECT_EQ(d.x0, 7);
    EXPECT_EQ(d.y0, 45);
    EXPECT_FLOAT_EQ(d.xCoef, 12.f);
    EXPECT_FLOAT_EQ(d.yCoef, 12.f);
    EXPECT_TRUE(d.proportional); // not the dialog's to change
    // Apply overlays the edited values on the record passed in; the picture's own size passes
    // through untouched.
    const TInsertImg back = m.Apply(Image(false, 12.5f, 30.4f));
    EXPECT_EQ(back.x0, 7);
    EXPECT_EQ(back.y0, 45);
    EXPECT_EQ(back.Height, 240);
}

TEST(ColumnImageProperties, TheDialogShowsTheFileAndKeepsTheScalesTogetherWhileProportional)
{
    // Qt needs the application object before the first widget is made.
    platform::test_support::app();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("a_very_long_folder_name_for_the_picture/plan.emf"));
    // Makes the folder but not the file, so the picture counts as not found for now. The folder
    // must exist before the file is created further down, as QFile::open does not make folders.
    QDir().mkpath(QFileInfo(file).absolutePath());
    TPropSchema dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Propriétés du schéma"));
    dialog.FirstInit(Image(false, 25, 20), file, dir.filePath(QStringLiteral("Schemas")));
    // isHidden() tells whether the label itself was hidden. isVisible() would be false here in any
    // case, since the dialog is not shown.
    EXPECT_FALSE(dialog.LblNonTrouve->isHidden());
    EXPECT_EQ(dialog.Label5->text(), QStringLiteral("Taille initiale : Hauteur 240 Largeur 320"));
    EXPECT_TRUE(dialog.dxEdit1->isReadOnly());
    EXPECT_TRUE(dialog.dxEdit1->text().endsWith(QStringLiteral("plan.emf")));
    EXPECT_EQ(dialog.dxSpinX0->value(), 5);
    EXPECT_EQ(dialog.dxSpinY0->value(), 35);

    dialog.dxChkProportional->setChecked(true);
    EXPECT_EQ(dialog.dxSpinProportionY->value(), 25);
    // The link works from Y to X as well: 60 typed in Y moves X from 25 to 60.
    dialog.dxSpinProportionY->setValue(60);
    EXPECT_EQ(dialog.dxSpinProportionX->value(), 60);
    // Once unchecked, the scales keep their values and part ways: X goes to 80 while Y stays at
    // 60.
    dialog.dxChkProportional->setChecked(false);
    dialog.dxSpinProportionX->setValue(80);
    EXPECT_EQ(dialog.dxSpinProportionY->value(), 60);
    dialog.chkDefault->setChecked(true);
    dialog.accept();
    EXPECT_EQ(dialog.Model.ScaleX(), 80);
    EXPECT_EQ(dialog.Model.ScaleY(), 60);
    EXPECT_TRUE(dialog.Model.DefaultValues());

    // A file that exists hides "Non trouvé".
    QFile f(file);
    // Opening for writing creates an empty file; being there is enough, its content does not
    // matter.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The same dialog is loaded a second time, which must clear what the first use left:
    // chkDefault was checked above and comes back unchecked.
    dialog.FirstInit(Image(true, 25, 25), file, QString());
    EXPECT_TRUE(dialog.LblNonTrouve->isHidden());
    EXPECT_TRUE(dialog.dxChkProportional->isChecked());
    EXPECT_FALSE(dialog.chkDefault->isChecked());
}

} // namespace

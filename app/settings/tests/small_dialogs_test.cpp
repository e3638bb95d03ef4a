// The zoom and distribution-sort dialogs: the zoom's choices and limits as
// the user meets them, and the sort order offered except by diagram.
#include "platform/testing/test_application.h"
#include "settings/tri_dist_form.h"
#include "settings/zoom_form.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <gtest/gtest.h>

using namespace fer;

// A fit wins over the percentage: 75 with ztfPage checks -2, not the 75 button. Without a fit, a
// zoom that has a button gives its own value as tag, and another such as 150 gives 0, the custom
// choice.
TEST(ZoomChoice, TheCheckedChoiceFollowsTheRecord)
{
    struct Case {
        int zoom;
        TFitKind fit;
        int tag;
    } cases[] = {{75, TFitKind::ztfNone, 75},   {150, TFitKind::ztfNone, 0}, {400, TFitKind::ztfNone, 400},
                 {150, TFitKind::ztfWidth, -1}, {75, TFitKind::ztfPage, -2}};
    for (const Case& c : cases) {
        TZoomChoice z;
        z.ZoomRec = {std::int16_t(c.zoom), c.fit};
        EXPECT_EQ(z.CheckedTag(), c.tag) << c.zoom;
    }
}

TEST(ZoomChoice, ATypedValueIsBroughtIntoItsLimitsWhenLeft)
{
    struct Case {
        double typed;
        int zoom;
        // The limits are 10 and 400, and the value is rounded to a whole percentage: 199.5 becomes
        // 200 and so checks the 200 button, while 150.4 becomes 150 and stays custom.
        int tag;
    } cases[] = {{5, 10, 0}, {1000, 400, 400}, {75, 75, 75}, {150.4, 150, 0}, {199.5, 200, 200}};
    for (const Case& c : cases) {
        TZoomChoice z;
        // Starting from a page fit shows that typing drops it at once, before Leave() is called.
        z.ZoomRec.FitTo = TFitKind::ztfPage;
        z.Typed(c.typed);
        EXPECT_EQ(z.ZoomRec.FitTo, TFitKind::ztfNone);
        EXPECT_EQ(z.Leave(), c.tag) << c.typed;
        EXPECT_EQ(z.ZoomRec.RealZoom, c.zoom) << c.typed;
    }
}

TEST(ZoomChoice, TheFitsCompareTheSizesAndNeverDivideByZero)
{
    TZoomChoice z;
    z.ZoomRec.RealZoom = 100;
    z.ClientWidth = 800;
    z.ClientHeight = 500;
    z.FolioWidth = 1000;
    z.FolioHeight = 1000;
    // The width fit gives 800 / 1000 = 80 %. The page fit takes the smaller ratio, 500 / 1000 = 50
    // %, and does not build on the 80 left by the previous choice, which would give 40.
    z.Choose(-1);
    EXPECT_EQ(z.ZoomRec.RealZoom, 80);
    EXPECT_EQ(z.ZoomRec.FitTo, TFitKind::ztfWidth);
    z.Choose(-2);
    EXPECT_EQ(z.ZoomRec.RealZoom, 50);
    EXPECT_EQ(z.ZoomRec.FitTo, TFitKind::ztfPage);
    // Once set, this function supplies the page fit in place of the size comparison: 37 instead of
    // 50 for the same sizes.
    z.CalcZoomGlobal = [] { return 37; };
    z.Choose(-2);
    EXPECT_EQ(z.ZoomRec.RealZoom, 37);
    z.Choose(200);
    EXPECT_EQ(z.ZoomRec.RealZoom, 200);
    EXPECT_EQ(z.ZoomRec.FitTo, TFitKind::ztfNone);

    // No sizes are given here, so there is no ratio to compute and both fits leave the zoom at
    // 120.
    TZoomChoice empty;
    empty.ZoomRec.RealZoom = 120;
    empty.Choose(-1);
    empty.Choose(-2);
    EXPECT_EQ(empty.ZoomRec.RealZoom, 120);
}

TEST(ZoomForm, OpensOnTheRecordsChoiceAndTypingChecksCustom)
{
    platform::test_support::app();
    TZoomFrm form;
    // The record is filled after construction and before show(), and the checked button and the
    // edit must both follow it.
    form.Choice.ZoomRec = {150, TFitKind::ztfNone};
    form.SetFitsVisible(false, true);
    form.show();
    EXPECT_TRUE(form.Button(0)->isChecked());
    EXPECT_EQ(form.Edit()->value(), 150);
    EXPECT_FALSE(form.Button(-1)->isVisible());
    form.Button(75)->click();
    EXPECT_EQ(form.Choice.ZoomRec.RealZoom, 75);
    EXPECT_EQ(form.Edit()->value(), 75);
    // The box accepts 1000 although the limit is 400: the value is corrected on leaving, not while
    // typing. setValue() does not emit editingFinished, so the signal is sent by hand below.
    form.Edit()->setValue(1000);
    EXPECT_TRUE(form.Button(0)->isChecked());
    emit form.Edit()->editingFinished();
    EXPECT_EQ(form.Choice.ZoomRec.RealZoom, 400);
    EXPECT_TRUE(form.Button(400)->isChecked());
}

TEST(TriDistForm, TheOrderIsOfferedForEveryKindButTheDiagrams)
{
    platform::test_support::app();
    TTriDistForm form(nullptr, JvAppRegistryStorageForms());
    form.show();
    EXPECT_EQ(form.TypeTri(), 0);
    EXPECT_EQ(form.OrdreTri(), 0);
    EXPECT_TRUE(form.RGOrdreTri()->isEnabled());
    // The order loses its meaning only for this kind, so the group is disabled, then enabled again
    // as soon as another kind is set.
    form.SetTypeTri(TTriDistForm::kSuivantSchema);
    EXPECT_FALSE(form.RGOrdreTri()->isEnabled());
    form.SetTypeTri(4);
    EXPECT_TRUE(form.RGOrdreTri()->isEnabled());
    form.SetOrdreTri(1);
    EXPECT_EQ(form.OrdreTri(), 1);
}

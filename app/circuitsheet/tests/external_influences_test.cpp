/*
 * Checks the total correction factor of a cable, first on the model alone and then through its
 * dialog. The ticked influences and the other corrections are multiplied into KExp, which is held
 * between limits, and the installation method decides which influences may apply. FormShow
 * prepares the model for a standard and computes the total; after a later change to a field,
 * Recalcule must be called. The dialog works on the caller's model directly, so cancelling has to
 * put the former values back.
 */
#include "circuitsheet/external_influences.h"
#include "circuitsheet/external_influences_dialog.h"
#include "platform/testing/test_application.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace fer {
namespace {

TEST(ExternalInfluences, TheTickedRisksMultiplyTheOtherCorrections)
{
    // Explosion counts 0.85, or 0.8 under RGIE-AREI, and sun 0.85 under both. With other
    // corrections of 0.5 and sun alone, the total is 0.5 × 0.85 = 0.425.
    const struct {
        const char* famille;
        bool be2, be3, an3;
        double kAutre, kExp;
    } cases[] = {
        {"", true, false, false, 0.9, 0.9},          // fire: factor 1
        {"", false, true, true, 1, 0.85 * 0.85},     // explosion and sun
        {"RGIE-AREI", false, true, true, 1, 0.8 * 0.85},
        {"", false, false, true, 0.5, 0.425},
        {"", false, false, false, 1, 1},
    };
    for (const auto& k : cases) {
        TCoeffCirModel m;
        m.BE2 = k.be2;
        m.BE3 = k.be3;
        m.AN3 = k.an3;
        m.KAutre = k.kAutre;
        m.FormShow(QString::fromLatin1(k.famille));
        EXPECT_DOUBLE_EQ(m.KExp, k.kExp) << k.famille << k.be2 << k.be3 << k.an3;
    }
}

TEST(ExternalInfluences, TheOtherCorrectionsAbsorbTheLimitsOfKExp)
{
    TCoeffCirModel m;
    m.KAutre = 5;
    m.FormShow(QString());
    EXPECT_DOUBLE_EQ(m.KExp, 2);
    EXPECT_DOUBLE_EQ(m.KAutre, 2);
    m.BE3 = true;
    // Here 0.1 × 0.85 = 0.085 falls below the lower limit, so the total is raised to 0.1 and
    // KAutre becomes 0.1 / 0.85, about 0.118, to keep the product true.
    m.KAutre = 0.1;
    m.Recalcule();
    EXPECT_DOUBLE_EQ(m.KExp, 0.1);
    EXPECT_DOUBLE_EQ(m.KAutre, 0.1 / 0.85);
}

TEST(ExternalInfluences, BuriedMethodsHaveNoSunAndOthersNoSoilFactor)
{
    // Sun and soil are both ticked on each model, and FormShow must clear the one that doesn't fit
    // the method: the sun when buried, the soil in air.
    TCoeffCirModel buried;
    buried.FPoseEnterree = true;
    buried.AN3 = true;
    buried.ResSol = true;
    buried.KResSol = 0.8;
    buried.FormShow(QString());
    EXPECT_FALSE(buried.AN3);
    EXPECT_DOUBLE_EQ(buried.KExp, 0.8);
    buried.ResSol = false;
    buried.Recalcule();
    EXPECT_DOUBLE_EQ(buried.KResSol, 1) << "an unticked soil factor is 1";
    TCoeffCirModel air;
    air.ResSol = true;
    air.KResSol = 0.8;
    air.AN3 = true;
    air.FormShow(QString());
    EXPECT_FALSE(air.ResSol);
    EXPECT_DOUBLE_EQ(air.KResSol, 1);
    EXPECT_DOUBLE_EQ(air.KExp, 0.85);
}

} // namespace
} // namespace fer

// The dialog walked as a user would: ticks change the total at once, Cancel
// gives the circuit's values back.
namespace fer {
namespace {

TEST(ExternalInfluencesDialog, TicksChangeTheTotalAndCancelGivesTheValuesBack)
{
    platform::test_support::app();
    TCoeffCirModel m;
    m.KAutre = 1;
    {
        TCoeffCir dialog(m);
        dialog.FormShow(QStringLiteral("NF C 15-100"));
        EXPECT_EQ(dialog.ValBE3->text(), "0.85");
        EXPECT_TRUE(dialog.dxAN3->isEnabled());
        EXPECT_FALSE(dialog.dxResSol->isEnabled()) << "not a buried method";
        dialog.dxBE3->click();
        dialog.dxAN3->click();
        // Read from the model, not the dialog: the clicks must reach it without an OK.
        EXPECT_DOUBLE_EQ(m.KExp, 0.85 * 0.85);
        EXPECT_EQ(dialog.dxKExp->text(), "0.7225");
    }
    // Cancel: the model comes back as it was before the dialog.
    const TCoeffCirModel before = m;
    // Queued before the modal dialog opens and run by its event loop. Without the reject,
    // EditInfluencesExternes would not return.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TCoeffCir*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->dxBE3->click();
        d->reject();
    });
    EXPECT_FALSE(EditInfluencesExternes(m, QStringLiteral("NF C 15-100"), nullptr));
    // BE3 is still ticked from the first dialog, so the click cleared it and the cancel must set
    // it again.
    EXPECT_EQ(m.BE3, before.BE3);
    EXPECT_DOUBLE_EQ(m.KExp, before.KExp);
}

} // namespace
} // namespace fer

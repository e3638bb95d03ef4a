// The detail buttons of the circuit page: their hints and steps, the cable
// coefficients' rule, and on the shipped sample the receiver, cable and
// protection rows hidden and shown again, kept from one sheet to the next.
#include "sheet_on_sample.h"

#include "circuitsheet/circuit_form.h"
#include "circuitsheet/detail_panels.h"
#include "editing/circuit_entry_prep.h"
#include "helpers/rec_array.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

namespace fer::test {
namespace {

// A checked detail button means its rows are hidden, and its hint names what the next click will
// do. The first tests check the plain rules behind this: hint text, height step and visibility of
// the cable coefficients. The others load the sample circuit into a TCirForm with FirstInit, click
// the buttons of Details() and look at the rows, the sheet's height and the state a later sheet
// opens with. That state outlives the form, so each of these tests has a registry directory of its
// own.
TEST(DetailPanelRules, TheHintSaysWhatAClickDoes)
{
    EXPECT_EQ(DetailHint(false), QStringLiteral("Détail..."));
    // A carriage return, not a line feed, between the two words.
    EXPECT_EQ(DetailHint(true), QStringLiteral("Masquer\rle détail"));
}

// The step is a 96 dpi height, 85 or 30, times dpi / 96, rounded and not cut off: 85 at 144 dpi is
// 127.5 and gives 128, 30 at 120 dpi is 37.5 and gives 38.
TEST(DetailPanelRules, TheStepsScaleWithTheScreen)
{
    struct Case {
        TDetailPanel panel;
        int dpi;
        int pixels;
    };
    for (const Case& c : {Case{TDetailPanel::Protection, 96, 85}, Case{TDetailPanel::Protection, 120, 106},
                          Case{TDetailPanel::Protection, 144, 128}, Case{TDetailPanel::Cable, 96, 30},
                          Case{TDetailPanel::Cable, 120, 38}, Case{TDetailPanel::Cable, 192, 60}})
        EXPECT_EQ(DetailStep(c.panel, c.dpi), c.pixels) << c.dpi;
}

TEST(DetailPanelRules, TheCableCoefficientsNeedTheDetailAndAReceiverThatHasThem)
{
    struct Case {
        bool shown;
        uint8_t kind;
        bool autre;
        bool visible;
    };
    // Kind 10 has no coefficients even with the detail shown. The last flag matters for kind 6,
    // which it hides, and not for kind 1.
    for (const Case& c : {Case{true, 1, false, true}, Case{false, 1, false, false}, Case{true, 10, false, false},
                          Case{true, 6, false, true}, Case{true, 6, true, false}, Case{true, 1, true, true}})
        EXPECT_EQ(CoefficientsCableVisible(c.shown, c.kind, c.autre), c.visible)
            << int(c.kind) << ' ' << c.shown << c.autre;
}

struct DetailPanelsSheet : SampleC4Entry {
    void SetUp() override
    {
        ASSERT_TRUE(registry.isValid());
        // Set before the base SetUp so that whatever the sample reads or writes there already goes
        // to the temporary directory; TearDown unsets it last for the same reason.
        qputenv("FERLAN_REGISTRY_DIR", registry.path().toLocal8Bit());
        SampleC4Entry::SetUp();
    }
    void TearDown() override
    {
        SampleC4Entry::TearDown();
        qunsetenv("FERLAN_REGISTRY_DIR");
    }
    QTemporaryDir registry;
};

TEST_F(DetailPanelsSheet, TheReceiverDetailHidesItsRowsUntilShownAgain)
{
    TCirForm f(*doc, nullptr);
    f.FirstInit(rec, c4, false);
    QToolButton* b = f.Details().SpBRecepteur;
    ASSERT_FALSE(b->isChecked());
    EXPECT_EQ(b->toolTip(), DetailHint(true));
    // isHidden is used because the form is never shown in this test: isVisible would be false for
    // every row, hidden or not.
    ASSERT_FALSE(f.dxNbRecept->isHidden());
    ASSERT_FALSE(f.dxClassConso->isHidden());
    // This row also has a rule of its own, so its state is noted before the click and compared
    // once the detail is back.
    const bool foisonShown = !f.dxKFoison->isHidden();

    b->click();
    EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(b->toolTip(), DetailHint(false));
    EXPECT_TRUE(f.dxNbRecept->isHidden());
    EXPECT_TRUE(f.dxkUtil->isHidden());
    EXPECT_TRUE(f.dxClassConso->isHidden());
    EXPECT_TRUE(f.dxKFoison->isHidden());
    // The other panels keep their rows, and the receiver's name stays.
    EXPECT_FALSE(f.dxCabMode->isHidden());
    EXPECT_FALSE(f.dxRefProt->isHidden());

    // A refresh of the sheet (an edit) does not bring the hidden rows back.
    f.dxLongueur->setValue(f.dxLongueur->value() + 1);
    // setValue does not emit editingFinished, so the end of the edit is signalled by hand.
    emit f.dxLongueur->editingFinished();
    EXPECT_TRUE(f.dxNbRecept->isHidden());
    EXPECT_TRUE(f.dxKFoison->isHidden());

    // Shown again: the rows come back, each under its own rule.
    b->click();
    EXPECT_FALSE(b->isChecked());
    EXPECT_FALSE(f.dxNbRecept->isHidden());
    EXPECT_FALSE(f.dxClassConso->isHidden());
    EXPECT_EQ(!f.dxKFoison->isHidden(), foisonShown);
}

TEST_F(DetailPanelsSheet, TheCableAndProtectionDetailsHideTheirOwnRows)
{
    TCirForm f(*doc, nullptr);
    f.FirstInit(rec, c4, false);
    ASSERT_FALSE(f.dxKN->isHidden());
    f.Details().SpBCable->click();
    EXPECT_TRUE(f.dxCabMode->isHidden());
    // Here the widget holding the row is hidden, and a child's own isHidden stays false when only
    // its parent is hidden.
    EXPECT_TRUE(f.btNbcPh->parentWidget()->isHidden());
    EXPECT_TRUE(f.dxKN->isHidden());
    EXPECT_TRUE(f.dxKT->parentWidget()->isHidden());
    // The method and metal stay on the page.
    EXPECT_FALSE(f.dxPose->isHidden());
    EXPECT_FALSE(f.dxAmeCable->isHidden());
    EXPECT_FALSE(f.dxNbRecept->isHidden());

    f.Details().SpBProtCommande->click();
    EXPECT_TRUE(f.dxRefProt->parentWidget()->isHidden());
    EXPECT_TRUE(f.dxIsDeuxConParPole->isHidden());
    EXPECT_FALSE(f.dxProtection->isHidden());

    f.Details().SpBCable->click();
    EXPECT_FALSE(f.dxCabMode->isHidden());
    EXPECT_FALSE(f.dxKN->isHidden());
    EXPECT_TRUE(f.dxRefProt->parentWidget()->isHidden());
}

TEST_F(DetailPanelsSheet, TheSheetGivesUpThePanelsHeightAndTakesItBack)
{
    TCirForm f(*doc, nullptr);
    f.FirstInit(rec, c4, false);
    f.show();
    f.resize(900, 1400);
    // Taken at the form's own resolution, so the expected heights hold on any screen.
    const int step = DetailStep(TDetailPanel::Protection, f.logicalDpiY());
    f.Details().SpBProtCommande->click();
    EXPECT_EQ(f.height(), 1400 - step);
    // The same state again changes nothing.
    f.Details().SpBProtCommandeClick(true);
    EXPECT_EQ(f.height(), 1400 - step);
    f.Details().SpBProtCommande->click();
    EXPECT_EQ(f.height(), 1400);
    f.hide();
}

TEST_F(DetailPanelsSheet, TheNextSheetOpensWithTheDetailsAsTheLastOneClosed)
{
    {
        TCirForm f(*doc, nullptr);
        f.FirstInit(rec, c4, false);
        f.Details().SpBRecepteur->click();
        // Closing by reject is enough to keep the state, and the block destroys this sheet before
        // the next one is built.
        f.reject();
    }
    TCirForm f(*doc, nullptr);
    f.FirstInit(rec, c4, false);
    EXPECT_TRUE(f.Details().SpBRecepteur->isChecked());
    EXPECT_EQ(f.Details().SpBRecepteur->toolTip(), DetailHint(false));
    EXPECT_TRUE(f.dxNbRecept->isHidden());
    EXPECT_FALSE(f.Details().SpBCable->isChecked());
    EXPECT_FALSE(f.dxCabMode->isHidden());
}

} // namespace
} // namespace fer::test

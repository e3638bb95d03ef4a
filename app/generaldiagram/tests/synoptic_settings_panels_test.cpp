// The colour boxes and settings pages of the synoptic's analysis views.
#include "controls/colour_box.h"
#include "generaldiagram/synoptic_settings_panels.h"
#include "platform/testing/test_application.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// findText matches the whole label with its case and gives -1 when the list lacks it.
int Row(const QComboBox& box, const QString& text) { return box.findText(text); }

// The box takes a colour by two routes. SetColour only displays it, while activated stands for a
// user's choice and also reports through OnChange. The colours keep red in the low byte, so
// 0x0000FF is red and 0x00FF00 green.
TEST(ColourBox, NamedColoursByNameOthersAsPersonalAndTheDialogForCustomOnes)
{
    platform::test_support::app();
    TColourBox box;
    std::vector<uint32_t> changes;
    box.OnChange = [&](uint32_t c) { changes.push_back(c); };
    box.SetColour(0x0000FF);
    EXPECT_EQ(box.currentText(), "Rouge");
    box.SetColour(0xD7D7FF);
    EXPECT_EQ(box.currentText(), "Personnelle");
    EXPECT_EQ(box.Colour(), 0xD7D7FFu);
    EXPECT_TRUE(changes.empty()) << "shown, not chosen";
    // Chosen from the list.
    box.activated(Row(box, "Vert brillant"));
    // The signal is emitted by hand because Qt sends activated only for a user's action. Emitting
    // it does not move the current index, so the box has to work from the index the signal
    // carries.
    EXPECT_EQ(box.Colour(), 0x00FF00u);
    // "Personnaliser...": the dialog's colour, or the one before when cancelled.
    uint32_t offered = 0;
    bool accept = true;
    // The hook's argument goes both ways: it comes in as the current colour and goes out as the
    // chosen one. The return value decides whether the new one counts.
    box.ChooseCustom = [&](uint32_t& c) {
        offered = c;
        c = 0x123456;
        return accept;
    };
    box.activated(Row(box, "Personnaliser..."));
    EXPECT_EQ(offered, 0x00FF00u);
    EXPECT_EQ(box.Colour(), 0x123456u);
    EXPECT_EQ(box.currentText(), "Personnelle");
    accept = false;
    box.activated(Row(box, "Personnaliser..."));
    EXPECT_EQ(box.Colour(), 0x123456u);
    // Two entries only: the pick from the list and the accepted dialog. The two SetColour calls
    // and the cancelled dialog add none.
    EXPECT_EQ(changes, (std::vector<uint32_t>{0x00FF00, 0x123456}));
}

TEST(SynopticSettingsPanels, ControlsMirrorTheSettingsAndWriteEveryChangeAtOnce)
{
    platform::test_support::app();
    TSynopticSettings settings;
    int changes = 0;
    // The panels work on this very object: the test later writes to settings directly and reads
    // the controls' changes back from it.
    TSynopticSettingsPanels panels(settings);
    panels.OnChange = [&] { ++changes; };
    // The defaults: no highlight, threshold 0, bars on the supply's current.
    EXPECT_FALSE(panels.dxCheckEdit1->isChecked());
    EXPECT_EQ(panels.dxSpEDeseq->value(), 0);
    EXPECT_FALSE(panels.dxSpEDeseq->isEnabled());
    EXPECT_TRUE(panels.RadioButtonLimiteSource->isChecked());
    EXPECT_EQ(panels.ClrCmbxCalcule->currentText(), "Blanc");

    // A stored threshold of 15 ticks the highlight.
    settings.ValDesequilibre = 15;
    // A direct write to the settings does not reach the controls until this call. It must not
    // count as a user's change, or loading settings would report an edit.
    panels.SyncFromSettings();
    EXPECT_TRUE(panels.dxCheckEdit1->isChecked());
    EXPECT_EQ(panels.dxSpEDeseq->value(), 15);
    EXPECT_TRUE(panels.ClrCmbxDesequilibre->isEnabled());
    EXPECT_EQ(changes, 0);
    // Unticked: the threshold goes back to 0.
    panels.dxCheckEdit1->setChecked(false);
    // The settings have no separate flag for the highlight here: a threshold of 0 stands for
    // "off", so unticking has to write 0 over the 15.
    EXPECT_EQ(settings.ValDesequilibre, 0);
    EXPECT_FALSE(panels.dxSpEDeseq->isEnabled());
    EXPECT_GT(changes, 0);

    panels.RadioButtonLimiteDistrib->click();
    EXPECT_FALSE(settings.SizeSuivantISource);
    panels.CheckBoxDispNegatif->setChecked(true);
    EXPECT_TRUE(settings.DispDispoNegatif);
    panels.ClrCmbxErrone->activated(Row(*panels.ClrCmbxErrone, "Rouge"));
    EXPECT_EQ(settings.ClrDistribErronee, 0x0000FFu);
    // Blue is in the high byte, hence 0xFF0000 for "Bleu".
    panels.ClrCmbxPh3->activated(Row(*panels.ClrCmbxPh3, "Bleu"));
    EXPECT_EQ(settings.ClrPhase3, 0xFF0000u);

    // One page per analysis view, none for the standard one.
    panels.ShowView(TSynopticView::Consommation);
    EXPECT_EQ(panels.currentWidget()->objectName(), "cxTabSheetConso");
    panels.ShowView(TSynopticView::Standard);
    EXPECT_TRUE(panels.isHidden());
}

} // namespace

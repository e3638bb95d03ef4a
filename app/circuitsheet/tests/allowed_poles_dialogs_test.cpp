// The allowed-poles option dialog and the circuit sheet's view of it.
#include "circuitsheet/circuit_poles_view.h"
#include "circuitsheet/poles_option_dialog.h"
#include "platform/testing/test_application.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <cstring>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Packs an option with the boxes of the five earthing systems ticked, so an arrangement shown as
// disabled in these tests is not disabled by the option itself.
TPolesBytes AllAllowed()
{
    TPolesBooleans b;
    for (TPoleBoolean* c : {&b.PolesITSANSN, &b.PolesTT, &b.PolesTNS, &b.PolesITAVECN, &b.PolesTNC})
        c->fill(true);
    return Booleans2PolesAutorises(b);
}

TEST(CircuitPoles, EachSystemShowsItsArrangementsAndALockedCircuitNoneEditable)
{
    // Schema 3 appears twice because the conductors decide its name: with a PEN it is TNC and
    // shows 4 arrangements, with separate N and PE it is TNS and shows 8. The last row repeats the
    // first one locked: the 8 items are still shown, but the enabled count drops from 7 to 0.
    struct Case {
        uint8_t schema;
        TContenu contenu;
        bool locked;
        int shown, enabled;
        const char* name;
    } cases[] = {
        {2, TContenu::tc3PNT, false, 8, 7, "TT"},  {1, TContenu::tc3PT, false, 2, 0, "ITSN"},
        {3, TContenu::tc3PPEN, false, 4, 3, "TNC"}, {3, TContenu::tc3PNT, false, 8, 7, "TNS"},
        {4, TContenu::tc3PNT, false, 8, 7, "ITAN"}, {2, TContenu::tc3PNT, true, 8, 0, "TT"},
    };
    for (const Case& c : cases) {
        const auto items = CircuitPoleItems(AllAllowed(), c.schema, c.contenu, c.locked, {});
        int enabled = 0;
        // The flag adds 0 or 1, so the sum is the number of items that can be edited.
        for (const TPoleItem& i : items)
            enabled += i.enabled;
        EXPECT_EQ(int(items.size()), c.shown) << c.name;
        EXPECT_EQ(enabled, c.enabled) << c.name << " locked " << c.locked;
        EXPECT_EQ(PoleSystemShortName(c.schema, c.contenu), QLatin1String(c.name));
    }
    // Items named from the value list, by pole code.
    const auto named = CircuitPoleItems(AllAllowed(), 1, TContenu::tc3PT, false, {"2=Deux pôles", "3=3P3D"});
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[0].text, "Deux pôles");
    EXPECT_TRUE(named[0].checked);
}

TEST(CircuitPoles, TheViewClosedWithOkLeavesTheOptionAsItWas)
{
    platform::test_support::app();
    TChoixPolesFrm view;
    // The fields are set before FormShow, which fills the list and the title from them.
    view.PolesAutorises = AllAllowed();
    view.Schema = 2;
    view.FContenu = TContenu::tc3PNT;
    view.FormShow();
    EXPECT_EQ(view.JvxPolesValides->count(), 8);
    EXPECT_FALSE(view.JvxPolesValides->isEnabled());
    EXPECT_TRUE(view.LblTitre->text().endsWith(" (TT)"));
    // Even when closed with OK the view must report no change and hand back the same bytes, as it
    // only displays the option.
    view.BtnOkClick();
    EXPECT_FALSE(view.isChanged);
    const TPolesBytes all = AllAllowed();
    EXPECT_EQ(std::memcmp(&view.PolesAutorises, &all, sizeof all), 0);
}

TEST(PolesOptionDialog, ABoxTickedAndOkGivesTheOptionTnCBitsPassingThrough)
{
    platform::test_support::app();
    TPolesBytes poles = AllAllowed();
    // Untick 2P1D of TT, then OK.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TPolesAutorises*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Being hidden and being disabled are separate cases: box 0 of ITSN is not shown at all,
        // while box 2 cannot be ticked.
        EXPECT_FALSE(dialog->Box("ITSN", 0)->isVisibleTo(dialog));
        EXPECT_FALSE(dialog->Box("ITSN", 2)->isEnabled());
        EXPECT_FALSE(dialog->Box("ITAN", 3)->isEnabled());
        dialog->Box("TT", 1)->click();
        dialog->accept();
    });
    EXPECT_TRUE(EditPolesAutorises(poles, nullptr));
    const TPolesBooleans b = PolesAutorises2Booleans(poles);
    // Index 1 is the box clicked above; its neighbour 0 must keep its tick, which shows that a
    // single box was written.
    EXPECT_FALSE(b.PolesTT[1]);
    EXPECT_TRUE(b.PolesTT[0]);
    // The TNC values were true on entry and must come back true after the option is unpacked,
    // edited and packed again.
    EXPECT_TRUE(b.PolesTNC[0]);
    EXPECT_TRUE(b.PolesTNC[3]);

    // Accepted without a change: nothing to write.
    TPolesBytes again = poles;
    // This time OK is pressed without a click. The result must be false although the dialog was
    // accepted, so the return value tells of a change and not of the button.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->accept();
    });
    EXPECT_FALSE(EditPolesAutorises(again, nullptr));
    EXPECT_EQ(std::memcmp(&again, &poles, sizeof poles), 0);
}

} // namespace

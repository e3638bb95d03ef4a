// The powers of the shipped sample's board TD1 on its form, after a
// calculation: in the project's balance unit, stored and shown with it.
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "boardforms/board_edit.h"
#include "projectwindow/distribution_info.h"
#include "boardforms/board_form.h"
#include "boards/board_list.h"
#include "controls/record_dataset.h"
#include "globalcalc/calc_global.h"
#include "platform/dataset/field.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/rtl/format_settings.h"
#include "platform/sql/schema_upgrade.h"
#include "records/dist_parts.h"

#include <cmath>

namespace fer::test {
namespace {

struct BoardPowersOnSample : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        if (HasFatalFailure())
            return;
        Open("Exemple");
        ASSERT_NE(doc->CfgConnection(), nullptr);
        platform::UpgradeSchemaFromModel(*doc->CfgConnection(), QStringLiteral(FERLAN_STAGE_DIR "/bin/ModelAfr.cfg"));
        CalculGlobalAffaire(*doc, false, false);
    }
    TRecTab Board()
    {
        TRecTab rec{};
        doc->LitTab(doc->Tableaux().NoItem(QStringLiteral("TD1")), rec);
        return rec;
    }
    // What the form of TD1 shows: the allowed power's text and whether its row is shown.
    std::pair<QString, bool> Shown()
    {
        QString text;
        bool visible = false;
        TBoardEditContext ctx = BoardEditContext(*doc, [&](TDistributionFormBase& base) {
            auto& form = dynamic_cast<TTabForm&>(base);
            text = form.Dataset().FieldByName(QStringLiteral("PAutoriseN")).DisplayText();
            for (platform::TcxCustomRow* r : form.InspIntensite->AllRows())
                if (r->objectName() == QLatin1String("dxPAutoriseTabN"))
                    visible = r->Visible();
            return false;
        });
        ShowBoard(ctx, QStringLiteral("TD1"), QString());
        return {text, visible};
    }
    static QString Local(double v, const char* unit)
    {
        return QString::number(v, 'f', 2).replace(QLatin1Char('.'), platform::FormatSettings().DecimalSeparator) +
               QLatin1Char(' ') + QString::fromUtf8(unit);
    }
};

// The sample's balance is in kW (the defaults' choice): TD1's allowed power
// is its allowed current at 400 V three-phase with its power factor, in kW,
// and the form shows it with two decimals and the unit.
TEST_F(BoardPowersOnSample, TheAllowedPowerIsInKilowattsAndShownWithItsUnit)
{
    ASSERT_EQ(doc->FOptCalc.OptBilanPuis.UniteBilan, 1) << "the option's kW";
    const TRecTab t = Board();
    const TBilanPuissance b = t.BilanPuissancePN;
    const double i = t.BilanData.IAutoriseTab;
    ASSERT_GT(i, 1);
    EXPECT_NEAR(b.PAutorise, i * 400 * std::sqrt(3.0) * t.BilanData.CosPhiTab / 1000, 0.01 * b.PAutorise);
    const auto [text, visible] = Shown();
    EXPECT_EQ(text, Local(b.PAutorise, "kW"));
    EXPECT_TRUE(visible);
}

// A balance in amperes: every board's powers become its currents (the unit's
// own figures), and the form shows the currents only.
TEST_F(BoardPowersOnSample, ABalanceInAmperesStoresTheCurrentsAndHidesThePowers)
{
    TOptCalcul o = doc->FOptCalc;
    o.OptBilanPuis.UniteBilan = 0; // "Ampère"
    doc->SetOptCalc(o);
    const TRecTab t = Board();
    EXPECT_NEAR(TBilanPuissance(t.BilanPuissancePN).PAutorise, t.BilanData.IAutoriseTab, 0.01);
    const auto [text, visible] = Shown();
    EXPECT_EQ(text, Local(t.BilanData.IAutoriseTab, "Ampère"));
    EXPECT_FALSE(visible) << "no power rows for a balance in amperes";
}

} // namespace
} // namespace fer::test

// The upstream earth-fault impedance of a board's supplies.
#include "circuits/tests/circuit_fixture.h"

#include "boardforms/board_earth_impedance.h"
#include "boardforms/board_edit.h"
#include "boardforms/board_form.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/rtl/float_text.h"
#include "platform/rtl/format_settings.h"

#include <cmath>

namespace fer::circuittest {
namespace {

// Gives a scope object that puts the point as decimal separator, which the expected texts in these
// tests are written with. Keep the result in a named local, as both callers do: a discarded
// temporary would be destroyed at the end of its statement, before any text is formatted.
platform::FormatSettingsScope PointSeparator()
{
    platform::TFormatSettings fs = platform::FormatSettings();
    fs.DecimalSeparator = QLatin1Char('.');
    return platform::FormatSettingsScope(fs);
}

TEST(BoardEarthImpedance, AMeasuredEarthNetworkShowsItsMeasureElseTheLoopsImpedance)
{
    const auto point = PointSeparator();
    struct Case {
        TTypeReseauTerre network;
        float measured, r1, x;
        const char* shown;
    };
    // The loop's impedance is the length of the vector (r1, x): 0.003 and 0.004 give 0.005, 0.6
    // and 0.8 give 1. Rows two and three carry a measure that must be ignored because their
    // network is not rt_MesureTe; the first row ignores r1 and x, which would give 5.
    const Case cases[] = {
        {TTypeReseauTerre::rt_MesureTe, 0.25f, 3, 4, "0.2500 Ω"},
        {TTypeReseauTerre::rt_SansResTe, 0.25f, 0.003f, 0.004f, "0.0050 Ω"},
        {TTypeReseauTerre::rt_CuNuTe, 9, 0.6f, 0.8f, "1.0000 Ω"},
        {TTypeReseauTerre::rt_SansResTe, 0, 0, 0, "0.0000 Ω"},
    };
    for (const Case& c : cases) {
        TResTerre earth{};
        earth.TypeResTerre = c.network;
        earth.ZteMesure = c.measured;
        EXPECT_EQ(ZPhTeAmText(earth, c.r1, c.x, UpstreamImpedanceFormat()), QString::fromUtf8(c.shown))
            << int(c.network) << " " << c.r1 << " " << c.x;
    }
}

class BoardEarthImpedancePage : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        Add(Board("TGBT", "SRC"));
        Add(Board("TD1", "F1"));
        Add(Feeder("F1", "TGBT", "X"));
    }
    // Runs act on the open form, then answers false so that the edit is not accepted. The cast is
    // to a reference, so a form of another class throws std::bad_cast instead of passing a null
    // on.
    void Edit(const std::function<void(TTabForm&)>& act)
    {
        TBoardEditContext ctx{*window, window->Tableaux(), window->AsiList(),
                              [this](int index, const TRecTab& rec) { window->EcritTab(index, rec); },
                              [this](int index, const TRecASI& rec) { window->EcritAsi(index, rec); },
                              [&act](TDistributionFormBase& form) {
                                  act(dynamic_cast<TTabForm&>(form));
                                  return false;
                              }};
        ShowBoard(ctx, QStringLiteral("TD1"), QString());
    }
};

TEST_F(BoardEarthImpedancePage, EachSuppliesRowShowsItsImpedanceWhenThePageIsShown)
{
    const auto point = PointSeparator();
    Edit([](TTabForm& form) {
        // The rows are looked up by object name, not by field. The result is null when the name is
        // absent or the row is of another class, which the two assertions below catch.
        const auto named = [](platform::TcxDBVerticalGrid* grid, const char* name) -> platform::TcxDBEditorRow* {
            for (platform::TcxCustomRow* r : grid->AllRows())
                if (r->objectName() == QLatin1String(name))
                    return dynamic_cast<platform::TcxDBEditorRow*>(r);
            return nullptr;
        };
        platform::TcxDBEditorRow* normal = named(form.dxDBInspecNormal, "dxZPhTeAmN");
        platform::TcxDBEditorRow* backup = named(form.dxDBInspecSecours, "dxZPhTeAmS");
        ASSERT_NE(normal, nullptr);
        ASSERT_NE(backup, nullptr);
        EXPECT_TRUE(normal->Properties().EditProperties().ReadOnly);
        // The network data must be in the form's records before the page is selected, since the
        // texts are read straight after SelectPage.
        form.DonCirN.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_MesureTe;
        form.DonCirN.ReseauTerre.ZteMesure = 0.25f;
        form.DonCirS.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_SansResTe;
        form.DonCirS.ReseauTerre.ZteMesure = 0.25f;
        ASSERT_TRUE(form.SelectPage(QStringLiteral("TSImpedance")));
        EXPECT_EQ(normal->Properties().UnboundText, QStringLiteral("0.2500 Ω"));
        // The backup supply is not a measured network, so its 0.25 must not show. The expected
        // text is worked out from the form's own R and X.
        const TTabInfoData& info = form.DataTab.InfoData;
        const double z = std::hypot(double(info.R1PhTeAmS), double(info.XPhTeAmS));
        EXPECT_EQ(backup->Properties().UnboundText, platform::FormatFloat(QStringLiteral("0.0000 Ω"), z));
    });
}

} // namespace
} // namespace fer::circuittest

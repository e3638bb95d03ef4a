// The thermal position on the circuit sheet of the shipped sample: the
// positions a breaker's circuit may use, one chosen, and a locked circuit.
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "circuitsheet/circuit_form.h"
#include "globalcalc/calc_global.h"
#include "platform/dialogs/dialog_test_hook.h"

#include <QComboBox>

namespace fer::test {
namespace {

// Works the thermal position's list on the circuit sheet itself and reads the outcome in the
// form's model. SetUp opens and calculates the sample, then keeps the number and record of C4,
// which each test passes to FirstInit. It also installs a handler that answers dialogs with OK, so
// that none waits for a user; TearDown removes it before the base fixture ends.
struct ThermalPositionWalk : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        if (HasFatalFailure())
            return;
        Open("Exemple");
        CalculGlobalAffaire(*doc, false, false);
        no = doc->Circuits().IndexOf(QStringLiteral("C4"));
        ASSERT_GT(no, 0);
        ASSERT_TRUE(doc->LitCir(no, rec));
        platform::DialogTestHook::setHandler(
            [](const platform::DialogSnapshot&) { return platform::DialogAnswer{mrOk, std::nullopt, QString()}; });
    }
    void TearDown() override
    {
        platform::DialogTestHook::reset();
        SampleSizing::TearDown();
    }
    static QList<int> Codes(const QComboBox& box)
    {
        QList<int> codes;
        // The codes are stored as item data, in list order, so a position that is not offered is
        // absent here and not merely greyed.
        for (int i = 0; i < box.count(); ++i)
            codes << box.itemData(i).toInt();
        return codes;
    }
    TRecCir rec{};
    int no = 0;
};

TEST_F(ThermalPositionWalk, ABreakersCircuitOffersItsOwnDeviceOrDownstreamAndTakesTheChoice)
{
    ASSERT_EQ(rec.DataSais.ProtBase, 2) << "a breaker of its own";
    TCirForm form(*doc, nullptr);
    form.FirstInit(rec, no, false);
    auto* thermique = form.findChild<QComboBox*>(QStringLiteral("dxDBPosThermique"));
    ASSERT_TRUE(thermique);
    EXPECT_EQ(thermique->toolTip(), QStringLiteral("Position de la protection thermique"));
    EXPECT_EQ(Codes(*thermique), (QList<int>{1, 3})) << "upstream, dispensed and the drive are hidden";
    EXPECT_EQ(thermique->currentData().toInt(), 1);
    EXPECT_TRUE(thermique->isEnabled());
    EXPECT_FALSE(form.Model().FModified);

    const int aval = thermique->findData(3);
    thermique->setCurrentIndex(aval);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // has to emit it for the form to take the new position.
    emit thermique->activated(aval);
    EXPECT_EQ(form.Model().RecCir.PosThermique, 3);
    EXPECT_TRUE(form.Model().FModified);
    EXPECT_EQ(thermique->currentData().toInt(), 3) << "the list keeps the choice";
}

TEST_F(ThermalPositionWalk, ALockedCircuitsPositionIsReadOnly)
{
    rec.DataSais.Verrou = true;
    TCirForm form(*doc, nullptr);
    form.FirstInit(rec, no, false);
    auto* thermique = form.findChild<QComboBox*>(QStringLiteral("dxDBPosThermique"));
    ASSERT_TRUE(thermique);
    EXPECT_FALSE(thermique->isEnabled());
    // Disabling the box stops only the user's input, and an emitted signal still reaches the form.
    // The form itself must therefore leave the position of a locked circuit alone.
    emit thermique->activated(thermique->findData(3));
    EXPECT_EQ(form.Model().RecCir.PosThermique, rec.PosThermique);
    EXPECT_FALSE(form.Model().FModified);
}

} // namespace
} // namespace fer::test

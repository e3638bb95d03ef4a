// The setting editors on the circuit sheet of the shipped sample: the feeder
// of the board downstream holds a moulded-case breaker whose settings the
// user types or picks in its steps.
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "circuitsheet/circuit_form.h"
#include "globalcalc/calc_global.h"
#include "platform/dialogs/dialog_test_hook.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace fer::test {
namespace {

// Drives the sheet's INCC combo box as a user would and checks what reaches the form's own record.
// The fixture opens and calculates the sample, then reads C5 into rec. The test hands rec to a
// TCirForm, tries a text that is not a number, then a valid setting, and compares the box with the
// model after each.
struct SettingEditorsWalk : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure has
        // to be tested here before doc is used.
        if (HasFatalFailure())
            return;
        Open("Exemple");
        // Calculated before LitCir, so that rec is read with the results in it.
        CalculGlobalAffaire(*doc, false, false);
        no = doc->Circuits().IndexOf(QStringLiteral("C5"));
        ASSERT_GT(no, 0);
        ASSERT_TRUE(doc->LitCir(no, rec));
    }
    TRecCir rec{};
    int no = 0;
};

TEST_F(SettingEditorsWalk, TheBreakersSettingsAreTypedInTheirGroupsAndTheCircuitIsToRecalculate)
{
    ASSERT_EQ(rec.DataSais.ProtBase, 1) << "a moulded-case breaker";
    QStringList shown;
    // Answers each dialog with OK so that none waits for a user, and keeps its text for the
    // failure message further down.
    platform::DialogTestHook::setHandler([&shown](const platform::DialogSnapshot& s) {
        shown << s.instruction + s.content;
        return platform::DialogAnswer{mrOk, std::nullopt, QString()};
    });
    TCirForm form(*doc, nullptr);
    form.FirstInit(rec, no, false);
    auto* court = form.findChild<QGroupBox*>(QStringLiteral("GBCourtCircuit"));
    auto* surcharge = form.findChild<QGroupBox*>(QStringLiteral("GBSurcharge"));
    auto* ddr = form.findChild<QGroupBox*>(QStringLiteral("GBDDR"));
    ASSERT_TRUE(court && surcharge && ddr);
    EXPECT_EQ(court->title(), QStringLiteral("Protection court-circuit"));
    EXPECT_EQ(surcharge->title(), QStringLiteral("Protection surcharge"));
    EXPECT_FALSE(court->isHidden());
    auto* incc = form.findChild<QComboBox*>(QStringLiteral("dxINCC"));
    ASSERT_TRUE(incc);
    EXPECT_TRUE(incc->isEnabled()) << rec.DataForc.RefInterne.text().toStdString();
    const float before = form.Model().RecCir.DataForc.INCC;
    EXPECT_EQ(incc->currentText(), QString::number(before, 'g', 6));
    // Something that is not a number puts the value back and changes nothing.
    incc->setEditText(QStringLiteral("beaucoup"));
    // setEditText alone does not end the edit: Qt emits editingFinished on Return or loss of
    // focus, so the test emits it itself.
    emit incc->lineEdit()->editingFinished();
    EXPECT_EQ(incc->currentText(), QString::number(before, 'g', 6));
    EXPECT_FALSE(form.Model().FModified);
    // Another setting within the device's range.
    const double wanted = 6 * rec.DataForc.ProtCalibre;
    // The decimal separator is typed as a comma: a rating of 1.25 gives 7.5, entered as "7,5".
    incc->setEditText(QString::number(wanted).replace(QLatin1Char('.'), QLatin1Char(',')));
    emit incc->lineEdit()->editingFinished();
    EXPECT_FLOAT_EQ(form.Model().RecCir.DataForc.INCC, float(wanted)) << shown.join(" | ").toStdString();
    EXPECT_TRUE(form.Model().FModified);
    // State 2 means to recalculate: the new setting makes the earlier results stale.
    EXPECT_EQ(form.Model().RecCir.DataResult.EtatCir, 2);
    EXPECT_TRUE(form.Model().RecCir.DataForc.ProtecForce) << "the device chosen is kept with its setting";
    EXPECT_EQ(incc->currentText(), QString::number(wanted, 'g', 6));
}

} // namespace
} // namespace fer::test

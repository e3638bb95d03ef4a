// The rules of "Nouveau circuit" on the editing sample (TGBT with C1-C5, TD1
// with C6 and C7): references proposed and released, the count of circuits,
// and the references refused at OK.
#include "editing/tests/editing_fixture.h"
#include "platform/testing/test_application.h"
#include "projectwindow/new_circuit_form.h"
#include "projectwindow/new_circuit_model.h"

#include "editing/current_distrib_ops.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace fer;
using namespace fer::edittest;

namespace {

// Passed to the model as its lookup from style to kind. A name not listed gives 1, so Moteur and
// Eclairage count as the same kind, which the style test relies on.
uint8_t Kind(const QString& style)
{
    if (style == "Tableau")
        return 6;
    if (style == "Jeu de barres")
        return 10;
    return 1;
}

class NewCircuitModel : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        Sample();
    }
    // The kind comes from the same function the model receives, so record and model agree on it
    // from the start.
    TNewCir Entry(const QString& style, uint8_t count = 1)
    {
        TNewCir r;
        r.Style = style;
        r.NumStyle = Kind(style);
        r.nbCirs = count;
        return r;
    }
};

TEST_F(NewCircuitModel, MoreThanOneCircuitTakesNoReferenceAndOneAgainIsProposedFreeOnes)
{
    TNewCir rec = Entry("Tableau");
    TNewCirModel m(*window, Kind);
    m.FirstInit(&rec);
    EXPECT_TRUE(m.RepCirEnabled);
    EXPECT_TRUE(m.RepAvalEnabled) << "a board-feeding style names what it feeds";
    m.NbCirChange(3);
    EXPECT_TRUE(m.RepCir.isEmpty() && m.RepAval.isEmpty());
    EXPECT_FALSE(m.RepCirEnabled || m.RepAvalEnabled);
    m.NbCirChange(1);
    // The sample uses C1 to C7, so C8 is the first free number.
    EXPECT_EQ(m.RepCir, "C8");
    EXPECT_FALSE(m.RepAval.isEmpty());
    EXPECT_EQ(m.RepAvalMaxLength, 25);
    EXPECT_FALSE(window->Circuits().UsedCirNumbers()->GetUsed(1, 8)) << "the dialog reserves nothing";
}

// The zero is corrected in the caller's record through the pointer, yet the downstream field stays
// off even for a board-feeding style; with an entry count of 1 the same style enables it.
TEST_F(NewCircuitModel, AnEntryCountOfZeroStandsForOneButLeavesTheDownstreamReferenceDisabled)
{
    TNewCir rec = Entry("Tableau", 0);
    TNewCirModel m(*window, Kind);
    m.FirstInit(&rec);
    EXPECT_EQ(rec.nbCirs, 1);
    EXPECT_FALSE(m.RepAvalEnabled);
    EXPECT_TRUE(m.RepCirEnabled);
}

TEST_F(NewCircuitModel, AStyleOfAnotherKindProposesAgainAndOneOfTheSameKindKeepsTheReferences)
{
    TNewCir rec = Entry("Moteur");
    TNewCirModel m(*window, Kind);
    m.FirstInit(&rec);
    // A reference that differs from the proposal shows whether a click keeps it or replaces it
    // with C8.
    m.RepCir = "C20";
    m.StyleClick("Eclairage", 0); // the same kind
    EXPECT_EQ(m.RepCir, "C20");
    EXPECT_TRUE(m.RepAval.isEmpty());
    m.StyleClick("Tableau", 0);
    EXPECT_EQ(m.RepCir, "C8");
    EXPECT_FALSE(m.RepAval.isEmpty()) << "a board is proposed for a board-feeding style";
    EXPECT_TRUE(m.RepAvalEnabled);
    m.StyleClick("Moteur", 3);
    EXPECT_TRUE(m.RepAval.isEmpty());
    EXPECT_TRUE(m.FStyleChoisi);
    EXPECT_EQ(m.FNumBloc, 3);
}

TEST_F(NewCircuitModel, ReferencesAlreadyUsedKeepTheDialogOpenWithTheirOwnName)
{
    struct Case {
        const char* style;
        const char* cir;
        const char* aval;
        const char* refused; // empty: accepted
        int help;
    };
    // C30 is free, so the second case is refused for the downstream reference alone and the
    // message names TD1. Empty references pass, and an accepted entry leaves the help number at 0.
    const Case cases[] = {
        {"Moteur", "C3", "", "Le circuit 'C3' existe déjà. (C98)", 298},
        {"Tableau", "C30", "TD1", "Le circuit 'TD1' existe déjà. (C98)", 503},
        {"Tableau", "C30", "TD9", "", 0},
        {"Moteur", "", "", "", 0},
    };
    for (const Case& c : cases) {
        TNewCir rec = Entry(c.style);
        TNewCirModel m(*window, Kind);
        m.FirstInit(&rec);
        m.RepCir = c.cir;
        m.RepAval = c.aval;
        int help = 0;
        EXPECT_EQ(m.CloseCheck(help), QString::fromUtf8(c.refused)) << c.cir << " " << c.aval;
        EXPECT_EQ(help, c.help) << c.cir;
    }
}

TEST_F(NewCircuitModel, ABusbarOfTheSameNameUnderAnotherDistributionIsAccepted)
{
    // JB1 is fed by C9 under TD1, while the check first runs from TGBT. C30 is free, so only the
    // busbar's name is in question.
    TRecCir busbar = Cir("C9", "TD1", 10);
    busbar.CtrlX2.JdBAval.setText("JB1");
    Add(busbar);
    SetTabName(*window, "TGBT");
    TNewCir rec = Entry("Jeu de barres");
    TNewCirModel m(*window, Kind);
    m.FirstInit(&rec);
    m.RepCir = "C30";
    m.RepAval = "JB1";
    int help = 0;
    EXPECT_TRUE(m.CloseCheck(help).isEmpty());
    // Only the current distribution changes here; model and references stay the same. The refusal
    // shows that CloseCheck looks at that distribution when called instead of keeping the one from
    // FirstInit.
    SetTabName(*window, "TD1");
    EXPECT_EQ(m.CloseCheck(help), "Le circuit 'JB1' existe déjà. (C98)");
}

TEST_F(NewCircuitModel, TheDialogRefusesAnExistingCircuitAtOkAndClosesOnAFreeOne)
{
    platform::test_support::app();
    TNewCir rec = Entry("Moteur");
    TNewCirForm form(*window);
    form.FirstInit(&rec);
    form.show();
    form.dxRepCir->setText("C3");
    form.BtnOK->click();
    EXPECT_TRUE(form.isVisible()) << "C98 keeps it open";
    EXPECT_FALSE(shown.filter("Le circuit 'C3' existe déjà. (C98)").isEmpty()) << shown.join("\n").toStdString();
    // The case is kept as typed: the record receives c12, not C12.
    form.dxRepCir->setText("c12");
    form.BtnOK->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(rec.RepereCir, "c12");
    // The accepted form still exists as a local object, so its fields can be driven after it has
    // closed.
    form.dxNbCir->setValue(4);
    EXPECT_FALSE(form.dxRepCir->isEnabled());
}

} // namespace

// The switch of a circuit picked by the user in the switch list from the
// circuit sheet, on the shipped sample calculated once with C4 given a switch.
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/circuit_protection_modes.h"
#include "circuitsheet/protection_choice_list.h"
#include "circuitsheet/upstream_protection_data.h"
#include "globalcalc/calc_global.h"
#include "protection/switch_choice.h"

#include <cstring>

namespace fer::test {
namespace {

// Runs the choice of a switch on the calculated sample project, with the list window replaced by a
// callback. SetUp loads C4, altered to be protected by a switch, into a form model on which the
// tests act. List() installs the callback, which counts its calls in shown and keeps the offered
// references in refs, so that a test can compare the circuit with what was offered. TearDown
// restores the service and drops the model before the base fixture ends, because the model was
// built on the project.
struct SwitchChoiceList : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the rest has to
        // be skipped here by hand.
        if (HasFatalFailure())
            return;
        saved = SwitchChoiceListService();
        Open("Exemple");
        CalculGlobalAffaire(*doc, false, false);
        c4 = Read(QStringLiteral("C4"));
        // Kind 11 is one of those chosen in the switch list. The reference is emptied below, so
        // one found after the choice can only come from the list.
        c4.DataSais.ProtBase = 11;
        c4.CtrlX1.FicConst.setText(QStringLiteral("DiziInter.itr"));
        c4.DataForc.RefInterne.setText(QString());
        model = std::make_unique<TCirFormModel>(*doc);
        model->FirstInit(c4, doc->Circuits().IndexOf(QStringLiteral("C4")), false);
        model->FModified = false;
    }
    void TearDown() override
    {
        SwitchChoiceListService() = saved;
        model.reset();
        SampleSizing::TearDown();
    }
    // The list answers with the last candidate (`take`) or a cancel.
    void List(bool take)
    {
        SwitchChoiceListService() = [this, take](TProjectDocument&, const TSwitchListRequest& r) {
            ++shown;
            refs = r.Refs;
            // The answer is a position counted from 1: with five candidates, 5 takes the last one
            // and 0 means cancelled.
            return take ? int(r.Refs.size()) : 0;
        };
    }
    TSwitchListService saved;
    TRecCir c4{};
    std::unique_ptr<TCirFormModel> model;
    int shown = 0;
    QStringList refs;
};

TEST_F(SwitchChoiceList, TheSwitchTakenInTheListIsTheCircuitsByModelToRecalculate)
{
    List(true);
    // Planted in the project's shared record before the choice. If the family were read from there
    // and not from the chosen switch, this text would turn up in ProtFamille2 below.
    doc->FRecCan.ProtXfamille2 = QStringLiteral("gG d'un autre");
    TCirProtectionModes modes(*model);
    // ChoixUtilisateur calls this hook. FModeChoix is the mode to go back to if the list is
    // cancelled, and FLstPolesPossible receives the arrangements of the chosen switch.
    modes.ChoixProtection = [&] { ChoixInterrupteurParListe(*model, modes.FModeChoix, modes.FLstPolesPossible); };
    modes.ChoixUtilisateur();
    ASSERT_EQ(shown, 1) << "the switch list is offered";
    ASSERT_FALSE(refs.isEmpty());
    const TRecCir& r = model->RecCir;
    EXPECT_EQ(r.DataForc.RefInterne.text().trimmed(), refs.last().trimmed());
    EXPECT_EQ(r.CtrlX1.ModeChoixProtec, 1);
    EXPECT_GT(r.DataForc.ProtCalibre, 0);
    EXPECT_FLOAT_EQ(r.ConfHarmoV5.CalBlocCoupure, float(r.DataForc.ProtCalibre));
    EXPECT_NE(r.DataForc.ProtFamille2.text(), "gG d'un autre") << "the family is the switch's own";
    // A leading 0 would mean that no arrangement was found. The neutral given to the circuit must
    // be one of those listed.
    EXPECT_NE(modes.FLstPolesPossible[0], 0);
    EXPECT_TRUE(IsInTab8(modes.FLstPolesPossible, r.CtrlX1.ProtNeutre)) << int(r.CtrlX1.ProtNeutre);
    EXPECT_EQ(r.DataResult.EtatCir, 2) << "the circuit is to recalculate";
    EXPECT_TRUE(model->FModified);
}

TEST_F(SwitchChoiceList, ACancelledListOrALockedCircuitGivesTheCircuitBackWithItsMode)
{
    // modeAvant is the mode to restore: the circuit is put in mode 1 before the call and must come
    // back in mode 0 or 2. The last row would take a candidate, but the lock prevents it.
    const struct {
        bool take, locked;
        uint8_t modeAvant;
    } cases[] = {{false, false, 0}, {false, false, 2}, {true, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.take << c.locked << int(c.modeAvant));
        List(c.take);
        model->RecCir.DataSais.Verrou = c.locked;
        model->RecCir.CtrlX1.ModeChoixProtec = 1;
        model->FModified = false;
        TRecCir before = model->RecCir;
        before.CtrlX1.ModeChoixProtec = c.modeAvant;
        TPoleList poles{};
        EXPECT_FALSE(ChoixInterrupteurParListe(*model, c.modeAvant, poles));
        // Comparing the whole record byte by byte shows up a change left in any field, not just in
        // those the choice is expected to set.
        EXPECT_EQ(std::memcmp(&model->RecCir, &before, sizeof before), 0);
        EXPECT_FALSE(model->FModified);
    }
}

TEST_F(SwitchChoiceList, OnlySwitchesAndFuseSwitchesAreChosenInTheSwitchList)
{
    for (int kind = 0; kind <= 20; ++kind) {
        const bool expected = kind == 7 || kind == 11 || kind == 16 || kind == 18 || kind == 19 || kind == 20;
        EXPECT_EQ(IsInterrupteurParListe(kind), expected) << kind;
    }
}

TEST_F(SwitchChoiceList, TheOutOfCatalogueEntryIsOfferedTheArrangementsTheSupplyAllows)
{
    TCirProtectionModes modes(*model);
    // Plays a user who cancels the entry by hand. The arrangements must be offered all the same.
    modes.DialogueHorsCatalogue = [](TRecCir&) { return false; };
    modes.ChoixHorsCatalogue();
    // The arrangements of a device entered by hand, the record left as it was.
    TRecCir probe = model->RecCir;
    EXPECT_EQ(model->RecCir.CtrlX1.ModeChoixProtec, 0);
    // The expected list is worked out on a copy in mode 3, because the circuit itself is back in
    // mode 0 after the cancel.
    probe.CtrlX1.ModeChoixProtec = 3;
    EXPECT_NE(modes.FLstPolesPossible[0], 0);
    EXPECT_EQ(modes.FLstPolesPossible, PolesPossiblesCir(*doc, probe));
}

TEST_F(SwitchChoiceList, TheCircuitsVoltageIsPhaseToNeutralForItsSinglePhaseContents)
{
    TRecCir r = model->RecCir;
    r.DataSais.CabContenu = TContenu::tc3PNT;
    const float tri = TensionCircuit(*doc, r);
    ASSERT_GT(tri, 0);
    r.DataSais.CabContenu = TContenu::tcPNT;
    // The phase-to-neutral voltage is rounded to a whole number: 400 V between phases gives 400 /
    // 1.732 = 230.9, hence 231 V.
    EXPECT_FLOAT_EQ(TensionCircuit(*doc, r), std::round(tri / std::sqrt(3.0f)));
    r.DataSais.CabContenu = TContenu::tc3P;
    EXPECT_FLOAT_EQ(TensionCircuit(*doc, r), tri);
}

} // namespace
} // namespace fer::test

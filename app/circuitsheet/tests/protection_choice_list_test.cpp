// The breaker picked by the user in the catalogue list from the circuit
// sheet, on the shipped sample calculated once.
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/circuit_protection_modes.h"
#include "circuitsheet/protection_choice_list.h"
#include "globalcalc/calc_global.h"
#include "protection/breaker_auto_choice.h"

#include <cstring>

namespace fer::test {
namespace {

// Replaces the catalogue list shown to the user with a function that answers at once, and checks
// what the choice leaves in circuit C4 or in others of the sample. The set-up calculates the whole
// project first, since a choice starts from a calculated circuit, then opens the model. The
// answering function notes how often it ran, what was proposed and whether the automatic option
// was on. The service is global, so the former one is saved before the tests and put back after
// them.
struct ProtectionChoiceList : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        if (HasFatalFailure())
            return;
        saved = BreakerChoiceListService();
        Open("Exemple");
        CalculGlobalAffaire(*doc, false, false);
        c4 = Read(QStringLiteral("C4"));
        ASSERT_EQ(c4.DataResult.EtatCir, 0);
        model = std::make_unique<TCirFormModel>(*doc);
        model->FirstInit(c4, doc->Circuits().IndexOf(QStringLiteral("C4")), false);
        model->FModified = false;
        // Noted before a list is opened, to check later that the option was put back.
        automat = doc->FOptCalc.OptCalcProt.AutomatProt;
    }
    void TearDown() override
    {
        // The answering function holds this fixture's address, so it must not stay installed once
        // the fixture is gone.
        BreakerChoiceListService() = saved;
        // The model was built on the project, so it is released before the base class tears down.
        model.reset();
        SampleSizing::TearDown();
    }
    // The list answers by taking the candidate next to the proposed one (the
    // proposed one when alone) with `take`, or leaving without a choice.
    void List(bool take)
    {
        BreakerChoiceListService() = [this, take](TProjectDocument& d, TBreakerListRequest& r, bool& selected) {
            ++shown;
            automatDuringList = d.FOptCalc.OptCalcProt.AutomatProt;
            const int rows = int(d.FRecCan.NumDisPossible.size());
            candidates = rows;
            proposed = r.Params.NumChoisDis;
            if (take && rows >= 1) {
                // Moves to a neighbour without leaving the list: of 3 rows, a proposed 2 becomes
                // 3, and a proposed 3, having no next row, becomes 2.
                if (rows > 1)
                    r.Params.NumChoisDis = proposed < rows ? proposed + 1 : proposed - 1;
                // The choice is told twice, by the flag and by the return value, and the two have
                // to agree.
                selected = true;
                return true;
            }
            selected = false;
            return false;
        };
    }
    TBreakerListService saved;
    TRecCir c4{};
    std::unique_ptr<TCirFormModel> model;
    bool automat = false, automatDuringList = true;
    int shown = 0, proposed = 0, candidates = 0;
};

TEST_F(ProtectionChoiceList, TheBreakerTakenInTheListIsTheCircuitsByModel)
{
    // C4's list holds its one breaker: taken again, it keeps its admissible energy.
    List(true);
    // A value easy to recognise, to tell an energy that was kept from one cleared to 0.
    model->RecCir.I2tAdm = 1.5e6;
    TCirProtectionModes modes(*model);
    // The mode object reaches the list through this callback, so the test follows the route of a
    // user's choice rather than calling the list directly.
    modes.ChoixProtection = [&] { ChoixDisjoncteurParListe(*model, modes.FModeChoix); };
    modes.ChoixUtilisateur();
    ASSERT_EQ(shown, 1) << "the list is offered whatever the project's automatic choice";
    // The flag starts true, so false shows both that the list ran and that the automatic option
    // was off meanwhile.
    EXPECT_FALSE(automatDuringList);
    EXPECT_EQ(doc->FOptCalc.OptCalcProt.AutomatProt, automat) << "the option is put back";
    const TRecCir& r = model->RecCir;
    EXPECT_EQ(r.DataForc.RefInterne.text(), c4.DataForc.RefInterne.text());
    EXPECT_EQ(r.CtrlX1.ModeChoixProtec, 1);
    EXPECT_DOUBLE_EQ(double(r.I2tAdm), 1.5e6);
    EXPECT_TRUE(model->FModified);
}

TEST_F(ProtectionChoiceList, AnotherBreakerTakenHasNoAdmissibleEnergyOfItsOwn)
{
    // The first circuit whose list offers more than one breaker.
    List(true);
    bool tried = false;
    // C4 is left out because its list holds a single breaker.
    for (const char* mark : {"C1", "C2", "C3", "C5"}) {
        TRecCir c = Read(QString::fromLatin1(mark));
        c.I2tAdm = 1.5e6;
        model = std::make_unique<TCirFormModel>(*doc);
        model->FirstInit(c, doc->Circuits().IndexOf(QString::fromLatin1(mark)), false);
        // Reset for each circuit; if no list opened, the count of the circuit before would be
        // taken for this one's.
        candidates = 0;
        const bool taken = ChoixDisjoncteurParListe(*model, 0);
        if (candidates < 2)
            continue;
        SCOPED_TRACE(mark);
        tried = true;
        ASSERT_TRUE(taken);
        EXPECT_NE(model->RecCir.DataForc.RefInterne.text(), c.DataForc.RefInterne.text());
        EXPECT_EQ(model->RecCir.CtrlX1.ModeChoixProtec, 1);
        // The 1.5e6 belonged to the breaker before; with another reference it no longer applies
        // and goes to 0.
        EXPECT_DOUBLE_EQ(double(model->RecCir.I2tAdm), 0);
        break;
    }
    // Without this check the test would pass with nothing tested if no list offered two breakers.
    EXPECT_TRUE(tried) << "no circuit of the sample offers two breakers";
}

TEST_F(ProtectionChoiceList, AListLeftWithoutAChoiceGivesTheCircuitBackAsItWas)
{
    List(false);
    const TRecCir before = model->RecCir;
    EXPECT_FALSE(ChoixDisjoncteurParListe(*model, 0));
    EXPECT_EQ(shown, 1);
    // Compares the record byte by byte, so a field changed while the list was prepared and not put
    // back would show.
    EXPECT_EQ(std::memcmp(&model->RecCir, &before, sizeof before), 0);
    EXPECT_EQ(model->RecCir.CtrlX1.ModeChoixProtec, 0);
    EXPECT_FALSE(model->FModified);
    // A locked circuit offers no list.
    model->RecCir.DataSais.Verrou = true;
    EXPECT_FALSE(ChoixDisjoncteurParListe(*model, 0));
    EXPECT_EQ(shown, 1);
}

} // namespace
} // namespace fer::test

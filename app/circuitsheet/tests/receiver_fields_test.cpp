// The receiver polarity the conductors allow, the fire-safety box and the
// unbalanced circuit.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/receiver_fields.h"

namespace fer::circuittest {
namespace {

// Checks three receiver-panel handlers, each on a circuit whose cable and receiver conductors are
// chosen by Cir(). The handlers change the model's record directly and report through a return
// value, the modified flag or a warning callback. EtatCir starts at 0, so a result marked for
// recalculation shows as 2.
class ReceiverFields : public CircuitFixture {
protected:
    TRecCir Cir(TContenu cab, TContenu recepteur)
    {
        TRecCir c = Circuit("C3", "TGBT", 5);
        c.DataSais.CabContenu = cab;
        c.ContenuRecepteur = recepteur;
        c.DataResult.EtatCir = 0;
        return c;
    }
};

TEST_F(ReceiverFields, TheReceiverPolarityLosesItsEarthThenTakesWhatTheConductorsOffer)
{
    using C = TContenu;
    // The cable, the receiver's polarity before, and the polarity expected after. Earth is
    // stripped before the comparison with what the cable offers: 3P+T on a 3P+N+T cable becomes 3P
    // and is kept. A polarity not offered gives way to the cable's default, as 1P does on a
    // two-phase cable, which becomes 2P.
    struct Case {
        C cab, avant, apres;
    };
    const Case cases[] = {
        {C::tc3PNT, C::tc3PT, C::tc3P},   // the earth removed first: 3P is offered
        {C::tc3PNT, C::tc1PT, C::tc1P},
        {C::tcPN, C::tc3P, C::tcPN},      // single phase: 3P is not offered
        {C::tc3PT, C::tcPN, C::tc3P},     // no neutral: P+N is not offered
        {C::tc3P, C::tc2P, C::tc2P},
        {C::tc2PT, C::tc1P, C::tc2P},
        {C::tc3PPEN, C::tcNeant, C::tc3PN}, // none: the default
        {C::tcPNT, C::tc1P, C::tc1P},
    };
    for (const Case& c : cases) {
        TCirFormModel m(*window);
        m.FirstInit(Cir(c.cab, c.avant), 3, false);
        // The return value and FModified must agree: an already valid polarity, such as 2P on a 3P
        // cable, leaves the sheet unmodified.
        EXPECT_EQ(dxContenuRecepteurEnter(m), c.avant != c.apres) << int(c.cab) << " " << int(c.avant);
        EXPECT_EQ(m.RecCir.ContenuRecepteur, c.apres) << int(c.cab) << " " << int(c.avant);
        EXPECT_EQ(m.FModified, c.avant != c.apres);
    }
}

TEST_F(ReceiverFields, FireSafetyTakesTheCorrectionFactorsToOne)
{
    TRecCir rec = Cir(TContenu::tc3PNT, TContenu::tc3PN);
    // Three different factors below 1, so that each one has to be reset by itself.
    rec.DataSais.KT = 0.91f;
    rec.DataSais.KN = 0.8f;
    rec.DataSais.KexP = 0.9f;
    TCirFormModel m(*window);
    m.FirstInit(rec, 3, false);
    SetFireSafety(m, true);
    EXPECT_TRUE(m.RecCir.FireSafety);
    EXPECT_FLOAT_EQ(m.RecCir.DataSais.KT, 1);
    EXPECT_FLOAT_EQ(m.RecCir.DataSais.KN, 1);
    EXPECT_FLOAT_EQ(m.RecCir.DataSais.KexP, 1);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    // Unticking is checked on the flag alone; nothing here says that the earlier factors come
    // back.
    SetFireSafety(m, false);
    EXPECT_FALSE(m.RecCir.FireSafety);
}

TEST_F(ReceiverFields, AnUnbalancedCircuitLoadsItsNeutralClearingItOnlyWarns)
{
    TCirFormModel m(*window);
    m.FirstInit(Cir(TContenu::tc3PNT, TContenu::tc3PN), 3, false);
    QStringList warnings;
    // The callback stands in for the message box and keeps the texts in order; it holds a
    // reference to the list, which must outlive both calls.
    const auto warn = [&warnings](const QString& w) { warnings << w; };
    SetIsDesequilibre(m, true, warn);
    EXPECT_TRUE(m.RecCir.IsDesequilibre);
    EXPECT_TRUE(m.RecCir.DataSais.IsNeCharge);
    ASSERT_EQ(warnings.size(), 1);
    // Only the first line of the message, up to the carriage return, is fixed here.
    EXPECT_TRUE(warnings.at(0).startsWith("Circuit tri déséquilibré.\r"));
    SetIsDesequilibre(m, false, warn);
    EXPECT_FALSE(m.RecCir.IsDesequilibre);
    // The two settings are not symmetrical: ticking sets the loaded neutral, unticking leaves it
    // and tells the user to clear it.
    EXPECT_TRUE(m.RecCir.DataSais.IsNeCharge) << "the loaded neutral stays";
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_EQ(warnings.at(1), "Désactivez le cas échéant l'option \"Neutre chargé\" dans \"Conducteurs\" de la "
                              "saisie circuit.");
}

} // namespace
} // namespace fer::circuittest

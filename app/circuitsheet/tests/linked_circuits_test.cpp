// The circuits a circuit may be linked to, and a link that no longer holds.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/linked_circuits.h"

namespace fer::circuittest {
namespace {

// Fills a project with five circuits, then asks which of them a circuit may be linked to and what
// becomes of a link already stored. Linking pairs attribute 9 with attribute 1: a circuit of one
// side is offered those of the other. The set-up holds both sides plus circuits without either
// attribute, which must stay out of the lists. The link is stored as the Guid of the chosen
// circuit, while the user picks it by its description.
class LinkedCircuits : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        TRecCir divers = Circuit("C1", "TGBT", 5);
        divers.CirAttr1 = 9;
        Add(divers);
        // Without an attribute, C2 is offered to neither side; a later test uses it as a link that
        // no longer holds.
        TRecCir autre = Circuit("C2", "TGBT", 5);
        Add(autre);
        TRecCir depart = Feeder("C3", "TGBT", "TD1");
        depart.CirAttr1 = 1;
        Add(depart);
        // On board TD1 and not TGBT, C4 shows that circuits of other boards are offered, under
        // their own board's name.
        TRecCir transfo = Feeder("C4", "TD1", "TR1", 9);
        transfo.CirAttr1 = 1;
        Add(transfo);
        Add(Feeder("C5", "TGBT", "TD2"));
    }
    static QStringList Descriptions(const QList<TCircuitLie>& l)
    {
        QStringList d;
        for (const TCircuitLie& c : l)
            d << c.Description;
        return d;
    }
};

TEST_F(LinkedCircuits, EachSideOffersTheOtherSidesCircuitsOfItsAttribute)
{
    TRecCir divers = Circuit("C9", "TGBT", 5);
    divers.CirAttr1 = 9;
    // C1 has attribute 9 like the circuit asking, so it is left out; C3 and C4 have attribute 1.
    EXPECT_EQ(Descriptions(ListeCircuitsLies(*window, divers)), (QStringList{"<inconnu>", "TGBT/C3", "TD1/C4"}));
    TRecCir depart = Feeder("C8", "TGBT", "TD3");
    depart.CirAttr1 = 1;
    const QList<TCircuitLie> l = ListeCircuitsLies(*window, depart);
    EXPECT_EQ(Descriptions(l), (QStringList{"<inconnu>", "TGBT/C1"}));
    // Index 0 is the "<inconnu>" entry, so the first real circuit is at 1.
    EXPECT_EQ(l.at(1).Guid, "{G-C1}");
    // Another attribute: no link.
    depart.CirAttr1 = 0;
    EXPECT_FALSE(CircuitLiePossible(depart));
    EXPECT_TRUE(ListeCircuitsLies(*window, depart).isEmpty());
}

TEST_F(LinkedCircuits, ALinkChosenIsKeptALinkNoLongerOfferedIsCleared)
{
    TRecCir depart = Feeder("C8", "TGBT", "TD3");
    depart.CirAttr1 = 1;
    TCirFormModel m(*window);
    m.FirstInit(depart, 3, false);
    const QList<TCircuitLie> l = MajListeCircuitsLies(m);
    // The description is looked up in the list just returned to find the Guid to store.
    SetCircuitLie(m, l, QStringLiteral("TGBT/C1"));
    EXPECT_EQ(m.RecCir.LinkedCir.text(), "{G-C1}");
    EXPECT_TRUE(m.FModified);
    MajListeCircuitsLies(m);
    EXPECT_EQ(m.RecCir.LinkedCir.text(), "{G-C1}");

    depart.LinkedCir.setText(QStringLiteral("{G-C2}")); // C2 has no attribute 9
    TCirFormModel n(*window);
    n.FirstInit(depart, 3, false);
    // Refreshing the list is enough to clear the stale link, and it marks the circuit as modified.
    MajListeCircuitsLies(n);
    EXPECT_TRUE(n.RecCir.LinkedCir.isEmpty());
    EXPECT_TRUE(n.FModified);
}

} // namespace
} // namespace fer::circuittest

// The earthing-network choice of the circuit sheet: the contents follow the
// network both ways, a first network is filled, none leaves CP without length.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/earth_network_field.h"

namespace fer::circuittest {
namespace {

struct EarthNetworkField : CircuitFixture {};

// Runs the change there and back on one record: tc3PNT becomes tc3PN when the network arrives, and
// tc3PNT again when it goes.
TEST_F(EarthNetworkField, ANetworkTakesThePeOutOfTheContentsAndNoneGivesItBack)
{
    TRecCir rec{};
    rec.DataSais.CabContenu = TContenu::tc3PNT;
    rec.DataForc.SPEForce = true;
    const TEarthNetworkChange on = EarthNetworkKindChanged(*window, rec, TTypeReseauTerre::rt_CuNuTe);
    EXPECT_TRUE(on.contentsChanged);
    EXPECT_TRUE(on.filled);
    EXPECT_EQ(rec.DataSais.CabContenu, TContenu::tc3PN);
    EXPECT_TRUE(rec.DataForc.SPEForce) << "a network keeps the forced conductors";
    // A length is given to CP so that its reset to 0 on removal can be seen.
    rec.ReseauTerre.CP.Long = 12;
    const TEarthNetworkChange off = EarthNetworkKindChanged(*window, rec, TTypeReseauTerre::rt_SansResTe);
    EXPECT_TRUE(off.contentsChanged);
    EXPECT_FALSE(off.filled);
    EXPECT_EQ(rec.DataSais.CabContenu, TContenu::tc3PNT);
    // Removing the network also releases the forced conductors that adding it had kept.
    EXPECT_FALSE(rec.DataForc.SPEForce);
    EXPECT_EQ(rec.ReseauTerre.CP.Long, 0);
    EXPECT_EQ(rec.DataResult.EtatCir, 2);
}

TEST_F(EarthNetworkField, ContentsWithoutAProtectiveConductorAreLeftByANetwork)
{
    TRecCir rec{};
    rec.DataSais.CabContenu = TContenu::tc3P;
    // The record already has a network, so this is a change from one kind to another and nothing
    // is filled a second time.
    rec.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_MesureTe;
    const TEarthNetworkChange c = EarthNetworkKindChanged(*window, rec, TTypeReseauTerre::rt_CuNuTe);
    EXPECT_FALSE(c.contentsChanged);
    EXPECT_FALSE(c.filled) << "the network was there already";
    EXPECT_EQ(rec.DataSais.CabContenu, TContenu::tc3P);
}

TEST_F(EarthNetworkField, TheSheetsChoiceChangesTheWorkingCopyOnlyOnceLoadedAndUnlocked)
{
    TRecCir c = Circuit("C3", "TGBT", 1);
    c.DataSais.CabContenu = TContenu::tc3PNT;
    // The state starts at 0, so the 2 expected below can come from nothing but the accepted
    // change.
    c.DataResult.EtatCir = 0;
    TCirFormModel m(*window);
    EXPECT_FALSE(SetTypeResTerre(m, TTypeReseauTerre::rt_CuNuTe)) << "not loaded";
    m.FirstInit(c, 3, false);
    // Choosing the kind already set is refused, and the sheet must not count as modified for it.
    EXPECT_FALSE(SetTypeResTerre(m, TTypeReseauTerre::rt_SansResTe)) << "the same kind";
    EXPECT_FALSE(m.FModified);
    ASSERT_TRUE(SetTypeResTerre(m, TTypeReseauTerre::rt_CuNuTe));
    EXPECT_EQ(m.RecCir.ReseauTerre.TypeResTerre, TTypeReseauTerre::rt_CuNuTe);
    EXPECT_EQ(m.RecCir.DataSais.CabContenu, TContenu::tc3PN);
    // The contents before the change are kept beside the new ones.
    EXPECT_EQ(m.OldCabContenu, TContenu::tc3PNT);
    EXPECT_TRUE(m.FModified);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    // A locked circuit keeps its network.
    TRecCir locked = c;
    // The lock is set on a copy of the circuit before FirstInit, and the refused choice must leave
    // the network kind as loaded.
    locked.DataSais.Verrou = true;
    TCirFormModel l(*window);
    l.FirstInit(locked, 3, false);
    EXPECT_FALSE(SetTypeResTerre(l, TTypeReseauTerre::rt_MesureTe));
    EXPECT_EQ(l.RecCir.ReseauTerre.TypeResTerre, TTypeReseauTerre::rt_SansResTe);
}

} // namespace
} // namespace fer::circuittest

// When a circuit's earth-fault current is left out of the calculation: the
// circuit's own reasons, then the upstream devices of one or both sides.
#include "calculation/c_amont.h"
#include "calculation/earth_fault_rules.h"
#include "records/rec_cir.h"

#include "projectwindow/mdi_child.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

#include <memory>

using namespace fer;

namespace {

// Members are built in declaration order, so `app` must stay before `doc`: its initialiser calls
// the application helper before the window is constructed, and the number itself is just 0.
struct EarthFaultLeftOut : ::testing::Test {
    EarthFaultLeftOut() : app((platform::test_support::app(), 0)) {}
    int app;
    TMDIChild doc;
};

// One side upstream: its earthing code (0 for no side at all), its RCD code, a link without PE.
struct Side {
    uint8_t schema;
    uint8_t protUCA;
    bool notPEA;
};

std::unique_ptr<TCAmont> Upstream(const Side& s)
{
    // A null pointer is how the document represents a missing side, which is not the same as a
    // side with harmless values.
    if (s.schema == 0)
        return nullptr;
    auto a = std::make_unique<TCAmont>();
    a->FSchemaA = s.schema;
    a->FData.ProtUCA = s.protUCA;
    a->FData.NotPEA = s.notPEA;
    return a;
}

TEST_F(EarthFaultLeftOut, TheCircuitsReasonsAndThoseOfBothSides)
{
    using C = TContenu;
    using E = TTypeReseauTerre;
    // `rcd` and `noPe` each differ from `tn` in one field, so a changed result has a single cause.
    // `itRcd` is `rcd` with another earthing code.
    constexpr Side none{0, 0, false}, tn{3, 1, false}, tt{2, 1, false}, rcd{3, 2, false}, noPe{3, 1, true},
        itRcd{1, 2, false};
    struct Case {
        Side normal, backup;
        C contents;
        E earth;
        uint8_t protUC;
        // True means the current is left out, and this is what IsIDefautCalcule returns, whatever
        // its name suggests.
        bool leftOut;
        const char* why;
    };
    // A TT side is enough on its own, with or without a normal side. An upstream RCD counts only
    // if the normal side has one and the backup gives no way round it: {rcd, none} and {rcd, rcd}
    // are left out, {rcd, tn} and {none, rcd} are not. An earth network replaces a missing PE but
    // does not offset an RCD on the circuit.
    const Case cases[] = {
        {tn, none, C::tc3PT, E::rt_SansResTe, 1, false, "TN with a PE: computed"},
        {tn, none, C::tc3PT, E::rt_SansResTe, 6, false, "the other device kind that keeps it"},
        {tn, none, C::tc3PT, E::rt_SansResTe, 3, true, "an RCD on the circuit"},
        {none, none, C::tc3PT, E::rt_SansResTe, 1, false, "no upstream known"},
        {none, none, C::tc3PT, E::rt_SansResTe, 2, true, "no upstream known, an RCD on the circuit"},
        {tn, tt, C::tc3PT, E::rt_SansResTe, 1, true, "a TT backup"},
        {none, tt, C::tc3PT, E::rt_SansResTe, 1, true, "a TT backup without normal side"},
        {tn, none, C::tc3P, E::rt_SansResTe, 1, true, "no PE and no earth network"},
        {tn, none, C::tc3P, E::rt_CuNuTe, 1, false, "no PE but a bare-copper earth network"},
        {tn, none, C::tc3P, E::rt_MesureTe, 1, false, "no PE but a measured earth network"},
        {tn, none, C::tc3P, E::rt_MesureTe, 3, true, "an earth network and an RCD on the circuit"},
        {rcd, none, C::tc3PT, E::rt_SansResTe, 1, true, "an RCD upstream"},
        {noPe, none, C::tc3PT, E::rt_SansResTe, 1, true, "no PE on the path"},
        {itRcd, none, C::tc3PT, E::rt_SansResTe, 1, false, "an RCD upstream in IT"},
        {rcd, tn, C::tc3PT, E::rt_SansResTe, 1, false, "an RCD on the normal side only"},
        {rcd, rcd, C::tc3PT, E::rt_SansResTe, 1, true, "an RCD on both sides"},
        {rcd, noPe, C::tc3PT, E::rt_SansResTe, 1, true, "an RCD, then no PE on the backup"},
        {tn, rcd, C::tc3PT, E::rt_SansResTe, 1, false, "an RCD on the backup side only"},
        {none, rcd, C::tc3PT, E::rt_SansResTe, 1, false, "an RCD on a backup without normal side"},
    };
    for (const Case& c : cases) {
        // Both sides are replaced for each case, by null where there is none, so nothing upstream
        // carries over from the previous row.
        doc.FAmont = Upstream(c.normal);
        doc.FAmontS = Upstream(c.backup);
        TRecCir rec{};
        rec.DataSais.CabContenu = c.contents;
        rec.ReseauTerre.TypeResTerre = c.earth;
        rec.DataSais.ProtUC = c.protUC;
        // The copy is compared after the call to show that the circuit's contents were not
        // altered.
        const TRecCir before = rec;
        EXPECT_EQ(IsIDefautCalcule(doc, rec), c.leftOut) << c.why;
        EXPECT_EQ(rec.DataSais.CabContenu, before.DataSais.CabContenu) << c.why << ": the circuit is only read";
    }
}

} // namespace

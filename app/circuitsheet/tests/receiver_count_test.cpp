// Which receiver-count fields the circuit sheet offers for each receiver kind.
#include "circuitsheet/receiver_count.h"

#include "records/rec_cir.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

// Builds a minimal circuit record for each receiver kind and checks three independent questions on
// it: whether the count, the receiver's conductors and the first-receiver distance are offered.
// Fields not given here stay zero.
TRecCir Recepteur(int kind, int attr1, bool usePStd, int count)
{
    TRecCir r{};
    r.DataSais.TypRecepteur = uint8_t(kind);
    r.CirAttr1 = decltype(r.CirAttr1)(attr1);
    r.UsePStd = usePStd;
    r.DataSais.NbRecept = int16_t(count);
    return r;
}

TEST(ReceiverCount, FieldsOfferedFollowTheReceiverKind)
{
    struct Case {
        const char* name;
        int kind, attr1;
        bool usePStd;
        int count;
        bool nbRecept, contenu, distance;
    };
    // The count is refused only to charging points, kind 5 with attribute 10. The conductors are
    // refused to a charging point taken from its product and to kind 9. The distance needs at
    // least two receivers, so 1 hides it, and a busbar trunking does not offer it even with 4.
    const Case cases[] = {
        {"lighting, 3 receivers", 1, 0, false, 3, true, true, true},
        {"lighting, 1 receiver", 1, 0, false, 1, true, true, false},
        {"no receiver", 1, 0, false, 0, true, true, false},
        {"charging point by hand", 5, 10, false, 2, false, true, true},
        {"charging point from its product", 5, 10, true, 2, false, false, true},
        {"kind 5 other than a charging point", 5, 3, true, 2, true, true, true},
        {"board", 6, 0, false, 2, true, true, true},
        {"busbar trunking", 7, 0, false, 4, true, true, false},
        {"LV/LV transformer", 9, 0, false, 2, true, false, true},
    };
    for (const Case& c : cases) {
        const TRecCir r = Recepteur(c.kind, c.attr1, c.usePStd, c.count);
        EXPECT_EQ(NbReceptModifiable(r), c.nbRecept) << c.name;
        EXPECT_EQ(ContenuRecepteurModifiable(r), c.contenu) << c.name;
        EXPECT_EQ(Dist1erRecepVisible(r), c.distance) << c.name;
    }
}

} // namespace
} // namespace fer

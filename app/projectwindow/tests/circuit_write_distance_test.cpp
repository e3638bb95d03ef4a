// Writing a circuit: the distance from the origin of a busbar trunking is kept
// only for a circuit tapped on a trunking; under a board or under nothing it
// goes back to 0, whatever the record held.
#include "circuits/tests/circuit_fixture.h"

#include "document/project_document.h"

namespace fer::circuittest {
namespace {

class CircuitWriteDistance : public CircuitFixture {};

TEST_F(CircuitWriteDistance, OnlyACircuitOnATrunkingKeepsItsDistanceFromTheOrigin)
{
    Add(Board("TD1", "SRC"));
    AddKan("KA1", "C0");
    struct Case {
        const char* rep;
        const char* tab;
        int16_t distance, stored;
    };
    const Case cases[] = {
        {"C1", "TD1", 40, 0}, {"C2", "td1", -5, 0}, {"C3", "", 25, 0},
        {"C4", "KA1", 40, 40}, {"C5", "KA1", 0, 0}, {"C6", "TD1", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rep);
        const int n = Add(Circuit(c.rep, c.tab));
        ASSERT_GT(n, 0);
        TRecCir rec{};
        ASSERT_TRUE(window->LitCir(n, rec));
        const TRecCir old = rec;
        rec.DataSais.DistOrigine = c.distance;
        ASSERT_TRUE(window->EcritCir(n, rec, false, &old));
        TRecCir stored{};
        ASSERT_TRUE(window->LitCir(n, stored));
        EXPECT_EQ(stored.DataSais.DistOrigine, c.stored);
    }
}

} // namespace
} // namespace fer::circuittest

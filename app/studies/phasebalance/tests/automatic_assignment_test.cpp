// The automatic spreading of a distribution's single- and two-phase rows over
// its three phases, without any window.
#include "document/undo/tests/undo_fixture.h"
#include "studies/phasebalance/equil_phase.h"
#include "studies/common/phase_vectors.h"

namespace fer::undotest {
namespace {

class AutomaticAssignment : public ProjectFixture {};

TCumulLig Fixed(float i1, float i2, float i3)
{
    TCumulLig c{};
    const float i[3] = {i1, i2, i3};
    for (int p = 0; p < 3; ++p)
        c[p] = TCumul{i[p], i[p], 0};
    return c;
}

TEST_F(AutomaticAssignment, FreeRowsGoToTheLeastLoadedPhases)
{
    struct Row {
        float ib;
        TContenu contenu;
        const char* phase;
        bool forced;
    };
    struct Case {
        const char* what;
        TCumulLig fixed;
        std::vector<Row> rows;
        QStringList expected;
    };
    const TContenu mono = TContenu::tcPN, bi = TContenu::tc2P, tri = TContenu::tc3PN;
    const Case cases[] = {
        // Ties go by the table's order of preference: 3, then 2, then 1.
        {"four equal rows", Fixed(0, 0, 0),
         {{10, mono, "1", false}, {10, mono, "1", false}, {10, mono, "1", false}, {10, mono, "1", false}},
         {"3", "2", "1", "3"}},
        // Three free rows on equal fixed currents: 1, 2, 3 in decreasing current.
        {"three rows", Fixed(0, 0, 0), {{8, mono, "1", false}, {12, mono, "1", false}, {10, mono, "1", false}},
         {"3", "1", "2"}},
        // One two-phase row on 10/20/5 A: phase 3, with the less loaded of 1 and 2.
        {"two-phase row", Fixed(10, 20, 5), {{10, bi, "12", false}}, {"13"}},
        // Forced rows and three-phase rows (whose rows carry no current) keep their phases.
        {"forced and three-phase", Fixed(0, 0, 0),
         {{10, mono, "2", true}, {0, tri, "123", false}, {10, mono, "1", false}, {5, mono, "1", false}},
         {"2", "123", "1", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRepPhCirList rows;
        int ordre = 0;
        for (const Row& r : c.rows) {
            auto item = std::make_unique<TRepPhCir>();
            item->Repere = QStringLiteral("C%1").arg(++ordre);
            item->Ordre = int16_t(ordre);
            item->Mode = 1;
            item->Ib = r.ib;
            item->CosPhic = 1;
            item->Contenu = r.contenu;
            item->RepPhase = QString::fromLatin1(r.phase);
            item->Force = r.forced;
            item->TypeRec = 5;
            item->KSimult = item->kUtil = item->KFoisonTerm = 1;
            rows.push_back(std::move(item));
        }
        TEquilPhase w(*window);
        TCumulLig fixed = c.fixed;
        w.EquilibreDistribution(true, rows, fixed, 1, QStringLiteral("B1"), true, 1, false, 400, TContenu::tc3PNT,
                                TTRec{});
        QStringList phases;
        for (const auto& r : rows)
            phases << r->RepPhase;
        EXPECT_EQ(phases, c.expected);
    }
}

TEST(PhaseVectors, LoadsLandOnThePhasesOfTheirText)
{
    struct Case {
        const char* phases;
        TContenu contenu;
        float expected[3];
    };
    const Case cases[] = {
        {"23", TContenu::tc2P, {0, 10, 10}},
        {"13", TContenu::tc2PT, {10, 0, 10}},
        {"2", TContenu::tcPN, {0, 10, 0}},
        {"123", TContenu::tc3PN, {10, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phases);
        TCumulLig out{};
        AjouteCharge(QString::fromLatin1(c.phases), c.contenu, false, out, 1, 10);
        for (int p = 0; p < 3; ++p)
            EXPECT_NEAR(out[p].Iabs, c.expected[p], 1e-4f) << p;
    }
}

TEST(PhaseVectors, ACapacitorBeyondTheReactivePartLeavesTheActivePart)
{
    // 10 A at cos 0.8 (6 A reactive) and a 10 A capacitor: −4 A reactive.
    TCumul c{};
    AjouteCumul(false, c, c, 0.8f, 10);
    AjouteCumul(true, c, c, 0, 10);
    EXPECT_NEAR(c.ICosPhi, 8.0f, 1e-4f);
    EXPECT_NEAR(c.ISinPhi, -4.0f, 1e-4f);
    EXPECT_NEAR(c.Iabs, 8.0f, 1e-4f);
}

} // namespace
} // namespace fer::undotest

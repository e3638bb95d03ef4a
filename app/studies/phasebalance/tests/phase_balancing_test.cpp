// The phase balancing of a three-phase board B1 (400 V) with three
// single-phase circuits of 2.3 kW at cos φ 1 (10 A each): the save's silent
// run and its report of the unbalanced boards, and the command of the current
// distribution with its window, one undo step.
#include "three_phase_board_fixture.h"
#include "studies/phasebalance/balancing_commands.h"
#include "studies/phasebalance/equil_phase.h"
#include "studies/phasebalance/network_balancing.h"

#include <QStringList>

namespace fer::undotest {
namespace {

class PhaseBalancing : public ThreePhaseBoardFixture {
protected:
    void SetUp() override
    {
        ThreePhaseBoardFixture::SetUp();
        if (HasFatalFailure())
            return;
        savedShow = EquilPhaseShowHook();
    }
    void TearDown() override
    {
        EquilPhaseShowHook() = savedShow;
        ThreePhaseBoardFixture::TearDown();
    }
    // A calculated single-phase circuit of B1 drawing `ib` on `phase`.
    void AddLoad(const QString& ref, float ib, const QString& phase, bool forced)
    {
        TRecCir c = Circuit(ref, "B1", 5);
        c.DebR.tRec = 5;
        c.DataSais.CabContenu = TContenu::tcPN;
        c.DataSais.CosPhi = 1;
        c.DataSais.NbRecept = 1;
        c.DataSais.kUtil = c.DataSais.KSimult = c.DataSais.KFoison = 1;
        c.DataSais.Consommation.setText("2.3 kW");
        c.PuisCir = 2.3f;
        c.DataResult.IBC = ib;
        c.DataResult.EtatCir = 0;
        c.DataHors.RepPh.setText(phase);
        c.DataHors.RepPhFor = forced;
        const int no = window->Circuits().IndexOf(ref);
        if (no > 0) {
            ASSERT_TRUE(window->EcritCir(no, c, false, nullptr));
        } else {
            ASSERT_GT(Add(c), 0);
        }
    }
    QString Phase(const QString& ref)
    {
        TRecCir c{};
        EXPECT_TRUE(window->LitCir(window->Circuits().IndexOf(ref), c)) << qPrintable(ref);
        return c.DataHors.RepPh.text();
    }
    QStringList Phases() { return {Phase("C1"), Phase("C2"), Phase("C3")}; }

    std::function<bool(TEquilPhase&)> savedShow;
};

TEST_F(PhaseBalancing, TheSaveRunReportsOnlyBoardsMoreThanTenPercentApart)
{
    struct Case {
        const char* what;
        float ib[3];
        const char* phases[3];
        QStringList expected;
    };
    const Case cases[] = {
        // 30 A on phase 1 for a mean of 10 A: 30 / 10 − 1 = 200 %.
        {"all on phase 1", {10, 10, 10}, {"1", "1", "1"}, {"B1: = 200%."}},
        // 11 / 10 − 1 is 0.1000000000000001 in doubles: exactly 10 %, no line.
        {"exactly 10 %", {11, 10, 9}, {"1", "2", "3"}, {}},
        {"10.01 %", {11.001f, 10, 8.999f}, {"1", "2", "3"}, {"B1: = 10%."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        report.clear();
        for (int i = 0; i < 3; ++i)
            AddLoad(QStringLiteral("C%1").arg(i + 1), c.ib[i], QString::fromLatin1(c.phases[i]), true);
        window->SetaEquilibrer(true);
        window->FModifInterne = false;
        EXPECT_FALSE(EquilibreSilencieux(*window));
        EXPECT_EQ(report, c.expected);
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(reportCaption, QStringLiteral("Distributions dont le déséquilibre est > à 10%"));
        }
        // Forced phases are kept; the run leaves no trace of itself.
        EXPECT_EQ(Phases(), QStringList({c.phases[0], c.phases[1], c.phases[2]}));
        EXPECT_FALSE(window->FModifInterne);
        EXPECT_EQ(Equil_Phase(*window), nullptr);
    }
}

TEST_F(PhaseBalancing, BalancingTheCurrentBoardIsOneUndoStepAndCancelGivesEverythingBack)
{
    for (const char* ref : {"C1", "C2", "C3"})
        AddLoad(QString::fromLatin1(ref), 10, "1", false);
    window->FCurDistrib.FName = QStringLiteral("B1");
    window->FCurDistrib.FCurTabIdx = TCurDist{1, 26};
    const Snapshot start = Take();
    const int before = undo->Journal().Count();

    // Cancelled after "E&quilibrer": nothing of the run stays.
    bool shown = false;
    EquilPhaseShowHook() = [&](TEquilPhase& w) {
        shown = true;
        EXPECT_TRUE(w.EquilibrerEnabled);
        w.bEquilibreClick();
        return false;
    };
    EquilibrageDistrib(window.get());
    EXPECT_TRUE(shown);
    EXPECT_EQ(Take(), start);
    EXPECT_EQ(Phases(), QStringList({"1", "1", "1"}));
    EXPECT_EQ(Equil_Phase(*window), nullptr);

    // "E&quilibrer" then OK: three equal rows go to phases 1, 2 and 3, 10 A each.
    TCumulLig totals{};
    EquilPhaseShowHook() = [&](TEquilPhase& w) {
        w.bEquilibreClick();
        totals = w.CumulLig;
        EXPECT_TRUE(w.FormClose(true));
        return true;
    };
    EquilibrageDistrib(window.get());
    EXPECT_EQ(Phases(), QStringList({"1", "2", "3"}));
    for (int p = 0; p < 3; ++p)
        EXPECT_NEAR(totals[p].Iabs, 10.0f, 0.01f) << p;
    EXPECT_EQ(undo->Journal().Count(), before + 1);
    EXPECT_EQ(undo->Journal().ListeUndo().value(0), QStringLiteral("Equilibrage des phases"));

    undo->Journal().Undo(1);
    EXPECT_EQ(Phases(), QStringList({"1", "1", "1"}));
}

TEST_F(PhaseBalancing, NothingHappensWithoutADocument)
{
    EquilibrageDistrib(nullptr);
    EquilibrerPhases(nullptr, false, false, false);
    EXPECT_EQ(undo->Journal().Count(), 0);
}

// A balancing run belongs to its project: another project sees none, and a
// run inside a run gives the outer one back when it ends.
TEST_F(PhaseBalancing, ARunsWindowIsItsProjectsOnly)
{
    TMDIChild other;
    EXPECT_EQ(Equil_Phase(*window), nullptr);
    {
        TEquilPhaseScope outer(*window);
        EXPECT_EQ(Equil_Phase(*window), &outer.Window());
        EXPECT_EQ(Equil_Phase(other), nullptr);
        {
            TEquilPhaseScope inner(*window);
            EXPECT_EQ(Equil_Phase(*window), &inner.Window());
        }
        EXPECT_EQ(Equil_Phase(*window), &outer.Window());
    }
    EXPECT_EQ(Equil_Phase(*window), nullptr);
}

} // namespace
} // namespace fer::undotest

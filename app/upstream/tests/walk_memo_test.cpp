// During a calculation run the walk of a circuit starting where an earlier
// one started is taken over from it: every circuit still gets what its own
// walk gives, and the messages its walk shows.
#include "walk_fixture.h"

#include "protection/breaker_data.h"

#include <functional>

namespace fer::upstreamtest {
namespace {

// What a gathering found, as text (a failure shows both).
QString Outcome(TCAmont& a, bool answer)
{
    const TDonAmont& d = a.FData;
    return QStringLiteral("answer %1 | base %2 kind %3 rating %4 Icu %5 | coord %6 %7 %8 | Ik1 %9 | Un %10")
               .arg(answer)
               .arg(d.RepereA)
               .arg(d.ProtA)
               .arg(d.CalibreA)
               .arg(d.IcuNomA)
               .arg(a.FCoordTrouvee)
               .arg(d.FicProtCoorA)
               .arg(d.ProtCoorA)
               .arg(d.Ik1MaxA)
               .arg(d.UnCir) +
           QStringLiteral(" | walk %1 at %2 %3, base circuit %4, earthing %5, time %6")
               .arg(a.FRec.DataSais.RepCir.text(), a.FDistAmont, a.FJdBAmont, a.FNameCirBase)
               .arg(a.FSchemaA)
               .arg(a.GetTFonctProtAmont(1, 5000));
}

class WalkMemo;

struct TCase {
    const char* name;
    // Applied between the first circuit's gathering and the second's: to
    // the project, or to the second circuit (a copy of L2).
    std::function<void(WalkMemo&, TRecCir&)> change;
};

void PrintTo(const TCase& c, std::ostream* os) { *os << c.name; }

class WalkMemoBase : public WalkFixture {
public:
    TMDIChild& Project() { return *window; }
    void HeadBreakerOnTD1()
    {
        ChangeTab("TD1", [](TRecTab& t) { t.TabData.ProtTabN = 1; });
    }

protected:
    void SetUp() override
    {
        WalkFixture::SetUp();
        // The main board's head and L1 of one catalogue family: the walk of
        // L1 goes on past its base protection C5 for the coordination device.
        ChangeTab("TGBT", [](TRecTab& t) { t.NSData.FicConstTN.setText("Fam.dta"); });
        Rewrite("L1", [](TRecCir& c) { c.CtrlX1.FicConst.setText("Fam.dis"); });
        Rewrite("L2", [](TRecCir& c) { c.CtrlX1.FicConst.setText("Fam.dis"); });
        // The busbar's circuit gives its own fault current to what hangs on it.
        Rewrite("B1", [](TRecCir& c) { c.CtrlX1.ICC1max = 1234; });
        Rewrite("C5", [](TRecCir& c) { c.CtrlX1.PCProtection = 25; });
    }
    template <typename F>
    void Rewrite(const QString& rep, F change)
    {
        const int i = circuits().IndexOf(rep);
        TRecCir c = Read(circuits(), i);
        change(c);
        Store().WriteRecord(circuits(), i, &c);
    }
    QString GatherAfresh(TRecCir rec)
    {
        if (window->FAmont)
            amont().Invalidate();
        const bool answer = Gather(rec);
        return Outcome(amont(), answer);
    }
    // The same with the walk's record and the base device's data and curves
    // as the gathering left them, byte for byte.
    QString GatherWithRecord(TRecCir rec)
    {
        const QString outcome = GatherAfresh(rec);
        const TCAmont& a = amont();
        QByteArray bytes(reinterpret_cast<const char*>(&a.FRec), sizeof a.FRec);
        bytes.append(reinterpret_cast<const char*>(&a.FDataDisjA), sizeof a.FDataDisjA);
        for (const TDataCourbe* c : {&a.DonCrbeTCMaxA, &a.DonCrbeTCMinA, &a.DonCrbeRthMaxA, &a.DonCrbeRthMinA,
                                     &a.DonCrbeIpA, &a.DonCrbeI2tA, &a.DonCrbeIpCoorA})
            bytes.append(reinterpret_cast<const char*>(c), sizeof *c);
        return outcome + QStringLiteral(" | reference %1 V, delay %2, last base %3 | ")
                             .arg(a.FData.UnRefA)
                             .arg(a.FTempoA)
                             .arg(a.FLastProtBase) +
               QString::fromLatin1(bytes.toHex());
    }
};

class WalkMemo : public WalkMemoBase, public ::testing::WithParamInterface<TCase> {};

TEST_P(WalkMemo, EachCircuitOfARunGetsWhatItsOwnWalkGives)
{
    TRecCir l2 = Cir("L2");
    QString inRun;
    {
        const TBreakerDataScope run;
        TRecCir l1 = Cir("L1");
        GatherAfresh(l1);
        GetParam().change(*this, l2);
        inRun = GatherAfresh(l2);
    }
    EXPECT_EQ(inRun.toStdString(), GatherAfresh(l2).toStdString()) << GetParam().name;
    EXPECT_TRUE(shown.isEmpty()) << shown.join(" | ").toStdString();
}

const TCase kCases[] = {
    {"the same start", [](WalkMemo&, TRecCir&) {}},
    {"no base protection of its own", [](WalkMemo&, TRecCir& c) { c.DataSais.ProtBase = 15; }},
    {"another catalogue family", [](WalkMemo&, TRecCir& c) { c.CtrlX1.FicConst.setText("Autre.dis"); }},
    {"on the board, not on the busbar", [](WalkMemo&, TRecCir& c) { c.DataSais.JdbAmont.clear(); }},
    {"a board head written meanwhile", [](WalkMemo& f, TRecCir&) { f.HeadBreakerOnTD1(); }},
    {"the supply now a battery", [](WalkMemo& f, TRecCir&) { f.Project().FNormale->FData.NatSource = 8; }},
};

INSTANTIATE_TEST_SUITE_P(Starts, WalkMemo, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

class WalkMemoRuns : public WalkMemoBase {};

// Circuits whose walks move up to the feeder C5, their base protection (L1,
// L2 through the busbar's circuit, B1), or stay at their board and find none
// (C5, X and Y on the main board, of no head protection), in turns: each
// gathering of a run leaves what a gathering of its own leaves, the walk's
// record too, whichever walk the object took over or made before.
TEST_F(WalkMemoRuns, TakenOverInAnyOrderEachLeavesItsOwnWalksRecord)
{
    ChangeTab("TGBT", [](TRecTab& t) { t.TabData.ProtTabN = 15; });
    for (const char* rep : {"X", "Y"}) {
        TRecCir c = Lighting(rep);
        c.DataSais.TabAmont.setText("TGBT");
        c.DataSais.JdbAmont.clear();
        c.CtrlX1.FicConst.setText("Fam.dis");
        Add(c);
    }
    const char* const order[] = {"L1", "L2", "X", "Y", "L2", "C5", "Y", "X", "L2", "B1",
                                 "L1", "C5", "C5", "L1", "B1", "Y", "B1", "L2"};
    QStringList inRun;
    {
        const TBreakerDataScope run;
        for (const char* rep : order)
            inRun << GatherWithRecord(Cir(rep));
    }
    // Each gathered on its own: by a new upstream object, outside a run.
    for (size_t i = 0; i < std::size(order); ++i) {
        window->FAmont.reset();
        EXPECT_EQ(inRun[qsizetype(i)].toStdString(), GatherWithRecord(Cir(order[i])).toStdString())
            << "gathering " << i << " of " << order[i];
    }
    EXPECT_TRUE(shown.isEmpty()) << shown.join(" | ").toStdString();
}

// A feeder written during a run (as the calculation writes each circuit it
// sized) moves what is upstream of the circuits it feeds: a circuit walked
// after the write sees the feeder as written, not the walk kept before it.
TEST_F(WalkMemoRuns, ACircuitWalkedAfterAFeederIsWrittenSeesTheFeederAsWritten)
{
    const struct {
        const char* name;
        std::function<void(TRecCir&)> change;
    } writes[] = {
        {"another rating", [](TRecCir& c) { c.DataForc.ProtCalibre = 63; }},
        {"another catalogue file", [](TRecCir& c) { c.CtrlX1.FicConst.setText("Autre.dis"); }},
        {"no protection of its own", [](TRecCir& c) { c.DataSais.ProtBase = 15; }},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.name);
        const TRecCir feeder = Cir("C5");
        QString inRun;
        {
            const TBreakerDataScope run;
            GatherAfresh(Cir("L1"));
            TRecCir c5 = feeder;
            w.change(c5);
            ASSERT_TRUE(window->EcritCir(circuits().IndexOf("C5"), c5, false, &feeder));
            inRun = GatherAfresh(Cir("L2"));
        }
        window->FAmont.reset();
        EXPECT_EQ(inRun.toStdString(), GatherAfresh(Cir("L2")).toStdString());
        ASSERT_TRUE(window->EcritCir(circuits().IndexOf("C5"), feeder, false, nullptr));
    }
    EXPECT_TRUE(shown.isEmpty()) << shown.join(" | ").toStdString();
}

class WalkMemoMessages : public WalkFixture {};

// A walk that shows a message is walked again by the next circuit, which
// shows it too.
TEST_F(WalkMemoMessages, EveryCircuitOfARunOnALoopShowsTheStructureError)
{
    AddTwoBoardLoop();
    Add(Circuit("X", "TA"));
    Add(Circuit("Y", "TA"));
    const TBreakerDataScope run;
    for (const char* rep : {"X", "Y"}) {
        TRecCir c = Cir(rep);
        if (window->FAmont)
            amont().Invalidate();
        Gather(c);
    }
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown.last().contains("Erreur dans la structure du réseau")) << shown.last().toStdString();
}

} // namespace
} // namespace fer::upstreamtest

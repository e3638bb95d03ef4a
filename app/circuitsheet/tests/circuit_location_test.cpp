// The circuit's location typed on its sheet: measured along the project's
// cable routes from the upstream board, and given to the board it feeds.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/circuit_location.h"
#include "studies/routes/list_chemins.h"

namespace fer::circuittest {
namespace {

// Checks how a place typed for a circuit turns into a route length, and how a distance along a
// trunking is bounded. SetUp lays two routes and puts a board at A upstream; Load then opens a
// circuit model on the fixture's window. The tests swap the upstream or fed record in
// window->FRecFer between calls, so each result depends on what that shared state holds when the
// function under test runs.
class CircuitLocation : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        // The origin is the fallback start used when the upstream board has no place, so it must
        // name an end that the routes know.
        window->FRecCan.Origine = QStringLiteral("O");
        // Routes O-A 20 m, A-B 15 m.
        Route("O", "A", 0, 20);
        Route("A", "B", 1, 15);
        TRecTab amont = Board("TGBT", "");
        amont.DebR.tRec = 26;
        amont.TabData.PtTab.setText("A");
        window->FRecFer.Amont = TTRec::from(amont);
    }
    void Route(const QString& from, const QString& to, int tenant, int length)
    {
        TRecChem r{};
        r.DebR.tRec = 33;
        r.ChemData.Tenant.setText(from);
        r.ChemData.Aboutissant.setText(to);
        TListChemins& l = window->Chemins();
        // Count() + 1 adds the route after the last one, and 1000 + Count() gives each its own
        // number: 1000 for O-A, 1001 for A-B.
        l.MajIdx(l.Count() + 1, 1000 + l.Count(), &r);
        TIdx* idx = l.GetIdx(l.Count());
        // The record carries only the two end names; the tenant number and the length are set on
        // the index entry, which exists only once MajIdx has run.
        idx->Chem.NumTenant = int16_t(tenant);
        idx->Chem.LSegment = int16_t(length);
    }
    std::unique_ptr<TCirFormModel> Load(int16_t longueur, uint8_t kind = 5)
    {
        TRecCir c = Circuit("C1", "TGBT", kind);
        c.DataSais.Longueur = longueur;
        // The distance to the first receiver starts equal to the length, so a circuit loaded with
        // 0 has both to be filled from its route.
        c.DataSais.Dist1erRecep = longueur;
        auto m = std::make_unique<TCirFormModel>(*window);
        m->FirstInit(c, 1, false);
        return m;
    }
};

TEST_F(CircuitLocation, ACircuitWithoutLengthTakesItsRoutesAndAShorterOneIsWarned)
{
    auto m = Load(0);
    QStringList messages;
    SetPtRecepteur(*m, "B", &messages);
    EXPECT_EQ(m->RecCir.DataSais.PtRecepteur.text(), "B");
    EXPECT_EQ(m->RecCir.DataResult.LChemin, 15) << "from the upstream board at A";
    EXPECT_EQ(m->RecCir.DataSais.Longueur, 15);
    EXPECT_EQ(m->RecCir.DataSais.Dist1erRecep, 15);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(m->FModified);

    m = Load(10);
    SetPtRecepteur(*m, "B", &messages);
    // The typed 10 m is kept although the route A-B measures 15 m; only the warning tells the
    // user.
    EXPECT_EQ(m->RecCir.DataSais.Longueur, 10);
    EXPECT_EQ(messages, QStringList{"Attention, la longueur du câble est < à la longueur du cheminement !"});

    // A board given no place stands at the network's origin: O-A-B.
    window->FRecFer.Amont.Tab.TabData.PtTab.clear();
    m = Load(0);
    // With no place on the board the path is 20 m for O-A plus 15 m for A-B, hence 35.
    SetPtRecepteur(*m, "B", &messages);
    EXPECT_EQ(m->RecCir.DataResult.LChemin, 35) << "from the origin O";
    window->FRecFer.Amont.Tab.TabData.PtTab.setText("A");

    // A place the routes do not know: no route length.
    messages.clear();
    m = Load(10);
    SetPtRecepteur(*m, "Z", &messages);
    EXPECT_EQ(m->RecCir.DataResult.LChemin, 0);
    // A route length of 0 must not replace the typed length, nor count as a route to compare it
    // with.
    EXPECT_EQ(m->RecCir.DataSais.Longueur, 10);
}

TEST_F(CircuitLocation, TheBoardFedIsWhereItsFeederGoes)
{
    TRecTab fed = Board("TD1", "TGBT");
    fed.DebR.tRec = 26;
    window->FRecFer.Aval = TTRec::from(fed);
    // Aval has to be set before the circuit is loaded and its place typed, since the place is
    // written into that fed board's record.
    auto m = Load(30, 6);
    SetPtRecepteur(*m, "Local technique");
    EXPECT_EQ(window->FRecFer.Aval.Tab.TabData.PtTab.text(), "Local technique");
}

TEST_F(CircuitLocation, TheDistanceAlongAnUpstreamTrunkingStopsAtItsEnd)
{
    auto m = Load(20);
    // Cleared here so that the 2 expected further down can only come from SetDistOrigine.
    m->RecCir.DataResult.EtatCir = 0;
    EXPECT_FALSE(DistOrigineVisible(*m)) << "under a board";
    TRecKan kan{};
    kan.DebR.tRec = 27;
    kan.KanData.RepKan.setText("KAN1");
    kan.KanData.LongKan = 60;
    kan.KanData.TypDistrKan = 2;
    window->FRecFer.Amont = TTRec::from(kan);
    struct Case {
        uint8_t kind;
        bool visible;
    } const kinds[] = {{1, false}, {2, true}, {3, false}, {4, true}, {5, true}};
    for (const Case& k : kinds) {
        window->FRecFer.Amont.Kan.KanData.TypDistrKan = k.kind;
        EXPECT_EQ(DistOrigineVisible(*m), k.visible) << int(k.kind);
    }
    // The loop leaves the trunking at kind 5, for which the distance shows, so the busbar mark
    // alone is what hides it.
    m->RecCir.DataSais.JdbAmont.setText("JDB1");
    EXPECT_FALSE(DistOrigineVisible(*m)) << "under a busbar";
    m->RecCir.DataSais.JdbAmont.setText("");
    QString warning;
    SetDistOrigine(*m, 45, &warning);
    EXPECT_EQ(m->RecCir.DataSais.DistOrigine, 45);
    EXPECT_TRUE(warning.isEmpty());
    EXPECT_EQ(m->RecCir.DataResult.EtatCir, 2);
    SetDistOrigine(*m, 75, &warning);
    // 75 exceeds the trunking's 60, so the value is cut to 60 and the warning set; 45 went through
    // untouched.
    EXPECT_EQ(m->RecCir.DataSais.DistOrigine, 60) << "the trunking's length";
    EXPECT_EQ(warning, "Distance par rapport à l'origine > longueur de la canalisation préfabriquée (K5)");
    // Data known wrong: the distance is taken as typed.
    window->FRecCan.IErrDon = 9;
    warning.clear();
    SetDistOrigine(*m, 75, &warning);
    // The same 75 over the same 60 is neither cut nor warned about while IErrDon is not zero.
    EXPECT_EQ(m->RecCir.DataSais.DistOrigine, 75);
    EXPECT_TRUE(warning.isEmpty());
    window->FRecCan.IErrDon = 0;
}

} // namespace
} // namespace fer::circuittest

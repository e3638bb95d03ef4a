// Associated circuits follow their base circuit's board and busbar.
#include "editing_fixture.h"

#include "editing/assoc_positions.h"

namespace fer::edittest {
namespace {

using AssocCircuits = EditFixture;

TEST_F(AssocCircuits, TheyMoveOntoTheBusbarOfTheirBaseCircuit)
{
    Sample();
    // A1 goes with C2 on TGBT, A2 with C5 but placed in TD1 (the board C5 feeds), A3 with C3.
    for (const auto& [rep, tab, base] : {std::tuple{"A1", "TGBT", "C2"}, {"A2", "TD1", "C5"}, {"A3", "TGBT", "C3"}}) {
        TRecCir a = Cir(rep, tab, 11);
        a.DebR.tRec = 11;
        a.CtrlX2.RepAval.setText(base);
        Store().AddRecord(window->CircuitsAsso(), &a);
    }
    // C2 and C5 go onto busbar JDB1 (their index items first, as a commit does).
    for (const char* rep : {"C2", "C5"}) {
        const int no = window->Circuits().NoItem(rep);
        TRecCir c{};
        window->LitCir(no, c);
        c.DataSais.JdbAmont.setText("JDB1");
        window->Circuits().GetIdx(no)->Cir.JdbAmont.setText("JDB1");
        window->EcritCir(no, c, false, nullptr);
    }
    const auto busbarOf = [&](const QString& rep) {
        TListCircuits& asso = window->CircuitsAsso();
        for (int i = 1; i <= asso.Count(); ++i)
            if (asso.GetIdx(i)->Repere.text() == rep) {
                TRecCir rec{};
                window->LitCirAss(i, rec);
                return rec.DataSais.JdbAmont.text() + "/" + asso.GetIdx(i)->Cir.JdbAmont.text();
            }
        return QStringLiteral("missing");
    };
    EXPECT_EQ(busbarOf("A1"), "JDB1/JDB1");
    EXPECT_EQ(busbarOf("A2"), "/") << "an associated circuit placed in the fed board stays there";
    EXPECT_EQ(busbarOf("A3"), "/");
    // Called directly it changes nothing more.
    UpdateChildAss(*window, window->Circuits().NoItem("C2"));
    UpdateChildAss(*window, 0);
    EXPECT_EQ(busbarOf("A1"), "JDB1/JDB1");
}

} // namespace
} // namespace fer::edittest

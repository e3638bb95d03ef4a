// The busbar a circuit hangs from, chosen on its sheet: the busbars offered
// and the cascade a busbar circuit may not deepen.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/upstream_busbar.h"
#include "services/folders.h"

namespace fer::circuittest {
namespace {

class UpstreamBusbar : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        // The standard's tables the yellow-tariff rule reads, read where they are staged.
        saved = Folders().RepCFG();
        Folders().SetRepCFG(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/"));
        Add(Board("TGBT", ""));
        // JB1 on the board, JB2 on JB1; C1 on the board itself.
        Add(Busbar("B1", "TGBT", "JB1"));
        Add(Busbar("B2", "TGBT", "JB2", "JB1"));
        Add(Circuit("C1", "TGBT", 2));
        window->SetCurTabIdx({1, kRecTab});
    }
    void TearDown() override
    {
        Folders().SetRepCFG(saved);
        CircuitFixture::TearDown();
    }
    QString saved;
    std::unique_ptr<TCirFormModel> Sheet(const TRecCir& c, int no)
    {
        auto m = std::make_unique<TCirFormModel>(*window);
        m->FirstInit(c, no, false);
        m->FModified = false;
        return m;
    }
};

TEST_F(UpstreamBusbar, ABusbarIsNeverOfferedItselfNorBelowItself)
{
    auto c1 = Sheet(Circuit("C1", "TGBT", 2), 3);
    EXPECT_EQ(ListeJdbAmont(*c1), (QStringList{"JB1", "JB2"}));
    // B1 carries JB1, under which JB2 hangs: neither is offered to it.
    auto b1 = Sheet(Busbar("B1", "TGBT", "JB1"), 1);
    EXPECT_TRUE(ListeJdbAmont(*b1).isEmpty());
    // B2 may move from JB1 (its own upstream busbar stays offered).
    auto b2 = Sheet(Busbar("B2", "TGBT", "JB2", "JB1"), 2);
    EXPECT_EQ(ListeJdbAmont(*b2), QStringList{"JB1"});
}

TEST_F(UpstreamBusbar, ABusbarChosenMarksTheCircuitToRecalculate)
{
    TRecCir c = Circuit("C1", "TGBT", 2);
    c.DataResult.EtatCir = 0;
    auto m = Sheet(c, 3);
    EXPECT_FALSE(SetJdbAmont(*m, QStringLiteral("")));
    EXPECT_FALSE(m->FModified) << "the same busbar";
    QString message;
    ASSERT_TRUE(SetJdbAmont(*m, QStringLiteral("JB2"), &message));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(m->RecCir.DataSais.JdbAmont.text(), "JB2");
    EXPECT_EQ(m->RecCir.DataResult.EtatCir, 2);
    EXPECT_TRUE(m->FModified);
    // Locked: kept.
    TRecCir locked = c;
    locked.DataSais.Verrou = true;
    auto l = Sheet(locked, 3);
    EXPECT_FALSE(SetJdbAmont(*l, QStringLiteral("JB1")));
    EXPECT_TRUE(l->RecCir.DataSais.JdbAmont.text().isEmpty());
}

TEST_F(UpstreamBusbar, ABusbarUnderTooDeepACascadeIsRefusedWithItsMessage)
{
    // JB3 to JB6 below JB2: JB6 stands under five busbars.
    Add(Busbar("B3", "TGBT", "JB3", "JB2"));
    Add(Busbar("B4", "TGBT", "JB4", "JB3"));
    Add(Busbar("B5", "TGBT", "JB5", "JB4"));
    Add(Busbar("B6", "TGBT", "JB6", "JB5"));
    const TRecCir b = Busbar("B7", "TGBT", "JB7");
    const int no = Add(b);
    window->SetCurTabIdx({1, kRecTab});
    auto m = Sheet(b, no);
    ASSERT_GT(circuits().NbNiveauJdb(QStringLiteral("JB6")), 5);
    QString message;
    EXPECT_FALSE(SetJdbAmont(*m, QStringLiteral("JB6"), &message));
    EXPECT_EQ(message, "Trop de jeux de barres en cascade.\rIl est impossible de connecter le jeu de barre sur JB6.");
    EXPECT_TRUE(m->RecCir.DataSais.JdbAmont.text().isEmpty());
    // A plain circuit may hang there.
    auto c = Sheet(Circuit("C1", "TGBT", 2), 3);
    EXPECT_TRUE(SetJdbAmont(*c, QStringLiteral("JB6"), &message));
}

} // namespace
} // namespace fer::circuittest

// The user's sort of the circuits: its comparison, its scopes and its step.
#include "editing_fixture.h"

#include "editing/circuit_sort.h"
#include "editing/diagram_order.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>

namespace fer::edittest {
namespace {

using Sort = EditFixture;

TEST(SortValues, NumbersByValueTextsCaseBlindWithDigitRunsAsNumbers)
{
    struct Case {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {{"C2", "C10", -1}, {"c1", "C1", 0},       {"10", "9", 1},   {"TD-009", "TD-010", -1},
                 {"2.5", "10", -1}, {"Moteur", "moteur", 0}, {"A", "B", -1}, {"C1", "C1A", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(CompareSortValues(c.a, c.b), c.expected) << c.a << " ? " << c.b;
        EXPECT_EQ(CompareSortValues(c.b, c.a), -c.expected) << c.b << " ? " << c.a;
    }
}

TEST_F(Sort, ADistributionSortedByMarkDescendingGoesAfterTheOtherCircuits)
{
    Sample();
    Add(Cir("C10", "TGBT"));
    TDataTri data;
    data.Distribution = "TGBT";
    data.OrdreSchema = false;
    data.Tri.Key1Order = 2;
    EXPECT_EQ(TriCirs(*window, data), window->Circuits().Count());
    QStringList all;
    for (int i = 1; i <= window->Circuits().Count(); ++i)
        all << window->Circuits().GetIdx(i)->Repere.text();
    EXPECT_EQ(all, (QStringList{"C6", "C7", "C10", "C5", "C4", "C3", "C2", "C1"}));
    EXPECT_EQ(window->Circuits().NoItem("C3"), 6) << "the dictionary follows";
    EXPECT_EQ(CircuitsOf("TGBT"), (QStringList{"C10", "C5", "C4", "C3", "C2", "C1"}));
}

TEST_F(Sort, TheWholeProjectSortsOnSeveralKeysStably)
{
    Sample();
    TDataTri data;
    data.OrdreSchema = false;
    data.Tri.Key1Reference = scRecept;
    data.Tri.Key1Order = 2; // the board feeder first
    data.Tri.Key2Reference = scRepere;
    data.Tri.Key2Order = 1;
    TriCirs(*window, data);
    QStringList all;
    for (int i = 1; i <= window->Circuits().Count(); ++i)
        all << window->Circuits().GetIdx(i)->Repere.text();
    EXPECT_EQ(all, (QStringList{"C5", "C1", "C2", "C3", "C4", "C6", "C7"}));
}

TEST_F(Sort, TheWholeProjectSortsByTheProtectionsMarkToo)
{
    Sample();
    // Each circuit's protection gets a mark that reverses the order of the circuits.
    const int n = window->Circuits().Count();
    for (int i = 1; i <= n; ++i) {
        TRecCir rec{};
        ASSERT_TRUE(window->LitCir(i, rec));
        rec.ReperesApp.RepereProt.setText(QStringLiteral("Q%1").arg(n + 1 - i));
        window->EcritCir(i, rec, false, nullptr);
    }
    QStringList before;
    for (int i = 1; i <= n; ++i)
        before.prepend(window->Circuits().GetIdx(i)->Repere.text());
    TDataTri data;
    data.OrdreSchema = false;
    data.Tri.Key1Reference = scRepereProt;
    data.Tri.Key1Order = 1;
    TriCirs(*window, data);
    QStringList all;
    for (int i = 1; i <= n; ++i)
        all << window->Circuits().GetIdx(i)->Repere.text();
    EXPECT_EQ(all, before) << "Q1 first: the last circuit before";
}

TEST_F(Sort, ACancelledSortChangesNothing)
{
    Sample();
    ChooseSortOptions = [](TDataTri&, bool) { return false; };
    const undotest::Snapshot before = Take();
    EXPECT_EQ(TriCirsCommand(*window, "TGBT", true), 0);
    ChooseSortOptions = nullptr;
    EXPECT_EQ(Take(), before);
}

// TGBT feeds TD1 (C5) and TD3 (C8); TD1 feeds TD2 (C9): tabs and lists out of tree order.
TEST_F(Sort, DistributionsFollowTheirTabsAndTheKeysThenTheTreeWhenAsked)
{
    Sample();
    Add(Tab("TD3", "C8"));
    Add(Tab("TD2", "C9"));
    TRecCir c8 = Cir("C8", "TGBT", 6, TContenu::tc3PNT);
    c8.CtrlX2.RepAval.setText("TD3");
    Add(c8);
    TRecCir c9 = Cir("C9", "TD1", 6, TContenu::tc3PNT);
    c9.CtrlX2.RepAval.setText("TD2");
    Add(c9);
    SetTabName(*window, "TD1");
    window->TabSet1 = QStringList{"TD3", "TGBT", "NONE", "TD1"}; // TD2 has no tab
    TDataTri data;
    data.OrdreSchema = false;
    data.Tri.Key1Order = 2;
    EXPECT_EQ(TriDistrib(*window, data), 4);
    EXPECT_EQ(Boards(), (QStringList{"TGBT", "TD3", "TD2", "TD1"}));
    EXPECT_EQ(window->TabSet1, (QStringList{"TGBT", "TD3", "TD2", "TD1"}));
    EXPECT_EQ(window->FCurDistrib.FName, "TD1") << "the current distribution stays current";
    // Kept in the tree: the main board, its children in the sorted order, then
    // the children of the last one.
    data.OrdreSchema = true;
    EXPECT_EQ(TriDistrib(*window, data), 4);
    EXPECT_EQ(Boards(), (QStringList{"TGBT", "TD3", "TD1", "TD2"}));
    // No key: the walk of the tree, children in circuit order.
    data.Tri.Key1Order = 0;
    EXPECT_EQ(TriDistrib(*window, data), 4);
    EXPECT_EQ(Boards(), (QStringList{"TGBT", "TD1", "TD2", "TD3"}));
    EXPECT_EQ(window->TabSet1, Boards());
    EXPECT_EQ(window->Tableaux().NoItem("TD2"), 3) << "the dictionary follows";
}

// TGBT is fed by both supplies (the backup source GE too); TDS only in
// backup, by C8 of TGBT. The backup pass meets the common main board again and
// places only what the normal pass did not.
TEST_F(Sort, WithAMainBoardFedByBothSuppliesTheBackupPassPlacesWhatIsLeft)
{
    window->FSecours->FData.Repere.setText("GE");
    window->FSecours->FData.Schema = 1;
    Sample();
    TRecTab tgbt{};
    ASSERT_TRUE(window->LitTab(window->Tableaux().NoItem("TGBT"), tgbt));
    tgbt.TabData.CircAmontS.setText("GE");
    tgbt.HorsData.ModeTab = 2;
    Store().WriteRecord(window->Tableaux(), window->Tableaux().NoItem("TGBT"), &tgbt);
    TRecTab tds = Tab("TDS", "");
    tds.TabData.CircAmontS.setText("C8");
    tds.HorsData.ModeTab = 3;
    Add(tds);
    TRecCir c8 = Cir("C8", "TGBT", 6, TContenu::tc3PNT);
    c8.CtrlX2.RepAval.setText("TDS");
    c8.DataSais.ModeCir = 3;
    Add(c8);
    ASSERT_TRUE(window->SecoursExiste());
    ASSERT_EQ(window->RepereTGBTS(), "TGBT");
    EXPECT_EQ(TriDistribSuivantSchema(*window, false, true), 3);
    EXPECT_EQ(Boards(), (QStringList{"TGBT", "TD1", "TDS"}));
    // The backup supply first.
    EXPECT_EQ(TriDistribSuivantSchema(*window, false, false), 3);
    EXPECT_EQ(Boards(), (QStringList{"TDS", "TGBT", "TD1"}));
}

TEST_F(Sort, TheDistributionKeysAreOfferedByTheirLabels)
{
    TDataTri data;
    TOptTriForm form(nullptr, data, true, false);
    QStringList labels;
    for (int i = 0; i < form.ComboBox[0]->count(); ++i)
        labels << form.ComboBox[0]->itemText(i);
    EXPECT_EQ(labels, (QStringList{"Repère", "Etat", "Récepteur", "Mode Alim."}));
    form.ComboBox[0]->setCurrentIndex(3);
    form.RadioGroup[0]->button(2)->setChecked(true);
    form.accept();
    EXPECT_EQ(data.Tri.Key1Reference, stModeSecTab);
    EXPECT_EQ(data.Tri.Key1Order, 2);
    EXPECT_EQ(form.RDEtendu, nullptr) << "no scope for the distributions";
}

} // namespace
} // namespace fer::edittest

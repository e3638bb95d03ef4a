/*
 * Checks the queries that follow links between items: busbars on busbars, display order, feeders
 * and the distributions they lead to. Items refer to their board and busbars by name, and the
 * results are mostly list numbers, counted from 1 in the order of the Add calls, with boards
 * numbered apart from circuits. Loops are covered as well: a busbar loop is shown and cut, raised
 * as EJdbBouclage or reported as C102 depending on the query, and a loop of distributions raises
 * ETabBouclage. The busbar tree is that of the current distribution, so tests that read it call
 * SetCurTabIdx first.
 */
#include "circuit_fixture.h"

#include "services/program_limits.h"

namespace fer::circuittest {
namespace {

// Pads a name with blanks to the 25 characters it takes in a tree entry or an expanded path. A
// tree entry is two such slots, the busbar and then its upstream busbar, so J2 on J1 gives a text
// of 50 characters.
QString P(const QString& s) { return s.leftJustified(25, QLatin1Char(' ')); }

// A board TGBT: C1 on the board, busbar B1 (J1) on the board, C2 and busbar
// B2 (J2) on J1, C3 on J2, C4 on the board.
class BusbarTree : public CircuitFixture {
protected:
    // In the circuit list C1 is 1, B1 is 2, C2 is 3, B2 is 4, C3 is 5 and C4 is 6; the numbers
    // expected by the tests below come from this order. The board goes into its own list and takes
    // no number here.
    void SetUp() override
    {
        CircuitFixture::SetUp();
        Add(Board("TGBT", ""));
        Add(Circuit("C1", "TGBT"));
        Add(Busbar("B1", "TGBT", "J1"));
        Add(Circuit("C2", "TGBT", 2, "J1"));
        Add(Busbar("B2", "TGBT", "J2", "J1"));
        Add(Circuit("C3", "TGBT", 2, "J2"));
        Add(Circuit("C4", "TGBT"));
        // Makes the first board, TGBT, the current distribution, whose busbars form the tree.
        window->SetCurTabIdx({1, kRecTab});
    }
};

TEST_F(BusbarTree, TreeHoldsEachBusbarOfTheCurrentDistributionUnderItsUpstreamBusbar)
{
    ASSERT_NE(circuits().JdbTree(), nullptr);
    // J1 sits directly on the board, so its upstream slot is 25 blanks.
    EXPECT_EQ(*circuits().JdbTree(), (QStringList{P("J1") + P(""), P("J2") + P("J1")}));
    circuits().InsertAJdb("j1", "j2");
    EXPECT_EQ(circuits().JdbTree()->size(), 2) << "a pair already there, in another letter case, is not added";
}

// A busbar circuit as the board's last item is in the tree too, and its name
// is taken.
TEST_F(CircuitFixture, TheBoardsLastItemABusbarIsInTheTree)
{
    Add(Board("TGBT", ""));
    Add(Circuit("C1", "TGBT", 1));
    Add(Busbar("J1", "TGBT", "JDB1"));
    window->SetCurTabIdx({1, kRecTab});
    ASSERT_NE(circuits().JdbTree(), nullptr);
    EXPECT_EQ(*circuits().JdbTree(), QStringList{P("JDB1") + P("")});
    EXPECT_EQ(circuits().ExistJdb("JDB1"), P("JDB1") + P("")) << "found, directly on the board";
    EXPECT_NE(circuits().GetUniqueNameJdb(), "JDB1");
}

// `levels` is one more than the number of busbars on the path: J2 sits on J1, which makes 3. An
// empty name stands for the board itself and gives 1, and an unknown name counts as a busbar
// directly on the board, which gives 2. `top` is the busbar nearest the board.
struct LevelCase {
    const char* name;
    int levels;
    const char* top;
};

class Levels : public BusbarTree, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(Levels, DepthAndTopOfAnExpandedPath)
{
    EXPECT_EQ(circuits().NbNiveauJdb(GetParam().name), GetParam().levels);
    EXPECT_EQ(circuits().GetJdbNiveau(GetParam().name, 1), GetParam().top);
}

INSTANTIATE_TEST_SUITE_P(Table, Levels,
                         ::testing::Values(LevelCase{"", 1, ""}, LevelCase{"J1", 2, "J1"}, LevelCase{"J2", 3, "J1"},
                                           LevelCase{" j2 ", 3, "J1"}, LevelCase{"NOPE", 2, "NOPE"}),
                         [](const auto& info) {
                             // Other instances are named by their index, because a busbar name
                             // such as " j2 " holds blanks, which gtest does not accept in a test
                             // name.
                             const std::string n = info.param.name;
                             return n.empty() ? std::string("Empty") : std::to_string(info.index);
                         });

TEST_F(BusbarTree, ExpandAndLookUp)
{
    // A single character 0xFF means not found; a busbar that exists gives its whole tree entry
    // instead. An empty name is not found either.
    EXPECT_EQ(circuits().ExistJdb("NOPE"), QString(QChar(0xFF)));
    EXPECT_EQ(circuits().ExistJdb(""), QString(QChar(0xFF)));
    EXPECT_EQ(circuits().ExpandJdb("NOPE"), P("NOPE"));
    // The path runs from the board downwards, the reverse of the tree entry, which begins with the
    // busbar itself.
    EXPECT_EQ(circuits().ExpandJdb("J2"), P("J1") + P("J2"));
    EXPECT_EQ(circuits().GetJdbNiveau("J2", 2), "J2");
    // The path to J2 has two slots, so level 3 is past its end and gives an empty name, as level 0
    // does.
    EXPECT_EQ(circuits().GetJdbNiveau("J2", 3), "");
    EXPECT_EQ(circuits().GetJdbNiveau("J2", 0), "");
    EXPECT_EQ(asso().NbNiveauJdb("J2"), 0) << "no tree in the associated list";
}

TEST_F(BusbarTree, BusbarAndItemQueries)
{
    EXPECT_EQ(circuits().SearchJdb("tgbt", "j2"), 4);
    // SearchJdb answers -1 when nothing matches, while Jdb2Cir below answers 0, so the two results
    // cannot be tested in the same way.
    EXPECT_EQ(circuits().SearchJdb("TGBT", ""), -1);
    EXPECT_EQ(circuits().SearchJdb("TD1", "J2"), -1);
    EXPECT_EQ(circuits().JdeBAval("J1", "TGBT"), 2);
    EXPECT_EQ(circuits().JdeBAval("", "TGBT"), 0);
    EXPECT_EQ(circuits().JdbAlimCir(*circuits().GetIdx(2)), 3) << "first item on J1";
    EXPECT_EQ(circuits().JdbAlimCir(*circuits().GetIdx(1)), 0);
    EXPECT_EQ(circuits().CirAlimJdb(*circuits().GetIdx(2)), 4) << "the busbar on J1 that holds items";
    // B2 holds only C3, which is not a busbar, so there is no number to give.
    EXPECT_EQ(circuits().CirAlimJdb(*circuits().GetIdx(4)), 0);
    EXPECT_TRUE(circuits().CirAlimDistrib(*circuits().GetIdx(2)));
    EXPECT_FALSE(circuits().CirAlimDistrib(*circuits().GetIdx(1)));
    // C3 sits on J2, the busbar of B2, which is number 4. C1 sits directly on the board and C9
    // does not exist; both give 0.
    EXPECT_EQ(circuits().CherCirAlimJdbAmont("C3"), 4);
    EXPECT_EQ(circuits().CherCirAlimJdbAmont("C1"), 0);
    EXPECT_EQ(circuits().CherCirAlimJdbAmont("C9"), 0);
    EXPECT_EQ(circuits().Jdb2Cir(window->CirDistrib(), "J2"), 4);
    EXPECT_EQ(circuits().Jdb2Cir(window->CirDistrib(), "J9"), 0);
    EXPECT_EQ(circuits().TabAlimCir("TGBT"), 1);
    EXPECT_EQ(circuits().TabAlimCir(""), 0);
    int n = 0;
    // The separators differ between these lists: here a tab follows each circuit mark, in
    // LstJdbAval it comes before each busbar name, and in LstCirJdbAmont a CR LF comes before each
    // mark, beginning with the circuit of the busbar asked for and climbing towards the board.
    EXPECT_EQ(circuits().LstJdbOfDist("TGBT", n), "B1\tB2\t");
    EXPECT_EQ(n, 2);
    EXPECT_EQ(circuits().LstJdbAval("TGBT", "J1"), "\tJ2");
    EXPECT_EQ(circuits().LstJdbAval("TGBT", ""), "");
    EXPECT_EQ(circuits().LstCirJdbAmont("TGBT", "J2"), "\r\nB2\r\nB1");
}

TEST_F(BusbarTree, BusbarsOfferedToABusbarExcludeItselfAndItsDescendants)
{
    Add(Busbar("B3", "TGBT", "J3"));
    QString list;
    // B1 may not go below itself nor below J2 (its descendant): only J3.
    EXPECT_TRUE(circuits().ExistJdbAmont(Read(circuits(), 2), list));
    EXPECT_EQ(list, "\tJ3");
    // B2 (on J1) is offered J1 (its current busbar) and J3, not itself.
    EXPECT_TRUE(circuits().ExistJdbAmont(Read(circuits(), 4), list));
    EXPECT_EQ(list, "\tJ1\tJ3");
    // A plain circuit is offered every busbar.
    EXPECT_TRUE(circuits().ExistJdbAmont(Read(circuits(), 1), list));
    EXPECT_EQ(list, "\tJ1\tJ2\tJ3");
}

TEST_F(BusbarTree, DisplayOrderPutsBoardItemsFirstThenEachBusbarsItemsAfterIt)
{
    std::vector<int32_t> a;
    // The result counts the items placed, but the array has one entry more: entry 0 holds a 0 and
    // the items start at index 1.
    EXPECT_EQ(circuits().TriCircuit("TGBT", a), 7 - 1);
    EXPECT_EQ(a, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
    // An item added later on J1 joins the items of J1.
    Add(Circuit("C5", "TGBT", 2, "J1"));
    EXPECT_EQ(circuits().TriCircuit("TGBT", a), 7);
    // C5 is number 7. The order reads C1, B1, then what hangs on J1, namely C2, B2 with C3 beneath
    // it, and C5; C4, number 6, comes only after the whole branch.
    EXPECT_EQ(a, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 7, 6})) << "depth first: C3 under B2, then C5";
    EXPECT_FALSE(circuits().FbBoucleJdb);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(CircuitFixture, DisplayOrderOfABoardWhoseItemsSitOnItIsTheListOrder)
{
    Add(Circuit("C1", "TGBT"));
    Add(Circuit("X1", "TD1"));
    Add(Circuit("C2", "TGBT"));
    std::vector<int32_t> a;
    EXPECT_EQ(circuits().TriCircuit("TGBT", a), 2);
    // The entries are numbers in the whole list: X1 is number 2 but sits on TD1, so C2 keeps its
    // number 3.
    EXPECT_EQ(a, (std::vector<int32_t>{0, 1, 3}));
    TMDIChild empty;
    EXPECT_EQ(empty.Circuits().TriCircuit("TGBT", a), 0);
}

TEST_F(CircuitFixture, DisplayOrderOfABoardLeavesOutTheItemsOfAnotherBoardOnABusbarOfTheSameName)
{
    Add(Circuit("C1", "TGBT"));
    Add(Busbar("B1", "TD1", "J1"));
    Add(Circuit("X1", "TD1", 2, "J1"));
    Add(Busbar("B2", "tgbt", "J1"));
    Add(Circuit("C2", "TGBT", 2, "J1"));
    struct Case {
        const char* board;
        std::vector<int32_t> order;
    };
    // C1 is 1, B1 is 2, X1 is 3, B2 is 4 and C2 is 5. Both boards have a busbar J1, so items must
    // be matched by board as well as by busbar name. B2 writes its board in small letters and must
    // still be found for TGBT. A board without items leaves only entry 0.
    for (const Case& c : {Case{"TGBT", {0, 1, 4, 5}}, Case{"td1", {0, 2, 3}}, Case{"TD2", {0}}}) {
        SCOPED_TRACE(c.board);
        std::vector<int32_t> a;
        EXPECT_EQ(circuits().TriCircuit(c.board, a), int(c.order.size()) - 1);
        EXPECT_EQ(a, c.order);
        EXPECT_FALSE(circuits().FbBoucleJdb);
    }
    EXPECT_TRUE(shown.isEmpty());
}

// Two busbars that sit on each other.
class BusbarLoop : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        Add(Board("TGBT", ""));
        Add(Circuit("C1", "TGBT"));
        Add(Busbar("B1", "TGBT", "J1", "J2"));
        Add(Busbar("B2", "TGBT", "J2", "J1"));
        Add(Circuit("C2", "TGBT", 2, "J1"));
        window->SetCurTabIdx({1, kRecTab});
        // Drops the messages shown while the list was being built, so that the tests count only
        // their own.
        shown.clear();
    }
};

TEST_F(BusbarLoop, ExpandingShowsTheLoopOnceAndCutsThePath)
{
    // The climb from J1 reaches J2 and then meets J1 again, where it stops: the path keeps each
    // name once.
    EXPECT_EQ(circuits().ExpandJdb("J1"), P("J2") + P("J1"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Bouclage de jeux de barres :")) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains("J1;J2;J1;")) << shown[0].toStdString();
}

TEST_F(BusbarLoop, ListingRaisesAndOrderingReportsC102)
{
    // Starts from an empty list of names, whatever SetUp left in it.
    circuits().BouclageDeJdb()->clear();
    EXPECT_THROW(circuits().LstJdbAval("TGBT", "J1"), EJdbBouclage);
    QString list;
    EXPECT_THROW(circuits().ExistJdbAmont(Read(circuits(), 2), list), EJdbBouclage);
    // The exception leaves the list as far as it got, a lone tab, so a caller that catches it does
    // not hold a complete list.
    EXPECT_EQ(list, "\t");
    std::vector<int32_t> a;
    shown.clear();
    // Ordering does not raise where listing does. B1, B2 and C2 hang on J1 or J2, which cannot be
    // reached from the board, so only C1 is placed. A caller has to look at FbBoucleJdb to know
    // that the order is incomplete.
    EXPECT_EQ(circuits().TriCircuit("TGBT", a), 1);
    EXPECT_EQ(a, (std::vector<int32_t>{0, 1})) << "the items placed before the loop";
    EXPECT_TRUE(circuits().FbBoucleJdb);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "Problème sur l'affaire ! (C102)\r\nDistribution : TGBT");
}

TEST_F(CircuitFixture, UpstreamOfABusbar)
{
    Add(Busbar("B1", "TGBT", "J1"));
    Add(Busbar("B2", "TGBT", "J2", "J1"));
    Add(Busbar("B3", "TGBT", "J3", "GONE"));
    EXPECT_TRUE(circuits().ExisteAmont("TGBT", "J1")) << "directly on the board";
    EXPECT_TRUE(circuits().ExisteAmont("tgbt", "J2"));
    EXPECT_FALSE(circuits().ExisteAmont("TGBT", "J3")) << "its upstream busbar was deleted";
    // After the three checks only the missing upstream name is left in the list; J1, passed on the
    // way up from J2, is not there.
    EXPECT_EQ(*circuits().BouclageDeJdb(), QStringList{"GONE"});
    EXPECT_FALSE(circuits().ExisteAmont("TGBT", "J9"));
    EXPECT_FALSE(asso().ExisteAmont("TGBT", "J1"));
}

TEST_F(CircuitFixture, FeederOfADistributionByMode)
{
    TRecCir backup = Feeder("C1", "TGBT", "TD1");
    backup.DataSais.ModeCir = 3;
    Add(backup);
    TRecCir unknown = Feeder("C2", "TGBT", "TD1");
    unknown.DataSais.ModeCir = 0;
    Add(unknown);
    // C1 is number 1 and C2 number 2, both feeding TD1.
    EXPECT_EQ(circuits().CircuitFromTab("TD1", 1), 2) << "mode 1 skips a backup feeder, takes one of mode 0";
    EXPECT_EQ(circuits().CircuitFromTab("TD1", 3), 1);
    // Mode 2 accepts the backup feeder too, so the first one in the list is returned.
    EXPECT_EQ(circuits().CircuitFromTab("TD1", 2), 1);
    // No feeder gives -1, not 0.
    EXPECT_EQ(circuits().CircuitFromTab("TD9", 2), -1);
}

TEST_F(CircuitFixture, FedByABoardAnswersAsTheDocumentDoesForEveryBoardName)
{
    const QString full = QString(25, QChar(u'B'));
    Add(Board("TGBT", ""));
    TRecTab tr = Board(QString::fromUtf8("TRÉ"), "T1");
    tr.DebR.tRec = kRecTransfo;
    Add(tr);
    Add(Board(full, "F1"));
    Add(Feeder("T1", "TGBT", QString::fromUtf8("TRÉ"), 9));
    Add(Feeder("F1", "TGBT", full));
    Add(Feeder("K1", "TGBT", "KA1", 7));
    AddKan("KA1", "K1");
    const QString boardsNamed[] = {"tgbt", QString::fromUtf8("tré"), QString::fromUtf8("TRE"), full.toLower(),
                                   full.left(24), "KA1", "NONE", ""};
    int n = 0;
    for (const QString& tab : boardsNamed) {
        const QString rep = QStringLiteral("C%1").arg(++n);
        Add(Circuit(rep, tab));
        TRecCir stored = Read(circuits(), circuits().IndexOf(rep));
        ASSERT_EQ(stored.DataSais.TabAmont.text(), tab.left(int(decltype(stored.DataSais.TabAmont)::maxLength)));
        const bool isTab = window->DistribIsTab(tab);
        // Starts as the opposite of the expected answer, so the check passes only if AlimParTab
        // really writes the flag.
        bool transfo = !window->DistribIsTransfo(tab);
        EXPECT_EQ(circuits().AlimParTab(rep), isTab) << qPrintable(tab);
        EXPECT_EQ(circuits().AlimParTab(rep, transfo), isTab) << qPrintable(tab);
        EXPECT_EQ(transfo, window->DistribIsTransfo(tab)) << qPrintable(tab);
    }
    bool transfo = false;
    // Marks follow the order of boardsNamed: C2 is on tré, C4 on the name of 25 letters in lower
    // case, C5 on the same name cut to 24, and C8 on the empty name.
    EXPECT_TRUE(circuits().AlimParTab("C2", transfo)) << "the transformer under another letter case";
    EXPECT_TRUE(transfo);
    EXPECT_TRUE(circuits().AlimParTab("C4")) << "a board name that fills the field";
    EXPECT_FALSE(circuits().AlimParTab("C5")) << "one letter short of it";
    EXPECT_TRUE(circuits().AlimParTab("C8", transfo)) << "no board name at all";
    // The flag was still true from the check on C2, so the call on C8 had to write false.
    EXPECT_FALSE(transfo);
}

TEST_F(CircuitFixture, FedByABoardOrATransformer)
{
    Add(Feeder("T1", "TGBT", "TR1", 9));
    Add(Board("TGBT", ""));
    TRecTab tr = Board("TR1", "T1");
    tr.DebR.tRec = kRecTransfo; // as the board writer marks a board fed by a transformer circuit
    Add(tr);
    Add(Feeder("K1", "TGBT", "KA1", 7));
    AddKan("KA1", "K1");
    Add(Circuit("C1", "TR1"));
    Add(Circuit("C2", "KA1"));
    bool transfo = false;
    EXPECT_TRUE(circuits().AlimParTab("C1", transfo));
    EXPECT_TRUE(transfo);
    EXPECT_FALSE(circuits().AlimParTab("C2", transfo));
    EXPECT_FALSE(transfo);
    EXPECT_TRUE(circuits().AlimParTab("T1"));
    EXPECT_TRUE(circuits().AlimParTab("C1")) << "asked without the transformer question";
    EXPECT_FALSE(circuits().AlimParTab("C2")) << "asked without the transformer question";
    window->SetCurTabIdx({1, kRecKan});
    EXPECT_FALSE(circuits().AlimParTab("UNKNOWN")) << "an unknown mark: the current distribution decides";
    // Finds the board whose record names this circuit as its feeder: TR1, the second board. K1
    // feeds KA1, which is held in KanaPrefs, so the board list answers 0 for it.
    EXPECT_EQ(window->Tableaux().Aval("t1"), 2);
    EXPECT_EQ(window->Tableaux().Aval("K1"), 0);
    EXPECT_EQ(window->KanaPrefs().Aval("K1"), 1);
    // The feeders T1 and K1 are numbers 1 and 2, so number 3 is C1, which feeds nothing.
    EXPECT_EQ(circuits().CirAlimTab(*circuits().GetIdx(3)), 0) << "not a distribution circuit";
    EXPECT_EQ(circuits().CirAlimTab(*circuits().GetIdx(1)), 3) << "C1 is the first item of TR1";
    EXPECT_EQ(circuits().CirAlimTab(*circuits().GetIdx(2)), 4) << "C2 is the first item of KA1";
}

TEST_F(CircuitFixture, DescendanceFollowsTheFeedersOfTheMode)
{
    Add(Feeder("F1", "TGBT", "TD1"));
    TRecCir backup = Feeder("F2", "TGBT", "TD2");
    backup.DataSais.ModeCir = 3;
    Add(backup);
    Add(Feeder("F3", "TD1", "TD3"));
    // Each name is followed by a CR, and one more CR stands before each distribution fed from
    // there: F1 leads to TD1, and F3 from there to TD3. F2 has mode 3, so TD2 appears only in the
    // next check.
    EXPECT_EQ(circuits().Descendance("TGBT", 1), "TGBT\r\rTD1\r\rTD3\r");
    EXPECT_EQ(circuits().Descendance("TGBT", 3), "TGBT\r\rTD2\r");
    EXPECT_EQ(circuits().Descendance("", 1), "\r");
}

TEST_F(CircuitFixture, DescendanceOfADistributionLoopRaisesC104WithOrWithoutTheVisitedList)
{
    Add(Feeder("F1", "TD1", "TD2"));
    Add(Feeder("F2", "TD2", "TD1"));
    // The loop must be caught first without the list of visited distributions, then with it.
    FreeVisitedDistributions();
    try {
        circuits().Descendance("TD1", 1);
        ADD_FAILURE();
    } catch (const ETabBouclage& e) {
        EXPECT_EQ(e.message(), "[TD1] Bouclage de tableaux (C104)");
    }
    CreateVisitedDistributions();
    EXPECT_THROW(circuits().Descendance("TD1", 1), ETabBouclage);
    // The list holds each distribution once, in the order reached, and stays readable after the
    // exception.
    EXPECT_EQ(*VisitedDistributions(), (QStringList{"TD1", "TD2"}));
    // The list is reached through free functions and outlives the call, so it is released here
    // rather than left to later tests.
    FreeVisitedDistributions();
}

TEST_F(CircuitFixture, DistanceFromOriginOnATrunkingBusbar)
{
    Add(Board("TGBT", ""));
    Add(Busbar("B1", "KA1", "J1"));
    Add(Circuit("C1", "KA1", 2, "J1"));
    Add(Busbar("B2", "KA1", "J2", "J1"));
    Add(Circuit("C2", "KA1", 2, "J2"));
    Add(Circuit("C3", "TGBT", 2, "J1"));
    // The distance goes down from J1 to C1 and B2, then through J2 to C2. B1, number 1, carries J1
    // itself and keeps 0.
    circuits().UpdateCirAvalSJDB_CEP("KA1", "J1", 40);
    EXPECT_EQ(Read(circuits(), 2).DataSais.DistOrigine, 40);
    EXPECT_EQ(Read(circuits(), 3).DataSais.DistOrigine, 40);
    EXPECT_EQ(Read(circuits(), 4).DataSais.DistOrigine, 40);
    EXPECT_EQ(Read(circuits(), 1).DataSais.DistOrigine, 0);
    // TGBT was added as a board and KA1 was not, so the same call leaves C3 at 0 although its
    // busbar is also named J1.
    circuits().UpdateCirAvalSJDB_CEP("TGBT", "J1", 50);
    EXPECT_EQ(Read(circuits(), 5).DataSais.DistOrigine, 0) << "nothing on a board";
}

TEST_F(CircuitFixture, UtilityConnectionProtectionAndEmptyBoards)
{
    TRecCir a = Circuit("C1", "TGBT");
    a.DataSais.ProtBase = 1;
    Add(a);
    // The list grows between the checks, so a change in the answer comes from what was just added.
    EXPECT_FALSE(circuits().CirsOnTabIsC14100("TGBT", false, 0));
    TRecCir f = Feeder("F1", "TGBT", "TD1");
    f.DataSais.ProtBase = 2;
    f.DataSais.ModeCir = 3;
    Add(f);
    TRecTab td1 = Board("TD1", "F1");
    td1.TabData.ProtTabN = 17;
    Add(td1);
    EXPECT_FALSE(circuits().CirsOnTabIsC14100("TGBT", false, 0)) << "its fed board is protected";
    TRecCir b = Circuit("C2", "TGBT");
    b.DataSais.ProtBase = 7;
    b.DataSais.ModeCir = 3;
    Add(b);
    // C2 turns the answer to true. The last argument is the mode: 0 counts items whatever their
    // mode, while 1 leaves out C2, whose mode is 3.
    EXPECT_TRUE(circuits().CirsOnTabIsC14100("TGBT", false, 0));
    EXPECT_FALSE(circuits().CirsOnTabIsC14100("TGBT", false, 1)) << "backup items do not count in mode 1";
    EXPECT_FALSE(circuits().CirsOnTabIsC14100("EMPTY", false, 0));

    EXPECT_TRUE(circuits().TabIsVide("EMPTY", true, 0));
    EXPECT_FALSE(circuits().TabIsVide("TGBT", false, 0));
    // Here mode 2 does not take in the mode 3 items F1 and C2, unlike CircuitFromTab, which
    // accepts a mode 3 feeder when asked for mode 2.
    EXPECT_TRUE(circuits().TabIsVide("TGBT", false, 2)) << "no item of mode 2";
    EXPECT_TRUE(shown.isEmpty());
    // The second argument asks for the message: with true a board that still has items shows C107,
    // with false the answer comes silently.
    EXPECT_FALSE(circuits().TabIsVide("TGBT", true, 1));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "Effacer auparavant les circuits issus de la distribution aval (C107)");
}

} // namespace
} // namespace fer::circuittest

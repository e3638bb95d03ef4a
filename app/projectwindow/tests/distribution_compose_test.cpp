// The distribution tree composed from the feeding circuits: the supplies of
// the tree shown, a loop stopping the build with C104, the check-box tree
// that ends a branch at a distribution met again, the status of a
// distribution.
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/record_types.h"
#include "document/record_store.h"
#include "projectwindow/distribution_compose.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include "platform/testing/test_application.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "project_file_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fer;

namespace {

void AddBoard(TMDIChild& c, const QString& rep, const QString& feeder)
{
    TRecTab t{};
    t.DebR.tRec = kRecTab;
    t.TabData.RepTab.setText(rep);
    t.TabData.CircAmontN.setText(feeder);
    ASSERT_GT(TRecordStore(c).AddRecord(c.Tableaux(), &t), 0);
}

// A circuit on `board` feeding `aval` (receiver kind 6 unless told) for the supplies `mode`.
void AddFeeder(TMDIChild& c, const QString& rep, const QString& board, const QString& aval, uint8_t mode = 1,
               uint8_t recept = 6)
{
    TRecCir r{};
    r.DebR.tRec = recept;
    r.DataSais.RepCir.setText(rep);
    r.DataSais.TabAmont.setText(board);
    r.DataSais.TypRecepteur = recept;
    ASSERT_GT(TRecordStore(c).AddRecord(c.Circuits(), &r), 0);
    TIdx* idx = c.Circuits().GetIdx(c.Circuits().NoItem(rep));
    ASSERT_NE(idx, nullptr);
    idx->Cir.TabAmont.setText(board);
    idx->Cir.RepAval.setText(aval);
    idx->Cir.ModeCir = mode;
    idx->Recept = recept;
}

QStringList Shape(const std::vector<TDistribNode>& nodes)
{
    QStringList out;
    for (const auto& n : nodes)
        out << QString(n.depth, QLatin1Char('-')) + n.name;
    return out;
}

QStringList Shape(const std::vector<TElTreeNode>& nodes)
{
    QStringList out;
    for (const auto& n : nodes) {
        int depth = 0;
        for (int p = n.parent; p >= 0; p = nodes[size_t(p)].parent)
            ++depth;
        out << QString(depth, QLatin1Char('-')) + n.name + (n.checked ? "*" : "");
    }
    return out;
}

struct DistributionCompose : ::testing::Test {
    void SetUp() override
    {
        c.SetFileName(QString()); // a new project: supply "SOURCE" feeding "TGBT"
        c.SetDocState(tsOperational);
        AddBoard(c, "TD1", "C1");
        AddBoard(c, "TD2", "C2");
        AddBoard(c, "TD5", "C5");
        AddBoard(c, "ORPH", "C9");
        AddFeeder(c, "C1", "TGBT", "TD1");
        AddFeeder(c, "C2", "TD1", "TD2", 2);
        AddFeeder(c, "C5", "TGBT", "TD5", 3); // backup supply only
        AddFeeder(c, "C6", "TGBT", "", 1);    // a feeder without its board yet
    }
    void TearDown() override { platform::DialogTestHook::reset(); }
    // The application, the answered dialogs and the configuration folder
    // come before the project window.
    QApplication& application = platform::test_support::app();
    QTemporaryDir dir;
    QStringList shown;
    int answer = mrNo;
    bool configured = [this] {
        platform::AnswerDialogsFrom(shown, answer);
        fer::test::SetUpConfigFolder(dir.filePath("cfg"));
        return true;
    }();
    TMDIChild c;
};

} // namespace

TEST_F(DistributionCompose, TheNormalTreeFollowsTheFeedersOfItsSupplies)
{
    ASSERT_EQ(c.RepereTGBTN(), "TGBT");
    QString error;
    const std::vector<TDistribNode> nodes = ComposeDistributionTree(c, TTriNodes::tnSchema, TTriSens::tsAscending, error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    // The backup-only board and the one fed by nothing are not in the normal tree.
    EXPECT_EQ(Shape(nodes), (QStringList{"TGBT", "-TD1", "--TD2"}));
    EXPECT_EQ(nodes[1].type, 26);
}

// The tree built with the circuits gathered by board is the one a walk of the
// whole list gives: the same boards, places, kinds and states, whatever the
// letter case of the names, a name of other letters, or feeders listed out of
// their boards' order.
TEST_F(DistributionCompose, TheTreeIsTheOneAWalkOfTheWholeListGives)
{
    AddBoard(c, "TD3", "C3");
    AddBoard(c, QString::fromUtf8("TDÉ"), "C7");
    AddBoard(c, "TD4", "C4");
    AddBoard(c, "TD6", "C8");
    AddFeeder(c, "C7", "td1", QString::fromUtf8("TDÉ"));
    AddFeeder(c, "C3", "Td1", "TD3");
    AddFeeder(c, "C4", QString::fromUtf8("tdé"), "TD4");
    AddFeeder(c, "C8", "TD3", "TD6", 1, 9);
    c.Circuits().GetIdx(c.Circuits().NoItem("C4"))->Etat = 2;
    c.Circuits().GetIdx(c.Circuits().NoItem("C8"))->Etat = 16;
    c.Circuits().GetIdx(c.Circuits().NoItem("C2"))->Etat = 4;
    QString error;
    const std::vector<TDistribNode> nodes = ComposeDistributionTree(c, TTriNodes::tnSchema, TTriSens::tsAscending, error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    // The same walk without the circuits gathered.
    std::vector<TDistribNode> walked;
    QStringList visited;
    ComposeTree(c, c.RepereTGBTN(), SupplySetOf(true), -1, 6, visited, walked);
    EXPECT_EQ(Shape(nodes), Shape(walked));
    EXPECT_EQ(Shape(nodes), (QStringList{"TGBT", "-TD1", "--TD2", QString::fromUtf8("--TDÉ"), "---TD4", "--TD3", "---TD6"}));
    ASSERT_EQ(nodes.size(), walked.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i].parent, walked[i].parent) << i;
        EXPECT_EQ(nodes[i].type, walked[i].type) << i;
        EXPECT_EQ(nodes[i].statusOk, walked[i].statusOk) << i;
    }
    EXPECT_FALSE(nodes[3].statusOk) << "a circuit to calculate on it";
    EXPECT_FALSE(nodes[5].statusOk) << "a circuit in error on it";
    EXPECT_TRUE(nodes[1].statusOk) << "a circuit in another state on it";
}

TEST_F(DistributionCompose, ALoopStopsTheTreeWithC104AndKeepsWhatWasBuilt)
{
    for (const char* closing : {"TD1", "TD2"}) {
        TMDIChild loop;
        loop.SetFileName(QString());
        loop.SetDocState(tsOperational);
        AddBoard(loop, "TD1", "C1");
        AddBoard(loop, "TD2", "C2");
        AddFeeder(loop, "C1", "TGBT", "TD1");
        AddFeeder(loop, "C2", "TD1", "TD2");
        AddFeeder(loop, "C3", "TD2", QString::fromLatin1(closing)); // back up the tree, or onto its own board
        QString error;
        const std::vector<TDistribNode> nodes =
            ComposeDistributionTree(loop, TTriNodes::tnSchema, TTriSens::tsAscending, error);
        EXPECT_EQ(error, QStringLiteral("[%1] Bouclage de tableaux (C104)").arg(QString::fromLatin1(closing)));
        EXPECT_EQ(Shape(nodes), (QStringList{"TGBT", "-TD1", "--TD2"}));

        // The check-box tree ends the branch instead, and leaves a board feeding itself out.
        const std::vector<TElTreeNode> boxes = ComposeElTree(loop, "TGBT", SupplySetOf(true), true,
                                                             TTriSens::tsAscending, TTriNodes::tnSchema, 6);
        EXPECT_EQ(Shape(boxes), (QStringList{"TGBT", "-TD1*", "--TD2*"})) << closing;
    }
}

TEST_F(DistributionCompose, TheBackupTreeAndTheFlatListTakeTheirSupplies)
{
    // The check-box tree of the backup supplies from TGBT.
    const std::vector<TElTreeNode> backup =
        ComposeElTree(c, "TGBT", SupplySetOf(false), false, TTriSens::tsAscending, TTriNodes::tnSchema, 6);
    EXPECT_EQ(Shape(backup), (QStringList{"TGBT", "-TD5"}));
}

TEST_F(DistributionCompose, ADistributionWithACircuitToCalculateIsNotOk)
{
    struct Case {
        uint8_t boardState, circuitState;
        bool ok;
    };
    for (const Case& k : {Case{0, 0, true}, Case{2, 0, false}, Case{0, 2, false}, Case{0, 16, false}}) {
        c.Tableaux().GetIdx(c.Tableaux().NoItem("TD1"))->Etat = k.boardState;
        c.Circuits().GetIdx(c.Circuits().NoItem("C2"))->Etat = k.circuitState;
        EXPECT_EQ(DistribStatusOk(c, "TD1", 26), k.ok) << int(k.boardState) << "/" << int(k.circuitState);
        EXPECT_EQ(DistribStatusOk(c, "TD1", 6), k.ok);
    }
    // Unknown references and kinds are never OK.
    EXPECT_FALSE(DistribStatusOk(c, "NONE", 26));
    EXPECT_FALSE(DistribStatusOk(c, "TD1", 27));
    EXPECT_FALSE(DistribStatusOk(c, "TD1", 10));
    EXPECT_EQ(DistribTypeCir(7), 27);
    EXPECT_EQ(DistribTypeCir(9), 28);
    EXPECT_EQ(DistribTypeCir(28), 28);
    EXPECT_EQ(DistribTypeCir(10), 0);
}

#include "calc_fixture.h"

#include "calcrules/network_levels.h"
#include "document/idx.h"

namespace fer::calctest {
namespace {

class NetworkLevels : public CalcFixture {
protected:
    int Level(const QString& rep)
    {
        for (TAfrListItems* list :
             {static_cast<TAfrListItems*>(&window->Tableaux()), static_cast<TAfrListItems*>(&window->KanaPrefs())})
            if (const int n = list->NoItem(rep); n > 0)
                return list->GetIdx(n)->Distrib.NivTab;
        ADD_FAILURE() << rep.toStdString();
        return -1;
    }
    static TRecTab TwoFeeders(const QString& rep, const QString& normal, const QString& backup)
    {
        TRecTab t = Board(rep, normal);
        t.TabData.CircAmontS.setText(backup);
        t.HorsData.ModeTab = 2;
        return t;
    }
    void Network()
    {
        Add(Board("TGBT", "SRC"));
        Add(TwoFeeders("TD1", "F1", "F5"));
        Add(TwoFeeders("TD2", "F2", "F3"));
        AddKan("K1", "F4");
        Add(Board("TDX", "FX")); // fed by no circuit of the project
        TRecTab backup = Board("TGBTS", "");
        backup.TabData.CircAmontS.setText("GE");
        backup.HorsData.ModeTab = 3;
        Add(backup);
        Add(Board("TD3", "F6"));
        Add(Feeder("F1", "TGBT", "TD1"));
        Add(Feeder("F2", "TGBT", "TD2"));
        Add(Feeder("F3", "TD1", "TD2"));
        Add(Feeder("F4", "TD2", "K1", 7));
        Add(Feeder("F5", "TD2", "TD1")); // closes a loop TD1 -> TD2 -> TD1
        Add(Feeder("F6", "TGBTS", "TD3"));
        window->FSecours->FData.Repere.setText("GE");
    }
};

TEST_F(NetworkLevels, DeepestPathFromTheMainBoardOfEachSupplyAndLoopsNotFollowed)
{
    Network();
    window->FSecours->FData.Schema = 3;
    const TIndexNS index(*window);
    EXPECT_EQ(Level("TGBT"), 0);
    EXPECT_EQ(Level("TD1"), 1);
    EXPECT_EQ(Level("TD2"), 2) << "reached at 1 and 2: the deeper";
    EXPECT_EQ(Level("K1"), 3);
    EXPECT_EQ(Level("TDX"), 0) << "reached by no main board";
    EXPECT_EQ(Level("TGBTS"), 0);
    EXPECT_EQ(Level("TD3"), 1);
    EXPECT_EQ(index.FDerNivNormal, 4) << "one above the deepest level";
    EXPECT_EQ(index.FDerNivSecours, 2);
    EXPECT_EQ(index.FDerNiv, 4);
}

TEST_F(NetworkLevels, BackupNetworkOnlyWithAnEarthingSystemAndLevelsResetEachTime)
{
    Network();
    window->FSecours->FData.Schema = 3;
    {
        const TIndexNS first(*window);
    }
    ASSERT_EQ(Level("TD3"), 1);
    window->FSecours->FData.Schema = 0;
    const TIndexNS index(*window);
    EXPECT_EQ(Level("TD3"), 0);
    EXPECT_EQ(index.FDerNivSecours, 0);
    EXPECT_EQ(index.FDerNiv, 4);
    window->FNormale->FData.Repere.setText("OTHER");
    const TIndexNS none(*window);
    EXPECT_EQ(Level("TD2"), 0) << "no board names the supply: nothing indexed";
    EXPECT_EQ(none.FDerNiv, 0);
}

} // namespace
} // namespace fer::calctest

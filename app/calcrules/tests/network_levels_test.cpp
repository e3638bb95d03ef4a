#include "calc_fixture.h"

#include "calcrules/network_levels.h"
#include "document/idx.h"

#include <QSet>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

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

TEST_F(NetworkLevels, ChainOfFortyBoardsEachFedByANormalAndABackupCircuit)
{
    // Every board is reached by 2^k paths: a walk per path would not end.
    Add(Board("TGBT", "SRC"));
    constexpr int kBoards = 40;
    for (int k = 1; k <= kBoards; ++k) {
        const QString above = k == 1 ? QStringLiteral("TGBT") : QStringLiteral("TD%1").arg(k - 1);
        const QString board = QStringLiteral("TD%1").arg(k);
        Add(TwoFeeders(board, QStringLiteral("N%1").arg(k), QStringLiteral("S%1").arg(k)));
        Add(Feeder(QStringLiteral("N%1").arg(k), above, board));
        Add(Feeder(QStringLiteral("S%1").arg(k), above, board));
    }
    const TIndexNS index(*window);
    for (int k = 1; k <= kBoards; ++k)
        EXPECT_EQ(Level(QStringLiteral("TD%1").arg(k)), k);
    EXPECT_EQ(index.FDerNivNormal, kBoards + 1);
    EXPECT_EQ(index.FDerNiv, kBoards + 1);
}

// The walk the levels were first numbered with: every path from the main board
// followed to its end, a distribution taking the deepest level it meets unless
// it already holds a deeper one, a distribution of the current path not entered
// again. Exponential, but the reference on small networks.
struct TExhaustiveWalk {
    std::vector<std::vector<int>> aval; // feeders' downstream distributions, in circuit order
    std::vector<int> level;
    int last = 0;
    void Walk(int from, int l, QSet<int>& path)
    {
        for (const int d : aval[size_t(from)]) {
            if (path.contains(d) || level[size_t(d)] > l + 1)
                continue;
            level[size_t(d)] = l + 1;
            last = std::max(last, l + 1);
            path.insert(d);
            Walk(d, l + 1, path);
            path.remove(d);
        }
    }
    int Network(int main)
    {
        last = 0;
        QSet<int> path{main};
        Walk(main, 0, path);
        return last + 1;
    }
};

TEST_F(NetworkLevels, RandomNetworksGetTheLevelsOfTheWalkOfEveryPath)
{
    // Board 0 is the normal main board, board 1 the backup one; every later
    // board has a normal and a backup feeder, each from a random earlier board
    // (or none), the circuits in a random order.
    std::mt19937 random(34);
    constexpr int kBoards = 12;
    int deepest = 0;
    for (int trial = 0; trial < 60; ++trial) {
        SCOPED_TRACE(trial);
        // Each trial its own boards and supplies in the same project: the
        // earlier trials' boards are reached by no main board any more.
        const QString normalSupply = QStringLiteral("SRC%1").arg(trial), backupSupply = QStringLiteral("GE%1").arg(trial);
        const auto name = [trial](int b) { return QStringLiteral("T%1X%2").arg(trial).arg(b); };
        const auto feeder = [trial](int b, char kind) { return QStringLiteral("F%1%2%3").arg(trial).arg(kind).arg(b); };
        std::vector<std::pair<int, QString>> feeders; // upstream board, feeder
        for (int b = 0; b < kBoards; ++b) {
            if (b == 0) {
                Add(Board(name(b), normalSupply));
                continue;
            }
            if (b == 1) {
                TRecTab t = Board(name(b), QString());
                t.TabData.CircAmontS.setText(backupSupply);
                t.HorsData.ModeTab = 3;
                Add(t);
                continue;
            }
            const int normal = random() % 6 == 0 ? -1 : int(random() % unsigned(b));
            const int backup = random() % 2 == 0 ? -1 : int(random() % unsigned(b));
            Add(TwoFeeders(name(b), normal < 0 ? QString() : feeder(b, 'N'), backup < 0 ? QString() : feeder(b, 'S')));
            if (normal >= 0)
                feeders.push_back({normal, feeder(b, 'N')});
            if (backup >= 0)
                feeders.push_back({backup, feeder(b, 'S')});
        }
        std::shuffle(feeders.begin(), feeders.end(), random);
        TExhaustiveWalk reference;
        reference.aval.resize(kBoards);
        reference.level.assign(kBoards, 0);
        for (const auto& [up, f] : feeders) {
            const int b = f.section(QLatin1Char(f.contains('N') ? 'N' : 'S'), 1).toInt();
            Add(Feeder(f, name(up), name(b)));
            reference.aval[size_t(up)].push_back(b);
        }
        window->FNormale->FData.Repere.setText(normalSupply);
        window->FSecours->FData.Repere.setText(backupSupply);
        window->FSecours->FData.Schema = 3;
        const int normal = reference.Network(0);
        const int backup = reference.Network(1);
        deepest = std::max({deepest, normal, backup});
        const TIndexNS index(*window);
        for (int b = 0; b < kBoards; ++b)
            EXPECT_EQ(Level(name(b)), reference.level[size_t(b)]) << name(b).toStdString();
        EXPECT_EQ(index.FDerNivNormal, normal);
        EXPECT_EQ(index.FDerNivSecours, backup);
    }
    EXPECT_GE(deepest, 6) << "some networks run deep";
}

} // namespace
} // namespace fer::calctest

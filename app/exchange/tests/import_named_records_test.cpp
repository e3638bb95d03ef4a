// Each kind of name an import's row gives of another record, taken by its
// own function against the records as the import leaves them: as the record
// it names holds its name, or refused with the reason its row says; never a
// circuit under the distribution it feeds, nor a distribution fed from
// below. A table of cases per kind of reference, on a small network:
//
//   SOURCE -> TGBT (C1, C2, C5 -> TD1, C9 -> TD3)
//             TD1  (C6, C7, C8 -> KAN1)
//             KAN1 (C10)
//             TD3  (C11)
#include "exchange/import_named_records.h"
#include "exchange/record_names.h"

#include <QHash>
#include <gtest/gtest.h>

#include <utility>

using namespace fer;

namespace {

// Runs the Take functions and the two tree walks against a small in-memory network, one table row
// at a time. The fake holds the network in two tables: the distribution each circuit is on, and
// the feeders of each distribution, so a climb alternates between them, from a distribution to its
// feeders and from a feeder to its own distribution. Lookups answer with the name as stored, not
// as asked, which lets the cases check spelling. Most rows end in expect, which compares either
// the name taken or the exact refusal; the last test calls the walks directly.
class TFakeRecords final : public TImportedRecords {
public:
    // Établi stands outside the tree, with no circuit and no feeders entry; it is there for
    // matching an accented capital, as in ÉTABLI and établi.
    QStringList boards = {"TGBT", "TD1", "TD3", "Établi"};
    QStringList trunkings = {"KAN1"};
    QStringList supplies = {"SOURCE"};
    QStringList ends = {"Local technique", "Atelier"};
    // Each circuit and the distribution it is on.
    QList<std::pair<QString, QString>> circuits = {{"C1", "TGBT"}, {"C2", "TGBT"},  {"C5", "TGBT"},
                                                   {"C9", "TGBT"}, {"C6", "TD1"},   {"C7", "TD1"},
                                                   {"C8", "TD1"},  {"C10", "KAN1"}, {"C11", "TD3"}};
    // Each distribution and its feeders.
    QHash<QString, QStringList> feeders = {{"TGBT", {"SOURCE"}}, {"TD1", {"C5"}}, {"KAN1", {"C8"}}, {"TD3", {"C9"}}};

    QString Board(QStringView name) const override { return RecordNamed(boards, name); }
    QString Trunking(QStringView name) const override { return RecordNamed(trunkings, name); }
    QString Circuit(QStringView name) const override { return CircuitNamed(name).first; }
    QString Supply(QStringView name) const override { return RecordNamed(supplies, name); }
    QString RouteEnd(QStringView name) const override { return RecordNamed(ends, name); }
    // Empty for a name that is no circuit, such as SOURCE, so a climb that reaches a supply finds
    // nothing above it.
    QString DistributionOf(QStringView mark) const override { return CircuitNamed(mark).second; }
    QStringList FeedersOf(QStringView distribution) const override
    {
        // Scanned rather than looked up by key, because a hash lookup is exact: asking for "kan1"
        // would miss the key "KAN1".
        for (auto it = feeders.begin(); it != feeders.end(); ++it)
            if (SameRecordName(it.key(), distribution))
                return it.value();
        return {};
    }

private:
    // The circuit of that name as it holds it and its distribution; none when no circuit has it.
    std::pair<QString, QString> CircuitNamed(QStringView name) const
    {
        // The first match wins, so the marks in the table must stay distinct under SameRecordName.
        // "c5" gives the pair C5, TGBT.
        for (const auto& c : circuits)
            if (SameRecordName(c.first, name))
                return c;
        return {};
    }
};

const QString kNoDistribution =
    QStringLiteral("ne nomme aucun tableau ni aucune canalisation préfabriquée de l'affaire");

// A null taken is not the same as an empty one: the emptied feeder expects "" and counts as a name
// taken, while nullptr makes expect compare the refusal. The refusal is not looked at when taken
// is set, hence the {} in those rows.
struct Case {
    const char* what;
    const char* given;
    const char* taken; // none: refused
    QString refusal;
};

void expect(const TNameTaken& name, const Case& c)
{
    if (c.taken) {
        EXPECT_TRUE(name.IsTaken()) << name.Refusal.toStdString();
        // An exact comparison, so a name returned as typed ("td1" for TD1) fails even though it
        // matches the record.
        EXPECT_EQ(name.Taken, QString::fromUtf8(c.taken));
    } else {
        EXPECT_FALSE(name.IsTaken()) << name.Taken.toStdString();
        EXPECT_EQ(name.Refusal, c.refusal);
    }
}

} // namespace

TEST(ImportNamedRecords, ACircuitsBoardIsADistributionAsItIsHeldNeverOneTheCircuitFeeds)
{
    const TFakeRecords records;
    // The loop rows rest on the climb from the given board. KAN1 is fed by C8 on TD1, itself fed
    // by C5, so C5 cannot go there; TD3 is fed by C9 on TGBT and never meets C5. The refusal
    // quotes the mark as passed, "c5" included. The last row repeats the refused TD1 and C5 with
    // isNew set, and is taken.
    const struct {
        Case c;
        const char* mark;
        bool isNew;
    } cases[] = {
        {{"a board as it is held", " td1 ", "TD1", {}}, "C1", false},
        {{"a board upper-cased as the project does", "ÉTABLI", "Établi", {}}, "C1", false},
        {{"a busbar trunking", "kan1", "KAN1", {}}, "C1", false},
        {{"no such distribution", "TD9", nullptr, kNoDistribution}, "C1", false},
        {{"a circuit's mark", "C6", nullptr, kNoDistribution}, "C1", false},
        {{"nothing", "", nullptr, kNoDistribution}, "C1", false},
        {{"the board a feeder feeds", "TD1", nullptr,
          QStringLiteral("mettrait le circuit C5 sous la distribution qu'il alimente (bouclage)")},
         "C5",
         false},
        {{"a trunking below the board a feeder feeds", "KAN1", nullptr,
          QStringLiteral("mettrait le circuit c5 sous la distribution qu'il alimente (bouclage)")},
         "c5",
         false},
        {{"a board beside the one a feeder feeds", "TD3", "TD3", {}}, "C5", false},
        {{"a new circuit feeds nothing yet", "TD1", "TD1", {}}, "C5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.c.what);
        expect(TakeCircuitBoard(records, QString::fromUtf8(c.c.given), QString::fromUtf8(c.mark), c.isNew), c.c);
    }
}

TEST(ImportNamedRecords, ADistributionFedIsOneOfTheFeedersKindNeverItsOwnNorOneAboveIt)
{
    const TFakeRecords records;
    const QString loop =
        QStringLiteral("est la distribution du circuit C8 ou l'une de celles qui l'alimentent (bouclage)");
    const struct {
        Case c;
        int receiver;
        // Passed apart from the records, which keep C8 on TD1 throughout. With KAN1 here the climb
        // goes KAN1, TD1, TGBT, so TGBT is refused two levels up; with TGBT here, TD1 lies below
        // and is taken.
        const char* board; // the distribution the circuit C8 is on
    } cases[] = {
        {{"a board as it is held", "td3", "TD3", {}}, 6, "TD1"},
        {{"a transformer's board", " TD3", "TD3", {}}, 9, "TD1"},
        {{"a trunking", "Kan1", "KAN1", {}}, 7, "TD1"},
        {{"a trunking for a board's feeder", "KAN1", nullptr, QStringLiteral("ne nomme aucun tableau de l'affaire")},
         6,
         "TD1"},
        {{"a board for a trunking's feeder", "TD3", nullptr,
          QStringLiteral("ne nomme aucune canalisation préfabriquée de l'affaire")},
         7,
         "TD1"},
        {{"a distribution for a receiver", "TD3", nullptr,
          QStringLiteral("ne peut nommer une distribution : ce circuit n'en alimente aucune")},
         1,
         "TD1"},
        {{"emptied", " ", nullptr, QStringLiteral("est vide : le circuit alimente KAN1")}, 7, "TD1"},
        {{"its own board", "TD1", nullptr, loop}, 6, "TD1"},
        {{"a board above its own", "tgbt", nullptr, loop}, 6, "TD1"},
        {{"a board above, two levels up", "TGBT", nullptr, loop}, 6, "KAN1"},
        {{"a board below", "TD1", "TD1", {}}, 6, "TGBT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.c.what);
        // The closing KAN1 is the distribution the circuit feeds already, quoted when the cell is
        // emptied.
        expect(TakeDistributionFed(records, c.receiver, QString::fromUtf8(c.c.given), QStringLiteral("C8"),
                                   QString::fromUtf8(c.board), QStringLiteral("KAN1")),
               c.c);
    }
}

TEST(ImportNamedRecords, ABusbarIsMadeByABusbarCircuitAndAnAssociatedCircuitNamesItsOwnWay)
{
    const QString noBusbar = QStringLiteral("ne nomme aucun jeu de barres : seul un circuit jeu de barres en crée un");
    const struct {
        Case c;
        int receiver;
    } busbars[] = {
        {{"a busbar circuit's busbar", " JDB1 ", "JDB1", {}}, 10},
        {{"a feeder's", "JDB1", nullptr, noBusbar}, 6},
        {{"a receiver's", "JDB1", nullptr, noBusbar}, 1},
    };
    for (const auto& c : busbars) {
        SCOPED_TRACE(c.c.what);
        expect(TakeBusbarMade(c.receiver, QString::fromUtf8(c.c.given)), c.c);
    }
    // No records are passed, so the name is only trimmed: " c1 " stays "c1" instead of becoming
    // C1.
    const Case associated[] = {
        {"its circuit", " c1 ", "c1", {}},
        {"emptied", "", nullptr, QStringLiteral("est vide : le circuit alimente C1")},
    };
    for (const Case& c : associated) {
        SCOPED_TRACE(c.what);
        expect(TakeAssociatedName(QString::fromUtf8(c.given), QStringLiteral("C1")), c);
    }
}

TEST(ImportNamedRecords, AFeederAUpsBoardAndARouteEndAreSpeltAsTheRecordsTheyNameHoldThem)
{
    const TFakeRecords records;
    // Circuits and supplies are both candidates. A name that is neither is still taken, trimmed,
    // and so is an empty one.
    const Case feeders[] = {
        {"a circuit", " c7 ", "C7", {}},
        {"a supply", "source", "SOURCE", {}},
        {"none: kept as given, for the checks to refuse", " C99 ", "C99", {}},
        {"emptied", "", "", {}},
    };
    for (const Case& c : feeders) {
        SCOPED_TRACE(c.what);
        expect(TakeFeeder(records, QString::fromUtf8(c.given)), c);
    }
    // Only boards count here: KAN1 exists but is refused. An emptied cell has its own refusal,
    // unlike a circuit's board, where it is reported as naming no distribution.
    const Case ups[] = {
        {"a board", "td1 ", "TD1", {}},
        {"a board upper-cased", "établi", "Établi", {}},
        {"a trunking", "KAN1", nullptr, QStringLiteral("ne nomme aucun tableau de l'affaire")},
        {"none", "TD9", nullptr, QStringLiteral("ne nomme aucun tableau de l'affaire")},
        {"emptied", " ", nullptr, QStringLiteral("est vide")},
    };
    for (const Case& c : ups) {
        SCOPED_TRACE(c.what);
        expect(TakeUpsBoard(records, QString::fromUtf8(c.given)), c);
    }
    const Case ends[] = {
        {"a place of a route", "local TECHNIQUE", "Local technique", {}},
        {"a new place", " Chaufferie ", "Chaufferie", {}},
    };
    for (const Case& c : ends) {
        SCOPED_TRACE(c.what);
        expect(TakeRouteEnd(records, QString::fromUtf8(c.given)), c);
    }
}

TEST(ImportNamedRecords, TheTreeIsWalkedAsTheImportLeavesItWhateverItsLoops)
{
    TFakeRecords records;
    EXPECT_TRUE(FeedsFromAbove(records, QStringLiteral("C5"), QStringLiteral("KAN1")));
    // A supply is found as a feeder although it is no circuit: TD1 is fed by C5 on TGBT, which
    // SOURCE feeds.
    EXPECT_TRUE(FeedsFromAbove(records, QStringLiteral("source"), QStringLiteral("TD1")));
    EXPECT_FALSE(FeedsFromAbove(records, QStringLiteral("C9"), QStringLiteral("KAN1")));
    EXPECT_TRUE(IsOrIsAbove(records, QStringLiteral("TGBT"), QStringLiteral("KAN1")));
    EXPECT_TRUE(IsOrIsAbove(records, QStringLiteral("kan1"), QStringLiteral("KAN1")));
    EXPECT_FALSE(IsOrIsAbove(records, QStringLiteral("TD3"), QStringLiteral("KAN1")));
    // A loop the tree already holds ends the walk.
    records.circuits.push_back({"C12", "KAN1"});
    // C12 is on KAN1 and now feeds TGBT beside SOURCE, closing the ring TGBT, TD1, KAN1, TGBT.
    records.feeders["TGBT"] << "C12";
    // TD3 is off the ring, so no match can stop the climb early; a walk that did not remember
    // where it had been would never return.
    EXPECT_FALSE(IsOrIsAbove(records, QStringLiteral("TD3"), QStringLiteral("KAN1")));
    // C12 is the second feeder of TGBT, so the walk must look past SOURCE to find it.
    EXPECT_TRUE(FeedsFromAbove(records, QStringLiteral("C12"), QStringLiteral("TD1")));
}

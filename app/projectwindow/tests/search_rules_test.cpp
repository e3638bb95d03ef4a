// The project search: pattern rules, number comparisons and the searches over
// the shipped sample.
#include "projectwindow/mdi_child.h"
#include "projectwindow/search_rules.h"
#include "circuits/list_circuits.h"
#include "document/record_store.h"
#include "platform/testing/test_application.h"
#include "records/rec_cir.h"
#include "sample_project_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

TEST(SearchPattern, TheRulesOfStarsCaseAndWholeWords)
{
    struct Case {
        const char* text;
        bool caseSensitive, wholeWords;
        const char* value;
        bool matches;
    };
    // Without a leading star the value must begin with the text: "TAB" finds TABLEAU, "TAB*" does
    // not find XTAB. A leading star lets the match start further on. With whole words, "*TGBT" on
    // "TGBT2 TGBT" fails at position 0, where a 2 follows, and must go on to the match at position
    // 6; stopping at the first hit would lose it.
    const Case cases[] = {
        {"TAB*", false, false, "TAB1", true},       {"TAB*", false, false, "XTAB", false},
        {"TAB", false, false, "TABLEAU", true},     {"*1", false, false, "C11", true},
        {"*1", false, false, "C2", false},          {"*", false, false, "", true},
        {"*", false, false, "n'importe", true},     {"abc", false, false, "ABC1", true},
        {"abc", true, false, "ABC1", false},        {"*TGBT", false, true, "TGBT", true},
        {"*TGBT", false, true, "TGBT NORMAL", true}, {"*TGBT", false, true, "ARMOIRE TGBT", true},
        {"*TGBT", false, true, "TGBT2", false},     {"TGBT", false, true, "ARMOIRE TGBT", false},
        {"TGBT", false, true, "TGBT NORMAL", true}, {"*TGBT", false, true, "TGBT2 TGBT", true},
        {"", false, false, "", true},               {"", false, false, "C1", false},
    };
    for (const Case& c : cases) {
        // The third argument decides what an empty text does: here it matches an empty value but
        // not "C1", unlike "*", which matches both empty and filled values.
        const TSearchPattern p(c.text, TSearchOptions{c.caseSensitive, c.wholeWords}, TEmptyPattern::MatchesEmptyValues);
        EXPECT_EQ(p.Matches(c.value), c.matches) << c.text << " / " << c.value;
    }
    // In the index search an empty text finds nothing.
    EXPECT_FALSE(TSearchPattern("", {}, TEmptyPattern::MatchesNothing).Matches(""));
}

TEST(SearchPattern, OperatorsCompareNumbersAndAnUnknownOneMatchesNothing)
{
    struct Case {
        const char* text;
        double value;
        bool matches;
    };
    // The forms accepted: "=>" takes 41 against 40 as ">=" would, a space may follow the operator,
    // the decimal separator may be a point or a comma, and the unit in "7m" is ignored. "!" still
    // counts as an operator, yet it does not match even its own number.
    for (const Case& c : {Case{">=40", 40, true}, Case{">=40", 39, false}, Case{"=>40", 41, true},
                          Case{"< 12.5", 12, true}, Case{"<=12,5", 12.5, true}, Case{"<>7", 7, false},
                          Case{"=7m", 7, true}, Case{">40", 40, false}, Case{"!40", 40, false}}) {
        TNumberTest t;
        ASSERT_TRUE(ParseNumberTest(c.text, t, nullptr)) << c.text;
        EXPECT_TRUE(t.HasOperator) << c.text;
        EXPECT_EQ(t.Matches(c.value), c.matches) << c.text;
    }
    TNumberTest plain;
    ASSERT_TRUE(ParseNumberTest("5", plain, nullptr));
    EXPECT_FALSE(plain.HasOperator); // matched as a text: lengths that begin with 5
    QString error;
    // An operator without a number fails the parse and fills the error text; the calls above pass
    // null where no message is wanted.
    EXPECT_FALSE(ParseNumberTest("<", plain, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(SearchPattern, StateNumbersOfTheGrids)
{
    // The two grids number their states differently: 16 gives 5 for a circuit and 3 for a
    // distribution, so the functions cannot be swapped. A state of 0 has its own number, 1, while
    // 32 for a circuit and 4 for a distribution give 0.
    EXPECT_EQ(CircuitStateNumber(0), 1);
    EXPECT_EQ(CircuitStateNumber(8), 4);
    EXPECT_EQ(CircuitStateNumber(16), 5);
    EXPECT_EQ(CircuitStateNumber(32), 0);
    EXPECT_EQ(DistributionStateNumber(16), 3);
    EXPECT_EQ(DistributionStateNumber(4), 0);
}

namespace {

// Searches a document directly, with no window or panel. The directory is declared before the
// document, so the document is destroyed first and its files are still there at that moment.
struct SampleSearch : ::testing::Test {
    QTemporaryDir dir;
    TMDIChild doc;
    void SetUp() override
    {
        platform::test_support::app();
        SetUpConfigFolder(dir.filePath("cfg"));
        doc.SetFileName(CopySample(dir));
    }
    // Each call fills a new list, so results do not add up between searches. The marks in already
    // are left out of the result, and the options default to a search that ignores case.
    std::vector<QStringList> Circuits(const char* field, const char* text, const QStringList& already = {},
                                      TSearchOptions options = {})
    {
        std::vector<QStringList> rows;
        EXPECT_TRUE(FindCircuits(doc, TFindAtom{field, text}, options, already, rows));
        return rows;
    }
    static QStringList Refs(const std::vector<QStringList>& rows)
    {
        QStringList out;
        // Column 0 of a found row is the mark, for circuits and distributions alike.
        for (const QStringList& r : rows)
            out << r.at(0);
        return out;
    }
};

} // namespace

TEST_F(SampleSearch, DesignationAndLengthFindTheSamplesCircuits)
{
    const auto pump = Circuits("zDesiCir", "pompe");
    ASSERT_EQ(Refs(pump), QStringList{"C3"});
    // A circuit row has 16 cells, the second being the distribution that feeds it; a distribution
    // row, checked further down, has 8.
    EXPECT_EQ(pump.front().size(), 16);
    EXPECT_EQ(pump.front().at(1), "TGBT");
    EXPECT_EQ(Refs(Circuits("Longueur", ">=40")), (QStringList{"C3", "C5"}));
    // An added search lists only the circuits not yet listed.
    EXPECT_EQ(Refs(Circuits("Longueur", ">=40", {"C3"})), QStringList{"C5"});
}

TEST_F(SampleSearch, AReceiverTypeIsMatchedWhole)
{
    TRecCir r{};
    // The added circuit has receiver type 10 because its text begins with "1": matched by its
    // beginning, as other fields are, it would wrongly turn up in a search for type 1.
    r.DebR.tRec = 10;
    r.DataSais.RepCir.setText("JDB9");
    r.DataSais.TabAmont.setText("TGBT");
    r.DataSais.TypRecepteur = 10;
    ASSERT_GT(TRecordStore(doc).AddRecord(doc.Circuits(), &r), 0);
    const QStringList ones = Refs(Circuits("TypeRecepteur", "1"));
    EXPECT_FALSE(ones.contains("JDB9"));
    EXPECT_TRUE(Refs(Circuits("TypeRecepteur", "10")).contains("JDB9"));
}

TEST_F(SampleSearch, DistributionsAreBoardsThenTrunkings)
{
    std::vector<QStringList> rows;
    FindDistributions(doc, TFindAtom{"Repere", "*"}, {}, rows);
    // Stops the test before front() is called on an empty list.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows.front().at(0), "TGBT");
    EXPECT_EQ(rows.front().size(), 8);
    // Emptied so that the next check sees the second search's rows alone.
    rows.clear();
    // Lower-case "td*" finds TD1 because case is ignored by default, and leaves out TGBT, which
    // begins with T but not with TD.
    FindDistributions(doc, TFindAtom{"Repere", "td*"}, {}, rows);
    EXPECT_EQ(Refs(rows), QStringList{"TD1"});
}

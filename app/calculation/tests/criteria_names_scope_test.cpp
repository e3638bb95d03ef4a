/*
 * Checks that a TCriteriaNamesScope reads the criterion names once, at the first question, and
 * answers from that copy until it ends. The source is a global function, so the scope must put it
 * back on leaving, except where the names were withdrawn meanwhile. Counting the reads tells a
 * remembered list from a fresh one, which equal answers alone could not.
 */
#include "calculation/criteria_names_scope.h"
#include "calculation/small_routines.h"

#include <gtest/gtest.h>

#include <memory>

using namespace fer;

namespace {

// Names read from a list the test edits, counting the reads.
struct TNamesSource {
    std::shared_ptr<QStringList> names = std::make_shared<QStringList>(QStringList{"CC", "Iz", "CI", "DU"});
    std::shared_ptr<int> reads = std::make_shared<int>(0);

    void Install() const
    {
        // The function holds shared pointers, so it sees the test's later edits and stays valid
        // without the TNamesSource.
        SizingCriteriaNames() = [names = names, reads = reads] {
            ++*reads;
            return *names;
        };
    }
};

struct CriteriaNamesScope : ::testing::Test {
    // The function is global; left set, it would supply this test's names to the next one.
    void TearDown() override { SizingCriteriaNames() = nullptr; }
};

} // namespace

TEST_F(CriteriaNamesScope, ReadsOnceAnswersAsTheSourceAndReadsAfreshAfter)
{
    TNamesSource source;
    source.Install();
    // Answers taken without a scope serve as the reference; the reads they cost are then cleared
    // from the counter.
    const QString direct[] = {CodeCritere(4), CodeCritere(5), NomCritere(2)};
    *source.reads = 0;
    {
        const TCriteriaNamesScope scope;
        EXPECT_EQ(*source.reads, 0) << "read at the first question only";
        EXPECT_EQ(CodeCritere(4), direct[0]);
        EXPECT_EQ(CodeCritere(5), direct[1]) << "four names: no fifth code";
        EXPECT_EQ(NomCritere(2), direct[2]);
        EXPECT_EQ(NomsCriteres(), *source.names);
        EXPECT_EQ(*source.reads, 1);
        source.names->append("Smin");
        EXPECT_EQ(CodeCritere(5), "") << "the run keeps the list it read";
        EXPECT_EQ(*source.reads, 1);
    }
    EXPECT_EQ(CodeCritere(5), "#5") << "the list edited meanwhile is read again";
    EXPECT_EQ(CodeCritere(5), "#5");
    // One read inside the scope and one for each of the two questions after it.
    EXPECT_EQ(*source.reads, 3) << "every question reads the source again";
}

TEST_F(CriteriaNamesScope, InnerScopeKeepsTheOuterListAndTheSourceComesBack)
{
    TNamesSource source;
    source.Install();
    {
        const TCriteriaNamesScope outer;
        EXPECT_EQ(CodeCritere(4), "#4");
        {
            const TCriteriaNamesScope inner;
            EXPECT_EQ(CodeCritere(4), "#4");
        }
        // The inner scope has ended; if it had restored the source itself, this edit would make
        // criterion 4 disappear.
        source.names->removeLast();
        EXPECT_EQ(CodeCritere(4), "#4") << "still the outer scope's list";
        EXPECT_EQ(*source.reads, 1);
    }
    EXPECT_EQ(CodeCritere(4), "") << "three names now";
    EXPECT_EQ(*source.reads, 2);
}

TEST_F(CriteriaNamesScope, NoNamesStayNoneAndNamesSetMeanwhileStand)
{
    {
        const TCriteriaNamesScope scope;
        EXPECT_FALSE(SizingCriteriaNames()) << "the built-in names serve as without a scope";
        // The built-in list has at least six names, whereas the test's source has four, so "#6"
        // shows which one answered.
        EXPECT_EQ(CodeCritere(6), "#6");
    }
    EXPECT_FALSE(SizingCriteriaNames());

    TNamesSource source;
    source.Install();
    {
        const TCriteriaNamesScope scope;
        EXPECT_EQ(CodeCritere(4), "#4");
        SizingCriteriaNames() = nullptr; // the program's names withdrawn during the run
        EXPECT_EQ(CodeCritere(6), "#6");
    }
    EXPECT_FALSE(SizingCriteriaNames()) << "the scope's end brings back no withdrawn names";
    EXPECT_EQ(CodeCritere(6), "#6");
}

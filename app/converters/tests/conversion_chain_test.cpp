// The conversion chain: which converters run, in which order, and where it stops.
#include "converters/conversion_chain.h"
#include "records/fixed_part.h"
#include "version_header.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fer;

namespace {

// Records the converters asked for; each answers `answer`.
struct Recorder {
    // Names in the order in which Convert was called, so it also shows where a chain stopped.
    std::vector<std::string> ran;
    bool answer = true;

    // The factory and the converters it makes keep a pointer to this Recorder, which must outlive
    // them.
    TConverterFactory Factory()
    {
        return [this](const TConversionStep& step) -> std::unique_ptr<TFerFileConverter> {
            struct C : TFerFileConverter {
                Recorder* r;
                std::string name;
                void SetOriginalFileName(const QString&) override {}
                bool LoadFromFile(const QString&) override { return true; }
                // The name is noted here and not when the converter is built, so `ran` counts
                // conversions that were started, including one that answers false.
                bool Convert(const QString&, bool, bool) override
                {
                    r->ran.push_back(name);
                    return r->answer;
                }
            };
            auto c = std::make_unique<C>();
            c->r = this;
            c->name = step.converter;
            return c;
        };
    }
};

struct ChainCase {
    const char* label;
    int v, r, i;
    bool ok;
    const char* first; // first converter run ("" none)
    size_t count;      // converters run
    bool from52;
};

class Chain : public ::testing::TestWithParam<ChainCase> {};

} // namespace

TEST_P(Chain, RunsTheStepsOfItsHeader)
{
    const ChainCase& c = GetParam();
    Recorder rec;
    // The chain changes this header in place, which is why it is a named variable read again after
    // the call.
    TCertify h = test::VersionHeader(c.v, c.r, c.i);
    const TChainResult r = ConvertToCurrentVersion(h, "P.afr", "P.tmp", false, false, rec.Factory());
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(rec.ran.size(), c.count);
    EXPECT_EQ(rec.ran.empty() ? std::string() : rec.ran.front(), c.first);
    EXPECT_EQ(r.from52, c.from52);
    if (c.ok) {
        // A successful chain leaves the header at the current version, 5.16.0, even when no
        // converter ran.
        EXPECT_EQ(h.Revision, 16);
        EXPECT_EQ(h.Indice, 0);
    }
}

// The counts check each other: 5.2 reaches 5.3 by its header alone and then runs 15 converters,
// and 5.0 runs TFerFile51 before those same 15, which makes 16. Refused versions run nothing, so a
// file is not left half converted. The labels become test names, so they must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, Chain,
                         ::testing::Values(ChainCase{"current", 5, 16, 0, true, "", 0, false},
                                           ChainCase{"v50_goes_through_51", 5, 0, 3, true, "TFerFile51", 16, true},
                                           ChainCase{"v52_header_only_then_53", 5, 2, 0, true, "TFerFile53", 15, true},
                                           ChainCase{"v57_two_steps", 5, 7, 0, true, "TFerFile57", 11, false},
                                           ChainCase{"v572_fails", 5, 7, 2, false, "", 0, false},
                                           ChainCase{"v5102_fails", 5, 10, 2, false, "", 0, false},
                                           ChainCase{"v515", 5, 15, 0, true, "TFerFile515", 1, false},
                                           ChainCase{"newer_fails", 5, 17, 0, false, "", 0, false},
                                           ChainCase{"v6_fails", 6, 0, 0, false, "", 0, false},
                                           ChainCase{"v4_fails", 4, 9, 0, false, "", 0, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ChainStop, AConverterThatAnswersFalseStopsTheChainWithTheHeaderBeforeIt)
{
    Recorder rec;
    rec.answer = false;
    TCertify h = test::VersionHeader(5, 12, 0);
    EXPECT_FALSE(ConvertToCurrentVersion(h, "P.afr", "P.tmp", false, false, rec.Factory()).ok);
    EXPECT_EQ(rec.ran, std::vector<std::string>{"TFerFile512"});
    // The revision moves on only after a converter succeeds, so the header still names the version
    // whose step failed.
    EXPECT_EQ(h.Revision, 12);
}

TEST(ChainStop, AConverterThatIsNotBuiltSaysItIsNotAvailable)
{
    // Every step of 5.x has its converter now; a name without one still
    // answers false and says why, naming the file.
    QStringList said;
    TConversionStep step;
    step.converter = "TFerFile49";
    step.operation = "Convert49To50";
    std::unique_ptr<TFerFileConverter> c = DefaultConverters([&](const QString& m) { said << m; })(step);
    // An unknown name gives an object and not null; the failure comes later, from Convert.
    ASSERT_NE(c, nullptr);
    // The message names this file and not the temporary one given to Convert, so the name has to
    // be set first.
    c->SetOriginalFileName("/p/P.afr");
    EXPECT_FALSE(c->Convert("P.tmp", false, false));
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains("TFerFile49"));
    EXPECT_TRUE(said[0].contains("P.afr"));
}

TEST(ChainVersion, ComparesFieldByField)
{
    EXPECT_EQ(CompareWithCurrentVersion(test::VersionHeader(5, 16, 0)), 0);
    // The first field that differs decides: revision 15 is below 16, so index 9 does not count. In
    // the same way 4.99.9 is older than 5.16.0.
    EXPECT_EQ(CompareWithCurrentVersion(test::VersionHeader(5, 15, 9)), -1);
    EXPECT_EQ(CompareWithCurrentVersion(test::VersionHeader(5, 16, 1)), 1);
    EXPECT_EQ(CompareWithCurrentVersion(test::VersionHeader(4, 99, 9)), -1);
    EXPECT_EQ(VersionText(test::VersionHeader(5, 10, 1)), "5.10.1");
}

// Standard section lists: rounding digit, decimal separators, lookups.
#include "catalogues/standard_sections.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fer {
namespace {

// Checks rounding, lookups, labels and warnings of TStandardSections on small tables made in
// memory, with no database. Rows turns a list of sections into table rows, and Load puts them in
// the object under test, replacing the table it held. Several tests load one object repeatedly,
// because rounding and lookups must follow the latest table. Expected reduced sections come from
// the rule in Rows: half above 35, unchanged up to 35.
std::vector<TStandardSectionRow> Rows(std::initializer_list<double> sections)
{
    std::vector<TStandardSectionRow> rows;
    for (double s : sections) {
        TStandardSectionRow r;
        // QString::number writes a decimal point whatever the locale, so the commas expected
        // further down can only come from the object under test.
        r.sectionTxt = QString::number(s) + QStringLiteral(" mm²");
        r.sectionReelle = s;
        r.sectionReduite = s > 35 ? s / 2 : s;
        r.sectionReduiteUni = r.sectionReduite;
        r.typeCable = QStringLiteral("METRIC");
        rows.push_back(r);
    }
    return rows;
}

TEST(StandardSections, RoundingDigitFollowsTheFinestEntry)
{
    TStandardSections s;
    s.Load(QStringLiteral("MM2"), Rows({0.75, 1.5, 2.5, 4, 6, 10, 16, 25, 35, 50}));
    // Dec is minus the number of decimals of the finest entry: 0.75 gives -2, a table starting at
    // 1.5 gives -1, whole numbers give 0.
    EXPECT_EQ(s.Dec(), -2);
    EXPECT_TRUE(s.IsMETRIC());
    EXPECT_FALSE(s.IsAWG());
    // The section is rounded to the table's decimals before the search: 0.754 becomes 0.75 and
    // 2.4999 becomes 2.5, both entries.
    EXPECT_EQ(s.GetSecNorme(0.754), QStringLiteral("0.75 mm²"));
    EXPECT_EQ(s.GetSecNorme(2.4999), QStringLiteral("2.5 mm²"));
    EXPECT_EQ(s.SMinNormeReel(), 0.75);
    EXPECT_EQ(s.SMaxNormeReel(), 50);
    TStandardSections whole;
    whole.Load(QStringLiteral("MM2"), Rows({10, 16, 25}));
    EXPECT_EQ(whole.Dec(), 0);
}

// Rounding follows the decimals of the table loaded last, halves to the even neighbour.
TEST(StandardSections, RoundingFollowsTheTableLoadedLast)
{
    // One object for all cases, so each Load must also replace the decimals left by the one
    // before.
    TStandardSections s;
    EXPECT_EQ(s.Round(2.5), 2.0) << "no table: whole numbers";
    struct Case {
        std::initializer_list<double> rows;
        double in, out;
    } cases[] = {{{10, 16, 25}, 16.5, 16}, {{0.75, 1.5, 2.5}, 0.745, 0.74}, {{1.5, 2.5, 4}, 2.25, 2.2},
                 {{10, 16, 25}, 17.5, 18}, {{1.5, 2.5, 4}, 2.35, 2.4}};
    for (const Case& c : cases) {
        s.Load(QStringLiteral("MM2"), Rows(c.rows));
        // Compared with a tolerance because values such as 2.2 or 0.74 have no exact binary form.
        EXPECT_NEAR(s.Round(c.in), c.out, 1e-12) << c.in;
    }
}

// A section asked again after another table was loaded takes its place in
// that table, with that table's decimals: what the lookups kept of the
// table before goes with it. The tables alternate with one decimal (16.4 is
// no entry, 2.5 the second) and in whole numbers (16.4 reads 16, the first
// entry; 2.5 rounds to 2, below it).
TEST(StandardSections, LookupsFollowTheTableLoadedLast)
{
    const auto decimal = Rows({1.5, 2.5, 4, 16, 50}), whole = Rows({16, 25, 70});
    struct Case {
        // A reference, so both tables must outlive the cases.
        const std::vector<TStandardSectionRow>& table;
        double section;
        // Counted from 1; 0 means that no entry equals the rounded section.
        int position;   // GetNumSectNorme
        // The first entry at or above the section: 16.4 reads 50 in the decimal table, whose
        // entries go from 16 to 50.
        double real;    // GetSectionNormeReel
        // Without a matching entry the rounded section itself comes back: 16.4 in the decimal
        // table, 2 for 2.5 in whole numbers.
        double reduced; // GetSecRedNormeReel
        const char* label;
        double last, lastReduced; // GetSectIdxNormeReel, GetSectIdxRedNormeReel of the last entry
    } cases[] = {
        {decimal, 16.4, 0, 50, 16.4, "50 mm²", 50, 25}, {whole, 16.4, 1, 16, 16, "16 mm²", 70, 35},
        {decimal, 2.5, 2, 2.5, 2.5, "2.5 mm²", 50, 25}, {whole, 2.5, 0, 16, 2, "16 mm²", 70, 35},
    };
    // Kept across the loop on purpose: each section is asked of the decimal table and then at once
    // of the whole one, so an answer remembered from the first would show up in the second.
    TStandardSections s;
    for (const Case& c : cases) {
        s.Load(QStringLiteral("MM2"), c.table);
        const int n = int(c.table.size());
        SCOPED_TRACE(QStringLiteral("%1 in a table of %2").arg(c.section).arg(n).toStdString());
        EXPECT_EQ(s.GetNumSectNorme(c.section, false, false, nullptr), c.position);
        EXPECT_EQ(s.GetSectionNormeReel(c.section, nullptr), c.real);
        EXPECT_EQ(s.GetSecRedNormeReel(c.section, false), c.reduced);
        EXPECT_EQ(s.GetSectionNorme(c.section), QString::fromUtf8(c.label));
        EXPECT_EQ(s.GetSectIdxNormeReel(n), c.last);
        EXPECT_EQ(s.GetSectIdxRedNormeReel(n, false), c.lastReduced);
        EXPECT_EQ(s.GetSectIdxNormeReel(n + 1), 0.0);
    }
}

TEST(StandardSections, CommaLocaleHoldsAndFindsItsOwnTexts)
{
    TStandardSections s(QLatin1Char(','));
    s.Load(QStringLiteral("MM2"), Rows({1.5, 2.5, 4}));
    EXPECT_EQ(s.ListeSectReelNorme().front(), QStringLiteral("1,5"));
    // The row was loaded as "1.5 mm²"; Load has put the separator of the constructor into the
    // label.
    EXPECT_EQ(s.ListeSectNorme().front(), QStringLiteral("1,5 mm²"));
    EXPECT_EQ(s.GetSecNorme(1.5), QStringLiteral("1,5 mm²"));
    // The text is found with the object's own separator and without regard to case.
    EXPECT_EQ(s.GetSecReelNorme(QStringLiteral("2,5 MM²")), 2.5);
    EXPECT_EQ(s.Dec(), -1);
    TStandardSections point;
    point.Load(QStringLiteral("MM2"), Rows({1.5, 2.5, 4}));
    EXPECT_EQ(point.GetSecNorme(1.5), QStringLiteral("1.5 mm²"));
    EXPECT_EQ(point.GetSecReelNorme(QStringLiteral("2.5 mm²")), 2.5);
}

TEST(StandardSections, LabelAndPositionLookups)
{
    TStandardSections s;
    s.Load(QStringLiteral("MM2"), Rows({1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70}));
    // Above the largest entry there is no label to give, so the string is empty; an exact match
    // such as 70 returns itself.
    EXPECT_EQ(s.GetSecNormeSupEgale(80), QString());
    EXPECT_EQ(s.GetSecNormeSupEgale(70), QStringLiteral("70 mm²"));
    EXPECT_EQ(s.GetSecNormeSupEgale(12), QStringLiteral("16 mm²"));
    EXPECT_EQ(s.GetSectionNorme(0), QStringLiteral("1.5 mm²"));
    // 36 moves up to 50, the ninth of the ten entries.
    EXPECT_EQ(s.GetNumSectionNormeSupEgale(36), 9);
    // Positions run from 1 to 10 here; 0 and 11 fall outside and give 0.0.
    EXPECT_EQ(s.GetSectIdxNormeReel(0), 0.0);
    EXPECT_EQ(s.GetSectIdxNormeReel(11), 0.0);
    EXPECT_EQ(s.GetSectIdxNormeReel(1), 1.5);
    EXPECT_EQ(s.GetSectIdxRedNormeReel(10, false), 35);
    EXPECT_EQ(s.GetSecRedNormeReel(70, false), 35);
    EXPECT_EQ(s.GetSecRedNormeReel(37, false), 37);
    int err = 0;
    EXPECT_EQ(s.GetSectionNormeReel(12, &err), 16);
    EXPECT_EQ(err, 0);
    // Above the table the section comes back unchanged and the error is 4, whereas 12 is raised to
    // 16 with no error.
    EXPECT_EQ(s.GetSectionNormeReel(80, &err), 80);
    EXPECT_EQ(err, 4);
    TStandardSections empty;
    empty.Load(QStringLiteral("MM2"), {});
    // An empty table still gives a text, "0", not an empty string.
    EXPECT_EQ(empty.GetSectionNorme(0), QStringLiteral("0"));
    EXPECT_EQ(empty.SMaxNormeReel(), 0.0);
}

TEST(StandardSections, MissingSectionAboveTheFirstWarnsOnlyWithAProject)
{
    TStandardSections s;
    s.Load(QStringLiteral("MM2"), Rows({1.5, 2.5, 35, 50}));
    QStringList messages;
    // Joins the text and its help topic, so that one comparison covers content, topic and order.
    auto warn = [&](const QString& msg, int topic) { messages << msg + QStringLiteral("|") + QString::number(topic); };
    EXPECT_EQ(s.GetNumSectNorme(35, false, false, warn), 3);
    EXPECT_EQ(s.GetNumSectNorme(1, false, false, warn), 0); // below the first: no warning
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(s.GetNumSectNorme(37, false, false, warn), 0);
    // The first flag marks a forced section: the position is still 0, but another message and
    // topic are sent.
    EXPECT_EQ(s.GetNumSectNorme(37, true, false, warn), 0);
    EXPECT_EQ(messages, (QStringList{QStringLiteral("Section de câble 37 mm² non trouvée (C88)|288"),
                                     QStringLiteral("Section forcée trop faible (G8)|249")}));
    // With no handler the lookup gives the same 0 and has nothing to call.
    EXPECT_EQ(s.GetNumSectNorme(37, false, false, nullptr), 0);
}

TEST(StandardSections, NordicTableKeepsItsReducedOnlyRow)
{
    std::vector<TStandardSectionRow> rows = Rows({16, 21, 25});
    rows[1].sectionTxt = QStringLiteral("21 mm²");
    TStandardSections s;
    // The same three rows serve as both lists. Under "NOR" the 21 is left out of the standard
    // labels but stays among the reduced sections, where the Nordic lookup still finds it.
    s.Load(QStringLiteral("NOR"), rows, rows);
    EXPECT_TRUE(s.IsCablesNordiques());
    EXPECT_EQ(s.ListeSectNorme(), (QStringList{QStringLiteral("16 mm²"), QStringLiteral("25 mm²")}));
    EXPECT_EQ(s.ListeSectReelRedNorme().size(), 3);
    EXPECT_EQ(s.GetSecNormeCablesNordiques(21), QStringLiteral("21 mm²"));
}

TEST(StandardSections, LabelWithoutUnit)
{
    EXPECT_EQ(SectionSansUnite(QStringLiteral("16 mm²"), true), QStringLiteral("16"));
    EXPECT_EQ(SectionSansUnite(QStringLiteral("250 kcmil"), false), QStringLiteral("250"));
    EXPECT_EQ(SectionSansUnite(QStringLiteral("250"), false), QStringLiteral("250"));
    // A label that is nothing but the unit is returned whole instead of being cut to an empty
    // text.
    EXPECT_EQ(SectionSansUnite(QStringLiteral("mm²"), true), QStringLiteral("mm²"));
}

} // namespace
} // namespace fer

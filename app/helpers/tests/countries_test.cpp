/*
 * Checks how country names are cleaned up and turned into three-letter ISO codes and back, first
 * with the system's ISO data, then with the table used when that data cannot be read. The country
 * table is an argument of the conversions, so a test chooses its source by the path it gives to
 * TGeoInfos. The system-data test is skipped where the file is absent.
 */
#include "helpers/country_names.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(Countries, StripCountryName)
{
    // Text inside the parentheses wins over the text before them and ends at a comma, so "English
    // (United States, Texas)" gives "United States". A missing closing parenthesis is accepted: "x
    // (a" gives "a".
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Fran\xc3\xa7"
         "ais (France)",
         "France"},
        {"English (United States, Texas)", "United States"},
        {"Belgique", "Belgique"},
        {"x (", ""},
        {"x (a", "a"},
    };
    for (const auto& c : cases) {
        QString t = QString::fromUtf8(c.in);
        StripCountryName(t);
        EXPECT_EQ(t, QString::fromUtf8(c.out)) << c.in;
    }
}

TEST(Countries, SystemDataGivesEveryNationWithItsCodes)
{
    if (!QFile::exists(TGeoInfos::defaultJsonPath()))
        GTEST_SKIP() << "no ISO codes data on this system";
    const TGeoInfos geo(TGeoInfos::defaultJsonPath(), QStringLiteral("fr_FR"));
    EXPECT_FALSE(geo.FromFallback());
    EXPECT_GT(geo.Count(), 240);
    for (int i = 0; i < geo.Count(); ++i) {
        ASSERT_EQ(geo.ISO2(i).size(), 2);
        EXPECT_EQ(geo.ISO2(i), geo.ISO2(i).toUpper());
    }
    QString code;
    CountryToISO3(QStringLiteral("Fran\u00e7ais (France)"), code, geo);
    EXPECT_EQ(code, QStringLiteral("FRA"));
    // The table was built for fr_FR, yet the English name is found too.
    CountryToISO3(QStringLiteral("English (United States, Texas)"), code, geo);
    EXPECT_EQ(code, QStringLiteral("USA"));
    CountryToISO3(QStringLiteral("Allemagne"), code, geo);
    EXPECT_EQ(code, QStringLiteral("DEU"));
    QString name;
    ISO3ToCountry(QStringLiteral("deu"), name, geo);
    EXPECT_EQ(name, QStringLiteral("Allemagne"));
}

TEST(Countries, FallbackTableWhenTheDataIsMissing)
{
    const TGeoInfos geo(QStringLiteral("/nonexistent/iso.json"), QStringLiteral("fr"));
    EXPECT_TRUE(geo.FromFallback());
    QString code;
    CountryToISO3(QStringLiteral("XYZ"), code, geo); // three letters: a code, existing or not
    EXPECT_EQ(code, QStringLiteral("XYZ"));
    // A name that matches no country comes back unchanged as the code.
    CountryToISO3(QStringLiteral("Atlantide"), code, geo);
    EXPECT_EQ(code, QStringLiteral("Atlantide"));
    CountryToISO3(QStringLiteral("suisse"), code, geo);
    EXPECT_EQ(code, QStringLiteral("CHE"));
    QString name;
    ISO3ToCountry(QStringLiteral("AB"), name, geo);
    EXPECT_EQ(name, QStringLiteral("AB"));
    const auto list = GetCountryList(geo);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), geo.Count());
    EXPECT_TRUE((*list)[0].startsWith(QStringLiteral("AUT=")));
    // Here the name is the key and the code the value, the reverse of the "AUT=" entries above.
    const auto byName = GetCountryListByName(geo);
    EXPECT_EQ(byName->Values(QStringLiteral("France")), QStringLiteral("FRA"));
}

TEST(Countries, SharedInstanceIsCreatedOnce) { EXPECT_EQ(&GeoInfos(), &GeoInfos()); }

} // namespace

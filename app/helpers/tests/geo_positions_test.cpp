/*
 * Checks the latitudes and longitudes that TGeoInfos takes from a CSV table, with the shipped
 * file, faulty rows, comma decimal settings and files that hold no usable table. Most tests name
 * an ISO file that does not exist, so the countries come from the built-in list and the result
 * does not depend on the system. A value that cannot be read is left at 0 and the country stays in
 * the list. The last test compares the shipped table with the system's ISO codes and is skipped
 * without them.
 */
#include "helpers/geo_infos.h"
#include "platform/rtl/format_settings.h"
#include "platform/testing/comma_locale.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

const QString kNoIsoData = QStringLiteral("/nonexistent/iso.json"); // the built-in countries
// The macro has to expand to a string literal, because it is joined to the rest of the path at
// compile time.
const QString kShippedTable = QStringLiteral(FERLAN_SHIPPED_DATA_DIR "/geo/country_positions.csv");

class GeoPositions : public ::testing::Test {
protected:
    // The file is closed when f goes out of scope, so the returned path can be read at once.
    // EXPECT_TRUE is used because the ASSERT macros of GoogleTest only work in functions that
    // return void.
    QString write(const QByteArray& content)
    {
        const QString path = m_dir.filePath(QStringLiteral("positions.csv"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        return path;
    }

    // An unknown code marks the test as failed, then returns 0 so that the caller still has an
    // index to read with.
    static int indexOf(const TGeoInfos& geo, const char* iso2)
    {
        for (int i = 0; i < geo.Count(); ++i)
            if (geo.ISO2(i) == QLatin1String(iso2))
                return i;
        ADD_FAILURE() << "no country " << iso2;
        return 0;
    }

    // Latitude comes first, longitude second, in degrees.
    static std::pair<double, double> position(const TGeoInfos& geo, const char* iso2)
    {
        const int i = indexOf(geo, iso2);
        return {geo.Latitude(i), geo.Longitude(i)};
    }

    QTemporaryDir m_dir;
};

TEST_F(GeoPositions, ShippedTableGivesTheCapitalsPositions)
{
    const TGeoInfos geo(kNoIsoData, QStringLiteral("fr"), QString(), kShippedTable);
    const auto fr = position(geo, "FR");
    EXPECT_NEAR(fr.first, 48.86, 0.01);
    EXPECT_NEAR(fr.second, 2.35, 0.01);
    const auto ca = position(geo, "CA"); // west: negative longitude
    EXPECT_NEAR(ca.first, 45.42, 0.01);
    EXPECT_NEAR(ca.second, -75.70, 0.01);
    const auto mg = position(geo, "MG"); // south: negative latitude
    EXPECT_NEAR(mg.first, -18.88, 0.01);
    EXPECT_NEAR(mg.second, 47.51, 0.01);
}

TEST_F(GeoPositions, ARowThatDoesNotConvertKeepsZeros)
{
    // Latitude is read first, and a bad one discards the longitude too; a bad longitude leaves the
    // latitude in place.
    const QString path = write(
        "iso2,latitude,longitude,capital\n"
        "FR,abc,2.35,Paris\n"    // latitude fails: both 0
        "DE,52.52,xyz,Berlin\n"  // longitude fails: it alone is 0
        "IT,91,12.50,Rome\n"     // beyond the pole: both 0
        "ES,40.42,-200,Madrid\n" // beyond the antimeridian: longitude 0
        "BE,50.85\n"             // too short: ignored
        "be, 50.85 , 4.35 ,Brussels\n"
        "CH,46.95,7.45,Bern\n"
        "CH,1,1,second row of a code\n"
        "XX,1,1,not a country\n"
        "\n");
    const TGeoInfos geo(kNoIsoData, QStringLiteral("fr"), QString(), path);
    // The short BE row does not use up its code, so the later "be" row counts, with its lower case
    // and spaces accepted. For CH the first good row wins, giving 46.95 and not 1. AT has no row
    // and stays at 0, 0.
    const struct {
        const char* iso2;
        double lat, lon;
    } cases[] = {
        {"FR", 0, 0},        {"DE", 52.52, 0},    {"IT", 0, 0}, {"ES", 40.42, 0},
        {"BE", 50.85, 4.35}, {"CH", 46.95, 7.45}, {"AT", 0, 0},
    };
    for (const auto& c : cases) {
        const auto p = position(geo, c.iso2);
        EXPECT_DOUBLE_EQ(p.first, c.lat) << c.iso2;
        EXPECT_DOUBLE_EQ(p.second, c.lon) << c.iso2;
    }
}

TEST_F(GeoPositions, CommaDecimalConventionsDoNotChangeTheReading)
{
    const QString path = write("iso2,latitude,longitude,capital\nFR,48.86,2.35,Paris\n");
    platform::TFormatSettings comma = platform::FormatSettings();
    comma.DecimalSeparator = QLatin1Char(',');
    // With the point as thousands separator, a reader that followed these settings could not take
    // 48.86 as a decimal number.
    comma.ThousandSeparator = QLatin1Char('.');
    // Both guards need a name: an unnamed temporary would be destroyed at the end of its
    // statement, before the table is read. The application's settings and the C library's locale
    // are separate, so each is switched.
    const platform::FormatSettingsScope scope(comma);
    const platform::test_support::CommaNumericLocale cLocale; // when the system has one
    const TGeoInfos geo(kNoIsoData, QStringLiteral("fr"), QString(), path);
    const auto fr = position(geo, "FR");
    EXPECT_DOUBLE_EQ(fr.first, 48.86);
    EXPECT_DOUBLE_EQ(fr.second, 2.35);
    // The reading must not get its result by changing the shared settings and leaving them
    // changed.
    EXPECT_EQ(platform::FormatSettings().DecimalSeparator, QLatin1Char(','));
}

TEST_F(GeoPositions, MissingEmptyOrDamagedTableGivesZeros)
{
    // Since 37 is odd, the formula runs through all 256 byte values every 256 steps, starting with
    // 11, 48, 85. The content is the same on every run and includes commas, line ends, zero bytes
    // and invalid UTF-8.
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 37 + 11) & 0xFF));
    const QString paths[] = {m_dir.filePath(QStringLiteral("absent.csv")), write(QByteArray()), write(garbage),
                             m_dir.path()};
    for (const QString& path : paths) {
        const TGeoInfos geo(kNoIsoData, QStringLiteral("fr"), QString(), path);
        // With an empty country list the loop below would check nothing and the test would pass.
        ASSERT_GT(geo.Count(), 0);
        for (int i = 0; i < geo.Count(); ++i) {
            EXPECT_EQ(geo.Latitude(i), 0) << path.toStdString() << ' ' << geo.ISO2(i).toStdString();
            EXPECT_EQ(geo.Longitude(i), 0) << path.toStdString();
        }
    }
}

TEST_F(GeoPositions, ShippedTableHasOneRowForEveryIsoCodeAndNoOther)
{
    QFile iso(TGeoInfos::defaultJsonPath());
    if (!iso.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no ISO codes data on this system";
    QSet<QString> codes;
    for (const QJsonValue& v :
         QJsonDocument::fromJson(iso.readAll()).object().value(QStringLiteral("3166-1")).toArray())
        codes.insert(v.toObject().value(QStringLiteral("alpha_2")).toString());
    // A missing "3166-1" key gives an empty array, not an error, so the size is checked before the
    // codes are used.
    ASSERT_GT(codes.size(), 240);

    QFile table(kShippedTable);
    ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_EQ(table.readLine().trimmed(), QByteArray("iso2,latitude,longitude,capital"));
    QSet<QString> rows;
    while (!table.atEnd()) {
        // Rows are split at every comma without any quoting, so a capital's name in the table must
        // not contain one.
        const QStringList f = QString::fromUtf8(table.readLine()).trimmed().split(QLatin1Char(','));
        ASSERT_EQ(f.size(), 4) << f.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(codes.contains(f.at(0))) << "not an ISO code: " << f.at(0).toStdString();
        // Looked up before the insertion, because a set silently absorbs a second copy of a code.
        EXPECT_FALSE(rows.contains(f.at(0))) << "two rows for " << f.at(0).toStdString();
        rows.insert(f.at(0));
        EXPECT_FALSE(f.at(3).trimmed().isEmpty()) << f.at(0).toStdString();
    }
    // The loop above finds rows without an ISO code; this one finds ISO codes without a row.
    for (const QString& code : codes)
        EXPECT_TRUE(rows.contains(code)) << "no row for " << code.toStdString();

    // Every country then has a usable position (none sits exactly on 0, 0).
    const TGeoInfos geo(TGeoInfos::defaultJsonPath(), QStringLiteral("en"), QString(), kShippedTable);
    // A row that fails to convert also leaves 0, 0, so this shows that the values were read and
    // not only that the rows exist.
    for (int i = 0; i < geo.Count(); ++i)
        EXPECT_TRUE(geo.Latitude(i) != 0 || geo.Longitude(i) != 0) << geo.ISO2(i).toStdString();
}

} // namespace

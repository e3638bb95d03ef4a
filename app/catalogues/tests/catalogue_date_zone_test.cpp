// Dates of catalogue files in a time zone with summer time: a header made
// from a file's date holds its wall-clock time, whatever the zone's offset.
#include "catalogues/catalogue_file_upgrades.h"
#include "catalogues/catalogue_header.h"

#include "platform/testing/scoped_env.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>

using namespace fer;

// 1 July 2026 12:00 is day 46204 and a half (30/12/1899 + 46204 days).
TEST(CatalogueDates, AHeaderMadeInParisSummerTimeHoldsTheFilesWallClockTime)
{
    // The zone read again once the variable is put back (destroyed last).
    const struct ZoneReset {
        ~ZoneReset() { ::tzset(); }
    } zoneReset;
    const platform::test_support::ScopedEnv paris("TZ", "Europe/Paris");
    ::tzset();
    QTemporaryDir dir;
    const QString path = dir.filePath("Sans.tbl");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no head");
        ASSERT_TRUE(f.flush());
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 7, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
    }
    const TUpgradeOutcome made = RepairHeader(path);
    ASSERT_EQ(made.Result, TUpgradeResult::Upgraded) << made.Error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TEnTeteDis header;
    ASSERT_TRUE(ReadEnTeteDis(f.read(kEnTeteDisSize), header));
    EXPECT_NEAR(header.DateCreation, 46204.5, 1.0 / 86400) << (header.DateCreation - 46204.5) * 1440 << " min";
}

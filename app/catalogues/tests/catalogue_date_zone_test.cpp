// Dates of catalogue files in a time zone with summer time: a header made
// from a file's date holds its wall-clock time, whatever the zone's offset.
#include "catalogues/catalogue_file_upgrades.h"
#include "catalogues/catalogue_header.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

using namespace fer;

namespace {

// The process's time zone set for the test's life.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone)
    {
        const char* old = std::getenv("TZ");
        had = old != nullptr;
        if (had)
            before = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneGuard()
    {
        if (had)
            ::setenv("TZ", before.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    bool had = false;
    std::string before;
};

} // namespace

// 1 July 2026 12:00 is day 46204 and a half (30/12/1899 + 46204 days).
TEST(CatalogueDates, AHeaderMadeInParisSummerTimeHoldsTheFilesWallClockTime)
{
    ZoneGuard paris("Europe/Paris");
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

// Usage reports are off without their library: nothing exists, nothing is
// sent, and a method asked without a session refuses.
#include "services/usage_analytics.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

TEST(UsageAnalytics, WithoutItsLibraryNothingStartsAndEveryReportIsSkipped)
{
    EXPECT_FALSE(UsageAnalyticsLibraryBound());
    StartUsageAnalytics(QStringLiteral("ORVO"), QStringLiteral("5.16.0.21"), QStringLiteral("fr"), true);
    EXPECT_EQ(GoogleAnalytics(), nullptr);
    ReportUsagePage(QStringLiteral("Tableur"));
    ReportUsageTime(QStringLiteral("Tableur"));
    EndUsageAnalytics();
    EXPECT_EQ(GoogleAnalytics(), nullptr);

    TGoogleAnalytics object;
    object.StartSession();
    EXPECT_FALSE(object.isSessionEncours());
    EXPECT_THROW(object.EnvoyerAppelPageView(QStringLiteral("Tableur"), QString()), EGooGleAnalytics);
    object.AddModuleTimer(QStringLiteral("Tableur")); // needs no session
}

} // namespace
} // namespace fer

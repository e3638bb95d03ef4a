/*
 * Keeps one global analytics object and guards each report with it. Start-up publishes the object
 * only once its session is open, so the report functions need just a null check before they use
 * it. The object's own sending methods check the session again and throw EGooGleAnalytics without
 * one. As no library is bound, start-up returns at once and the reports do nothing.
 */
#include "services/usage_analytics.h"

namespace fer {

namespace {

// Returns the owning pointer by reference, so that start-up can fill it and the end of the run can
// empty it. It is built at the first call.
std::unique_ptr<TGoogleAnalytics>& globalObject()
{
    static std::unique_ptr<TGoogleAnalytics> object;
    return object;
}

// The timer is started and reported under this same name, so both ends must use the constant.
const QString kProgramTimer = QStringLiteral("Ferlan BT 2022");

} // namespace

// Throws rather than returning a result, so a direct caller must have an open session or catch the
// exception.
void TGoogleAnalytics::RequireSession() const
{
    if (!isSessionEncours())
        throw EGooGleAnalytics();
}

void TGoogleAnalytics::StartSession()
{
    // The library would return the session identifier here; without it none is given.
    FSessionEncours = !FGuid.isEmpty();
    if (FSessionEncours)
        iResultMsg = 1;
}

void TGoogleAnalytics::EndSession()
{
    RequireSession();
}

void TGoogleAnalytics::EnvoyerAppelPageView(const QString&, const QString&)
{
    RequireSession();
}

void TGoogleAnalytics::EnvoyerAppelEvent(const QString&, const QString&, const QString&, const QString&)
{
    RequireSession();
}

void TGoogleAnalytics::EnvoyerAppelAlerte(const QString&, const QString&, const QString&)
{
    RequireSession();
}

void TGoogleAnalytics::EnvoyerAppelException(const QString&)
{
    RequireSession();
}

void TGoogleAnalytics::EnvoyerAppelUserTiming(const QString&, const QString&, const QString&, const QString&,
                                              const QString&)
{
    RequireSession();
}

void TGoogleAnalytics::EnvoyerAppelTransaction(const QString&, const QString&, const QString&, const QString&)
{
    RequireSession();
}

void TGoogleAnalytics::AddModuleTimer(const QString&) {}

void TGoogleAnalytics::EnvoyerAppelTimeEvent(const QString&, const QString&)
{
    RequireSession();
}

bool UsageAnalyticsLibraryBound()
{
    // "GoogleAnalyticsDLL.dll" is not looked for: no library of that kind exists here.
    return false;
}

TGoogleAnalytics* GoogleAnalytics()
{
    return globalObject().get();
}

void StartUsageAnalytics(const QString&, const QString&, const QString&, bool)
{
    if (!UsageAnalyticsLibraryBound())
        return;
    auto object = std::make_unique<TGoogleAnalytics>();
    object->StartSession();
    // An object without a session is dropped here; publishing it would make the later reports
    // throw.
    if (!object->isSessionEncours())
        return;
    object->AddModuleTimer(kProgramTimer);
    globalObject() = std::move(object);
}

void EndUsageAnalytics()
{
    // The time event comes before EndSession because both require the open session.
    if (TGoogleAnalytics* ga = GoogleAnalytics()) {
        ga->EnvoyerAppelTimeEvent(kProgramTimer);
        ga->EndSession();
    }
    // Resetting an empty pointer does nothing, so ending without a start, or twice, is harmless.
    globalObject().reset();
}

void ReportUsagePage(const QString& module)
{
    if (TGoogleAnalytics* ga = GoogleAnalytics()) {
        ga->EnvoyerAppelPageView(module, QString());
        // The timer takes the module's name, and ReportUsageTime must be given the same name on
        // leaving.
        ga->AddModuleTimer(module);
    }
}

void ReportUsageTime(const QString& module)
{
    if (TGoogleAnalytics* ga = GoogleAnalytics())
        ga->EnvoyerAppelTimeEvent(module);
}

} // namespace fer
